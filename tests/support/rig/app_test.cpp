/*
 * Starts the real application on the fake device and brings it to a known screen for a test. The
 * other starts build on `start`, which can be called repeatedly: device and back office stay,
 * while settings and application are made anew. The remaining helpers drive or check the running
 * application, so they need a start first.
 */
#include "support/rig/app_test.h"

#include "backoffice/access/remembered_login.h"
#include "core/device/device_files.h"
#include "core/settings/edition.h"
#include "platform/device/device.h"
#include "support/rig/money_texts.h"

namespace vendora {

AppTest::AppTest(const QString& edition)
    : deviceName(qEnvironmentVariable("VENDORA_DEVICE", deviceProfileNames().constFirst())),
      backOffice(edition)
{
}

void AppTest::start()
{
    // The old application must be gone before its successor is built on the same device; the
    // assignment below would destroy it only afterwards.
    m_app.reset();
    // Loaded afresh each time, so `changeSettings` never works on its own earlier result. A failed
    // load throws here.
    auto settings = std::get<Settings>(loadSettings(backOffice.configFile()));
    if (changeSettings) {
        changeSettings(settings);
    }
    m_app = std::make_unique<Application>(std::move(settings), device.platform(deviceName));
    m_app->start();
    if (qEnvironmentVariableIsSet("VENDORA_LANDSCAPE")) {
        rotate();
    }
    expectScreen(routes::identify);
}

void AppTest::startAsGuest()
{
    start();
    acceptPrivacy(myapp());
    expectScreen(routes::menu);
}

void AppTest::startAs(const QString& user, const QString& secret)
{
    start();
    acceptPrivacy(myapp());
    SetRememberedLogin(myapp(), {user, secret});
    expectScreen(routes::menu);
}

void AppTest::searchCatalogue(const QString& words)
{
    tap(u"Buscar"_s);
    expectOverlay(routes::searchmenu);
    type(u"¿Qué buscas?"_s, words);
    pressKey(Qt::Key_Return);
    expectScreen(routes::catalogo);
}

qsizetype AppTest::expectMoneyInItsForms()
{
    settle();
    ScreenManager& screens = stage().screens();
    // Joins the texts on display with those the screens hold for their views, so a figure counts
    // even when no visible item shows it.
    QStringList handed = texts();
    for (const QString& name : {screens.currentScreen(), screens.currentOverlay()}) {
        if (const Screen* screen = name.isEmpty() ? nullptr : screens.find(name)) {
            handed.append(handedTexts(*screen));
        }
    }
    EXPECT_THAT(figuresInNoForm(handed), testing::IsEmpty())
        << "on " << screens.currentScreen().toStdString() << ' '
        << screens.currentOverlay().toStdString();
    // Lets the caller make sure that figures were seen at all, since the check above also passes
    // on none.
    return moneyFigures(handed).size();
}

bool AppTest::hasBackKey() const
{
    return deviceProfile(deviceName)->platformName == u"Android";
}

void AppTest::back(const QString& control)
{
    if (hasBackKey()) {
        pressBack();
    } else {
        tap(control);
    }
}

void AppTest::sql(std::string_view statements)
{
    // The assertion returns from this function only; the calling test runs on after a failure.
    ASSERT_TRUE(myapp().dbConn.executeOnce(statements)) << myapp().dbConn.lastError().toStdString();
}

} // namespace vendora

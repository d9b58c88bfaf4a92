/*
 * Feeds the app what comes from outside its screens, namely the back key, push messages and the
 * passing of time, and checks the screens, alerts and server requests that follow. Tests set
 * changeSettings or deviceName before they start the app, since both shape that start. After it,
 * go() moves between screens and exists() tells whether a screen left behind is gone.
 */
#include "support/rig/app_test.h"

namespace vendora {
namespace {

class SystemEventsTest : public AppTest {
protected:
    bool exists(const QString& name) { return stage().screens().find(name) != nullptr; }

    // Passes the parameters on to the screen and checks the arrival at once, so a failed step
    // shows here and not in a later expectation.
    void go(auto route, auto... parameters)
    {
        myapp().ui.gotoScreen(route, {}, parameters...);
        expectScreen(route);
    }

    const ProductParameters m_oilSheet{.codi = sample::kOil.code, .desc = sample::kOil.description};
};

TEST_F(SystemEventsTest, TheBackKeyAsksBeforeLeavingTheApp)
{
    SKIP_WITHOUT_BACK_KEY();
    const QString question = "¿Quiere salir de la aplicación?";
    changeSettings = [](Settings& settings) { settings.Identification = true; };
    start();
    expectOverlay(routes::validateuser);

    pressBack();
    answer("Valdoria Fogones", question, "Cancelar");
    EXPECT_FALSE(device.system.hasQuit);
    expectOverlay(routes::validateuser);

    pressBack();
    answer("Valdoria Fogones", question, "Aceptar");
    EXPECT_TRUE(device.system.hasQuit);
}

TEST_F(SystemEventsTest, TheBackKeyClosesAnOverlayThenGoesBackAndDiscardsWhatItLeaves)
{
    SKIP_WITHOUT_BACK_KEY();
    startAs(sample::kPlain.code, sample::kPlain.password);
    go(routes::catalogo);
    go(routes::fichaproducto, m_oilSheet);
    // The popup lies over the product sheet, so the first press only closes it and the sheet stays
    // current.
    myapp().ui.showOverlay(routes::popup, {}, {.tipo = ChooserMode::optionsficha});

    pressBack();
    expectScreen(routes::fichaproducto);
    pressBack();
    expectScreen(routes::catalogo);
    EXPECT_FALSE(exists("fichaproducto"));
    pressBack();
    expectScreen(routes::menu);
    EXPECT_FALSE(exists("catalogo"));

    // From finpedido one press leads straight to the menu: the product sheet opened before it is
    // skipped, and both are discarded.
    go(routes::fichaproducto, m_oilSheet);
    go(routes::finpedido);
    pressBack();
    expectScreen(routes::menu);
    EXPECT_FALSE(exists("fichaproducto") || exists("finpedido"));
}

TEST_F(SystemEventsTest, AnIphoneHasNoBackKey)
{
    deviceName = "iphone";
    start();
    pressBack();
    EXPECT_FALSE(stage().alerts().isOpen());
}

TEST_F(SystemEventsTest, APushTokenIsKeptSilentlyAndANotificationShowsTwoAlerts)
{
    start();
    device.push.deliver({.type = PushEvent::Type::RemoteRegistration, .token = "abc"});
    EXPECT_EQ(myapp().token, "abc");
    EXPECT_FALSE(stage().alerts().isOpen());

    // One notification gives two alerts in a row with the same message, first under the app's
    // heading and then under its own title.
    device.push.deliver({.type = PushEvent::Type::Remote, .message = "2x1", .title = "Oferta"});
    answer("Notificación Valdoria Fogones", "2x1", "OK");
    answer("Oferta", "2x1", "OK");
    EXPECT_EQ(device.push.badge, 0);
}

TEST_F(SystemEventsTest, TheTimersCountSessionTimeSendStatisticsAndPlanDownloads)
{
    changeSettings = [](Settings& settings) { settings.nomEmpresa = "Otra"; };
    startAsGuest();
    // Counts from the start of the app, so the second expected value includes the first download.
    const auto plans = [this] { return backOffice.ftpRequests().count("RETR fileinfo.dll"); };

    // The steps add up to 1, 11 and 61 minutes: one upload of actions and one plan by minute 11, a
    // second plan by minute 61.
    advance(1min);
    EXPECT_GE(myapp().dbConn.value("SELECT TIEMPOCONEXION FROM USER_SESSIONS").toInteger(), 60);
    advance(10min);
    EXPECT_EQ(backOffice.uploads("actions").size(), 1);
    EXPECT_EQ(plans(), 1);
    advance(50min);
    EXPECT_EQ(plans(), 2);
}

} // namespace
} // namespace vendora

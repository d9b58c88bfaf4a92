/*
 * Drives the app's information and contact screens as a user would and checks them in two ways: by
 * the titles and texts on show, and by the source of the page that the viewer's address points to.
 * A test starts a session, opens a route and waits with expectPage(); only then does it read, tap
 * or turn the device. The fixture takes an edition, so one shared check runs for both sample
 * companies.
 */
#include "core/device/device_files.h"
#include "platform/files/files.h"
#include "support/rig/app_test.h"

namespace vendora {
namespace {

class InformationTest : public AppTest {
protected:
    explicit InformationTest(const QString& edition = {}) : AppTest(edition) {}

    template <typename P>
    void open(Route<P> route)
    {
        myapp().ui.gotoScreen(route, {});
        expectScreen(route);
    }

    // Waits for both signs at once: the pane reports ready and some item below it carries the
    // title. An item without such a property yields an invalid variant, which matches no title.
    void expectPage(const QString& title)
    {
        waitUntil(
            [this, &title] {
                // Looked up on each poll, so a pane replaced in the meantime is not held on to.
                const QQuickItem& pane = find(u"page"_s);
                return pane.property("ready").toBool() &&
                       std::ranges::any_of(pane.findChildren<QQuickItem*>(), [&](QQuickItem* item) {
                           return item->property("title") == title;
                       });
            },
            title);
    }

    /// The page on show, as the edition brings it.
    QString pageShown()
    {
        // Qt's file functions know a resource by a leading colon, so qrc:/a/b.html is read as
        // :/a/b.html. A page that cannot be read comes back empty and fails the search for the
        // company's name.
        const QUrl address = find(u"page"_s).property("address").toUrl();
        EXPECT_EQ(address.scheme(), u"qrc"_s);
        return QString::fromUtf8(readFile(u':' + address.path()).value_or(""));
    }

    /// Every page names this edition's company, and no other's, in its colours.
    void expectTheCompanysOwnPages()
    {
        startAsGuest();
        const QString company = myapp().settings.nomEmpresa;
        const bool first = company.startsWith(u"Valdoria");
        const QString shortName = first ? u"valdoria"_s : u"marisol"_s;
        const QString stranger = first ? u"Marisol"_s : u"Valdoria"_s;
        open(routes::about);
        expectPage(u"Información"_s);
        EXPECT_THAT(pageShown().toStdString(), testing::HasSubstr(company.toStdString()));
        EXPECT_THAT(pageShown().toStdString(),
                    testing::Not(testing::HasSubstr(stranger.toStdString())));
        screenshot(u"about-"_s + shortName);

        tap(u"Términos y condiciones"_s);
        expectPage(u"Términos y condiciones"_s);
        // The markup in the text shows that the page's source is searched, not what is rendered.
        EXPECT_THAT(pageShown().toStdString(),
                    testing::HasSubstr(("<strong>Responsable.</strong> " + company).toStdString()));
        EXPECT_THAT(pageShown().toStdString(),
                    testing::Not(testing::HasSubstr(stranger.toStdString())));
        // A turn is expected to bring back the first page instead of the terms; the second turn
        // sets the device upright for the contact page.
        rotate();
        expectPage(u"Información"_s);
        rotate();

        open(routes::contacto);
        expectPage(u"Contacto"_s);
        const QString contact = pageShown();
        EXPECT_THAT(contact.toStdString(), testing::HasSubstr(company.toStdString()));
        EXPECT_THAT(contact.toStdString(),
                    testing::Not(testing::HasSubstr(stranger.toStdString())));
        const QUrl address = find(u"page"_s).property("address").toUrl();
        // RemoveFilename keeps the last slash, so the style sheet is sought beside the page.
        // QColor::name() gives lower-case #rrggbb, the form in which the sheet must hold the
        // colour.
        const QString style = QString::fromUtf8(
            readFile(u':' + address.adjusted(QUrl::RemoveFilename).path() + u"pages.css"_s)
                .value_or(""));
        EXPECT_THAT(style.toStdString(),
                    testing::HasSubstr(myapp().settings.ColorAuxiliar1.name().toStdString()));
        screenshot(u"contact-"_s + shortName);
        rotate();
        expectPage(u"Contacto"_s);
        screenshot(u"contact-"_s + shortName + u"-turned"_s);
    }
};

/// The second sample edition, a company of its own.
class SecondEditionInformationTest : public InformationTest {
protected:
    SecondEditionInformationTest() : InformationTest(u"marisol"_s) {}
};

TEST_F(InformationTest, ThePagesAreTheCompanysOwn)
{
    expectTheCompanysOwnPages();
}

TEST_F(SecondEditionInformationTest, ThePagesAreTheCompanysOwn)
{
    expectTheCompanysOwnPages();
}

TEST_F(InformationTest, AboutShowsItsPagesAndTheDateOfTheData)
{
    startAsGuest();
    // Local time on both sides: the stamp holds seconds since the epoch, and the page must turn
    // them back into 04:05, without the 6 seconds.
    const QDateTime published({2026, 2, 3}, {4, 5, 6});
    savefiledownload(myapp(), StampLine::Sync, QString::number(published.toSecsSinceEpoch()));
    open(routes::about);
    expectPage(u"Información"_s);
    expectText(u"Vendora 1.0.64"_s);
    EXPECT_EQ(sees(u"Configuración iOS"_s), !myapp().device.isAndroid());
    screenshot(u"about"_s);

    tap(u"Datos"_s);
    expectText(u"03/02/2026 04:05"_s);
    screenshot(u"about-data"_s);

    tap(u"Términos y condiciones"_s);
    expectPage(u"Términos y condiciones"_s);
    screenshot(u"about-terms"_s);

    rotate();
    expectPage(u"Información"_s);
}

TEST_F(InformationTest, AboutOffersOnlyWhatTheEditionAndTheDeviceHave)
{
    deviceName = u"iphone"_s;
    changeSettings = [](Settings& settings) { settings.ubicacion.clear(); };
    startAsGuest();
    open(routes::about);
    EXPECT_FALSE(sees(u"Localización"_s));
    tap(u"Configuración iOS"_s);
    EXPECT_THAT(device.system.openedUrls, testing::ElementsAre(QUrl(u"app-settings:"_s)));
}

TEST_F(InformationTest, LeavingAboutAsksForThePrivacyPolicyUntilItIsAccepted)
{
    const QString question =
        u"¿Has leído y aceptas las políticas de privacidad y condiciones de compra?"_s;
    startAsGuest();
    for (const bool byKey : {false, true}) {
        if (byKey && !hasBackKey()) {
            continue;
        }
        const auto leave = [&] { byKey ? pressBack() : tap(u"Volver"_s); };
        // The removal must succeed. In the second round the file is there only because the first
        // round ended with "SI".
        ASSERT_TRUE(QFile::remove(myapp().dataPath(u"privacy.txt"_s)));
        open(routes::about);

        leave();
        answer(u"Políticas"_s, question, u"LEER"_s);
        expectScreen(routes::about);
        EXPECT_FALSE(privacyAccepted(myapp()));

        leave();
        answer(u"Políticas"_s, question, u"SI"_s);
        expectScreen(routes::menu);

        // Accepted by now, so leaving goes straight to the menu with no question.
        open(routes::about);
        leave();
        expectScreen(routes::menu);
    }
}

TEST_F(InformationTest, ContactAndEnquiriesLeadBackHome)
{
    startAsGuest();
    open(routes::contacto);
    expectPage(u"Contacto"_s);
    screenshot(u"contact"_s);
    tap(u"Volver"_s);
    expectScreen(routes::menu);

    open(routes::consultas);
    tap(u"Volver"_s);
    expectScreen(routes::menu);
}

} // namespace
} // namespace vendora

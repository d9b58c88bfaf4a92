/*
 * Checks the side menu from two sides. The AppTest fixtures tap through the running app and look
 * at where a row leads: an overlay, a screen, an address opened on the device, or an upload at the
 * back office. The plain tests call the account actions on a TestApp and read the alerts and
 * navigations it has recorded. Settings are changed on the running app, after the start and before
 * the menu is opened. openMenu() insists on the menu screen, so a step has to lead back there
 * before the next row is chosen.
 */
#include "backoffice/access/remembered_login.h"
#include "core/device/device_files.h"
#include "pricing/cart.h"
#include "shell/side_menu/account_actions.h"
#include "support/rig/app_test.h"
#include "support/test_app.h"

#include <QQuickWindow>
#include <QTest>

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SideMenuTest : public AppTest {
protected:
    void logIn() { startAs(sample::kPlain.code, sample::kPlain.password); }

    void openMenu()
    {
        expectScreen(routes::menu);
        tap(u"Menú"_s);
        expectOverlay(routes::settings);
    }

    void choose(const QString& row)
    {
        openMenu();
        tap(row);
    }

    void subscribe(const QString& button = u"SI"_s)
    {
        choose(u"NEWSLETTER"_s);
        answer(u"Newsletter"_s, u"¿Quiere suscribirse a nuestra newsletter?"_s, button);
    }
};

TEST_F(SideMenuTest, TheRowsFollowTheSettingsAndTheQueries)
{
    startAsGuest();
    sql("UPDATE QUERY SET TYPE_QUERY = 'Other' WHERE CODE = 'CONSUMO'");
    openMenu();
    screenshot(u"side-menu"_s);
    // An exact match in order, so a row that should stay hidden fails the test as surely as a
    // missing one.
    EXPECT_THAT(texts(),
                ElementsAre(u"Valdoria Fogones"_s, u"Información"_s, u"Mi perfil"_s,
                            u"Mis documentos"_s, u"Mis pagos pendientes"_s, u"Mi saldo pendiente"_s,
                            u"Síguenos en:"_s, u"INICIAR SESION"_s));
    EXPECT_FALSE(sees(u"Instagram"_s));
    tapAt({5, 200});

    Settings& settings = myapp().settings;
    settings.ShowCopyLastDoc = settings.ShowConsultas = settings.ShowContacto = true;
    settings.URLmanual = u"https://example.com/help"_s;
    settings.URLcatalogo = u"https://example.com/catalogue"_s;
    settings.URLinstagram = u"https://example.com/photos"_s;
    settings.URLlinkedin = u"https://example.com/jobs"_s;
    settings.emailNewsLetter = u"news@example.com"_s;
    openMenu();
    screenshot(u"side-menu-full"_s);
    tap(u"Cerrar"_s);
    for (const auto& [row, link] : {std::pair{u"Ayuda"_s, settings.URLmanual},
                                    {u"Descarga nuestro catálogo"_s, settings.URLcatalogo},
                                    {u"Twitter"_s, settings.URLtwitter},
                                    {u"LinkedIn"_s, settings.URLlinkedin}}) {
        choose(row);
        // Emptied in each round, so that only the link just tapped is compared.
        EXPECT_THAT(std::exchange(device.system.openedUrls, {}), ElementsAre(QUrl(link)));
    }
}

TEST_F(SideMenuTest, ASecondTapOnTheMenuButtonClosesTheMenuHoweverSoonItComes)
{
    // The spot is worked out before the first tap, in scene coordinates, because both taps must
    // land on the same point whatever the menu has covered by then.
    const auto tapTwice = [this](int delay) {
        const QQuickItem& button = find(u"Menú"_s);
        const QPoint spot = button.mapToScene({button.width() / 2, button.height() / 2}).toPoint();
        tapAt(spot);
        // The slide runs on the clock of the wall, as a finger does.
        QTest::qWait(delay);
        tapAt(spot);
        expectScreen(routes::menu);
    };
    for (const QString& device : {u"android-phone"_s, u"ipad"_s}) {
        deviceName = device;
        startAsGuest();
        // The shape is only a label for the trace; the rotate() closing the round does the
        // turning. Each device goes through 2 shapes with 5 delays, ten double taps.
        for (const QString& shape : {u"upright"_s, u"turned"_s}) {
            for (const int delay : {0, 100, 190, 250, 600}) {
                SCOPED_TRACE((device + u' ' + shape + u' ' + QString::number(delay)).toStdString());
                tapTwice(delay);
            }
            rotate();
        }
    }
}

TEST_F(SideMenuTest, AGuestIsAskedToLogInForWhatIsPersonal)
{
    startAsGuest();
    myapp().settings.ShowCopyLastDoc = myapp().settings.ShowConsultas = true;
    for (const QString& row : {u"Mi perfil"_s, u"Mis documentos"_s, u"Copiar último documento"_s,
                               u"Mis pagos pendientes"_s, u"Consultas"_s, u"INICIAR SESION"_s}) {
        choose(row);
        expectOverlay(routes::validateuser);
        back(u"Cerrar"_s);
    }
}

TEST_F(SideMenuTest, LoggingOutForgetsTheLoginButKeepsTheStoredCart)
{
    logIn();
    InsertemLinia(myapp(), {.num_producto = sample::kOil.code});
    // With this set, logging out is expected to end at the identify screen.
    myapp().settings.Identification = true;
    choose(u"CERRAR SESION"_s);
    expectScreen(routes::identify);

    EXPECT_FALSE(myapp().isLoggedIn());
    EXPECT_FALSE(hasRememberedLogin(myapp()));
    EXPECT_FALSE(device.secrets.secret);
    // The lists in memory are emptied, while the cart line stays in its table and the stamps go on
    // naming the customer. The next test relies on that stored line.
    EXPECT_TRUE(myapp().dbLineas.empty());
    EXPECT_TRUE(myapp().dbHistorico.empty());
    EXPECT_TRUE(myapp().dbRecibos.empty());
    EXPECT_EQ(myapp().dbConn.value("SELECT count(*) FROM LINVENTATEMP").toInteger(), 1);
    EXPECT_EQ(readDeviceStamps(myapp()).user, sample::kPlain.code);
}

/// The stored cart and its prices are the customer's, who finds them at the next login.
TEST_F(SideMenuTest, AGuestAfterALogoutNeverSeesTheCustomersCart)
{
    logIn();
    InsertemLinia(myapp(), {.num_producto = sample::kOil.code, .Cantidad = 3});
    choose(u"CERRAR SESION"_s);
    // The first round goes on in the same run after the logout, the second starts the app again,
    // so a guest must not get the cart from memory or from the stored line.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted) {
            startAsGuest();
        }
        myapp().ui.gotoScreen(routes::menu, {});
        expectScreen(routes::menu);
        searchCatalogue(u"aceite virgen"_s);
        EXPECT_TRUE(myapp().dbLineas.empty());
    }

    logIn();
    ASSERT_EQ(myapp().dbLineas.size(), 1U);
    EXPECT_EQ(myapp().dbLineas[0].Cantidad, 3);
}

TEST_F(SideMenuTest, AQueryAnswersInAnAlertOrInAList)
{
    logIn();
    // The reply is keyed by query and customer. Its first line is left out and the # becomes a
    // space, so "Saldo:#12,50" shows as "Saldo: 12,50".
    backOffice.setAnswer(u"SALDO;1001"_s, u"ignored\nSaldo:#12,50\n"_s);
    choose(u"Mi saldo pendiente"_s);
    answer(u"Consulta on-line"_s, u"Saldo: 12,50"_s);

    choose(u"Mis productos más pedidos"_s);
    expectOverlay(routes::popup);
}

TEST_F(SideMenuTest, TheNewsletterRequestReachesTheBackOffice)
{
    logIn();
    myapp().settings.emailNewsLetter = u"news@example.com"_s;
    const auto requests = [this] { return backOffice.uploads(u"actions"_s).filter(u"mail_"_s); };
    subscribe(u"NO"_s);
    expectScreen(routes::menu);
    EXPECT_THAT(requests(), IsEmpty());

    // Not done through subscribe(), because the clock is to be set between the question and the
    // tap: the file name holds the moment of the request, 2026-03-06 08:04:09 as 20260306080409,
    // then the customer's code.
    choose(u"NEWSLETTER"_s);
    find(u"SI"_s);
    device.time.setNow(QDateTime({2026, 3, 6}, {8, 4, 9}));
    tap(u"SI"_s);
    answer(u"Newsletter"_s, u"Su solicitud ha sido procesada"_s);
    const QString name = u"mail_20260306080409_1001.dll"_s;
    EXPECT_THAT(requests(), ElementsAre(name));
    EXPECT_EQ(backOffice.readUpload(u"actions"_s, name), "news@example.com;NEWSLETTER;1001");

    // A refused upload ends quietly on the menu, with no word of success; without a connection,
    // tested next, an alert appears.
    backOffice.refuseUploads();
    subscribe();
    expectScreen(routes::menu);
    EXPECT_FALSE(sees(u"Newsletter"_s));

    backOffice.stop();
    subscribe();
    answer(u"Alert"_s, u"La aplicación requiere conexión a internet."_s);
}

TEST_F(SideMenuTest, ANewsletterPageOpensInTheBrowser)
{
    startAsGuest();
    // A web address in the place of the mail address: the row then opens it in the browser, with
    // no question asked.
    myapp().settings.emailNewsLetter = myapp().settings.URL;
    choose(u"NEWSLETTER"_s);
    expectScreen(routes::menu);
    EXPECT_THAT(device.system.openedUrls, ElementsAre(QUrl(myapp().settings.URL)));
    EXPECT_FALSE(sees(u"Newsletter"_s));
}

TEST_F(SideMenuTest, CopyingTheLastOrderReplacesTheCart)
{
    logIn();
    myapp().settings.ShowCopyLastDoc = true;
    // The wine must be gone afterwards. Order 2601 is given the date that makes it the last one,
    // and its single line, ten of the oil, becomes the cart.
    InsertemLinia(myapp(), {.num_producto = sample::kWine.code});
    sql("UPDATE capdocs SET fecha = 20260301 WHERE tipo = 'P' AND num_pedido = 2601");
    choose(u"Copiar último documento"_s);
    ASSERT_EQ(myapp().dbLineas.size(), 1U);
    EXPECT_EQ(myapp().dbLineas[0].num_producto, sample::kOil.code);
    EXPECT_EQ(myapp().dbLineas[0].Cantidad, 10);
    expectScreen(routes::finpedido);
}

TEST(AccountActionsTest, AnOrderSentFromTheDeviceCountsAsTheLastEvenWhenOlder)
{
    TestApp app;
    const auto last = [&app] {
        const DocumentKey order = lastOrder(app.myapp()).value();
        return std::pair(order.serie + order.num, order.disp);
    };
    // A document of type F is no order, so nothing is found to copy.
    app.sql("INSERT INTO capdocs (num_pedido, serie, tipo, fecha) VALUES (9, 'A', 'F', 20260304)");
    copyLastOrder(app.myapp());
    EXPECT_THAT(app.ui.alertMessages(), ElementsAre(u"No se encontraron documentos"_s));

    // A8 has the highest number but an older date; A6 and A7 share the latest date, and the higher
    // number decides for A7.
    app.sql("INSERT INTO capdocs (num_pedido, serie, tipo, fecha) VALUES (8, 'A', 'P', 20260201),"
            "(6, 'A', 'P', 20260301), (7, 'A', 'P', 20260301);"
            "INSERT INTO capventa (num_pedido, serie, fecha) VALUES (1, '', 20260101)");
    EXPECT_EQ(last(), std::pair(u"A7"_s, false));
    // A capventa order wins although its date is in January and A7's is in March; disp tells that
    // it came from there.
    app.sql("INSERT INTO capventa (num_pedido, serie, fecha) VALUES (2, 'W', 20260101)");
    EXPECT_EQ(last(), std::pair(u"W2"_s, true));
}

TEST(AccountActionsTest, AnEmptyListOpensUnlessItsDataAreOnTheirWay)
{
    TestApp app;
    MyApp& myapp = app.myapp();
    // Two conditions must meet for the alert: an empty list and a download under way. With one
    // document the history opens even during the download, and with the download over the empty
    // receipts open too.
    myapp.downloads.downloading = true;
    openHistory(myapp);
    openReceipts(myapp);
    EXPECT_THAT(app.ui.alertMessages(),
                ElementsAre(u"Se estan importando sus documentos, espere unos instantes."_s,
                            u"Se estan importando sus recibos, espere unos instantes."_s));
    EXPECT_TRUE(app.ui.navigations.empty());

    app.sql("INSERT INTO capdocs (num_pedido, serie, tipo) VALUES (1, 'A', 'F')");
    openHistory(myapp);
    EXPECT_EQ(app.ui.screen, routes::docshistory.name());
    myapp.downloads.downloading = false;
    openReceipts(myapp);
    EXPECT_EQ(app.ui.screen, routes::cobros.name());
}

} // namespace
} // namespace vendora

namespace vendora {
namespace {

/// The second sample edition offers every destination of the side menu.
class FullSideMenuTest : public AppTest {
protected:
    FullSideMenuTest() : AppTest(u"marisol"_s) {}
};

TEST_F(FullSideMenuTest, EveryEntryCanBeReachedClearOfTheSessionButtonUprightAndOnItsSide)
{
    const auto inWindow = [](const QQuickItem& item) {
        return item.mapRectToScene({0, 0, item.width(), item.height()});
    };
    startAs(sample::kPlain.code, sample::kPlain.password);
    for (const QString& shape : {u"upright"_s, u"turned"_s}) {
        SCOPED_TRACE(shape.toStdString());
        tap(u"Menú"_s);
        expectOverlay(routes::settings);
        screenshot(u"side-menu-full-"_s + shape);
        const QStringList entries{u"Información"_s,
                                  u"Mi perfil"_s,
                                  u"Mis documentos"_s,
                                  u"Copiar último documento"_s,
                                  u"Mis pagos pendientes"_s,
                                  u"Consultas"_s,
                                  u"Contacto"_s,
                                  u"Ayuda"_s,
                                  u"Descarga nuestro catálogo"_s,
                                  u"Facebook"_s,
                                  u"LinkedIn"_s};
        // Keeps the frame of the pane last visited, for the height check after the loop.
        QRectF list;
        for (const QString& entry : entries) {
            const QQuickItem& item = find(entry);
            const QQuickItem* pane = item.parentItem();
            // Climbs to the scrolling pane around the entry, which must exist for the loop to end.
            // The class is matched by name, as Qt keeps QQuickFlickable in its private headers.
            while (!pane->inherits("QQuickFlickable")) {
                pane = pane->parentItem();
            }
            // What is really seen of the entry is its overlap with the pane. That part must keep
            // clear of the button and show at least half the entry's height, so 20 of 40.
            const QRectF shown = inWindow(item) & inWindow(*pane);
            const QQuickItem* button = findAll(u"CERRAR SESION"_s).value(0);
            ASSERT_TRUE(button);
            EXPECT_FALSE(shown.intersects(inWindow(*button))) << entry.toStdString();
            EXPECT_GE(shown.height(), item.height() / 2) << entry.toStdString();
            list = inWindow(*pane);
        }
        // The button takes little of the height that the entries need, even on its side.
        EXPECT_GE(list.height(), 0.8 * (stage().window().height() - list.top()));
        EXPECT_EQ(findAll(u"CERRAR SESION"_s).size(), 1);
        tapAt({5, 5});
        expectScreen(routes::menu);
        rotate();
    }
}

} // namespace
} // namespace vendora

/*
 * Hands a device from one customer to the next while the second one's data cannot be downloaded,
 * and follows prices and orders until it can. Renaming the archive in the back office's folder
 * makes the sync fail, and renaming it back lets it succeed. The helpers for buying and checking
 * out serve both phases and stop before the point where the outcomes part, so the test itself
 * checks for the refusal or the next screen.
 */
#include "backoffice/sync/planner.h"
#include "support/rig/app_test.h"

#include <QFile>

namespace vendora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const QString kAwaited =
    u"Faltan por descargar sus datos de cliente. Inténtelo de nuevo más tarde."_s;

/// The texts that show an amount of money.
QStringList prices(const QStringList& texts)
{
    // Any text with a euro sign counts, a whole sentence too, so an empty result means that no
    // such amount is in sight.
    return texts.filter(u"€"_s);
}

/// In the second sample edition, the discounted customer leaves the device to the plain one, whose
/// downloads fail at first.
class NewcomerTest : public AppTest {
protected:
    NewcomerTest() : AppTest(u"marisol"_s) {}

    void logInByTouch(const sample::Customer& customer)
    {
        tap("Menú");
        tap("INICIAR SESION");
        expectOverlay(routes::validateuser);
        type("Usuario", customer.code);
        type("Contraseña", customer.password);
        pressKey(Qt::Key_Return);
        // The question about remembering the login has to be answered before the menu comes into
        // reach.
        answer("Validación", "¿Quiere recordar el usuario y contraseña?", "Cancelar");
        expectScreen(routes::menu);
    }

    void buyOil()
    {
        tapNear("Añadir al carrito", sample::kOil.description);
        expectOverlay(routes::popVenta);
        tap("5");
        screenshot("newcomer-sale");
        // The app's own flag decides which way the overlay is checked, so this serves before and
        // after the data comes.
        if (myapp().awaitingCustomerData) {
            EXPECT_THAT(prices(texts()), IsEmpty());
        } else {
            EXPECT_THAT(prices(texts()), Not(IsEmpty()));
        }
        // What follows is left to the caller: a refusal while the data is awaited, the catalogue
        // afterwards.
        tap("Añadir al carrito");
    }

    void checkOut()
    {
        myapp().ui.gotoScreen(routes::menu, {});
        tap("Cesta");
        expectScreen(routes::finpedido);
        tap("CONTINUAR");
    }

    /// Makes the plain customer's sync archive unreachable until `restore` is called.
    void hideSyncArchive() { ASSERT_TRUE(QFile::rename(archive(), archive() + ".hidden")); }
    // Needs hideSyncArchive to have run, as the rename fails without the hidden file.
    void restoreSyncArchive() { ASSERT_TRUE(QFile::rename(archive() + ".hidden", archive())); }

    QString archive() const
    {
        // Each customer has an archive under their own code, so hiding this one leaves the former
        // customer's login alone.
        return backOffice.ftpPath(u"users/"_s + sample::kPlain.code + u"/VENDORA2.zip"_s);
    }
};

TEST_F(NewcomerTest, ANewcomerSeesNoPriceOfTheFormerCustomerAndSendsNothingUntilTheirDataComes)
{
    startAsGuest();
    logInByTouch(sample::kHashed);
    searchCatalogue("aceite virgen");
    const QStringList formerPrices = prices(texts());
    // Without prices here, the later comparison with the newcomer's own would prove nothing.
    ASSERT_THAT(formerPrices, Not(IsEmpty()));
    myapp().ui.gotoScreen(routes::menu, {});
    tap("Menú");
    tap("CERRAR SESION");
    expectScreen(routes::menu);

    // Hidden before the login, so that the newcomer's first downloads already miss it.
    hideSyncArchive();
    logInByTouch(sample::kPlain);
    searchCatalogue("aceite virgen");
    screenshot("newcomer-catalogue");
    EXPECT_THAT(prices(texts()), IsEmpty());
    tap(sample::kOil.description);
    expectScreen(routes::fichaproducto);
    screenshot("newcomer-sheet");
    EXPECT_THAT(prices(texts()), IsEmpty());
    tap("Volver");
    buyOil();
    screenshot("newcomer-refused");
    answer("Mi pedido", kAwaited);
    EXPECT_TRUE(myapp().dbLineas.empty()) << "nothing can price a line yet";

    checkOut();
    // The cart is empty by now, and still the refusal must name the missing data.
    answer("Mi pedido", kAwaited);
    EXPECT_THAT(backOffice.uploads("docs"), IsEmpty());

    // A restart keeps the newcomer waiting, and the next sync ends the wait.
    startAs(sample::kPlain.code, sample::kPlain.password);
    searchCatalogue("aceite virgen");
    EXPECT_THAT(prices(texts()), IsEmpty());
    // Put back only after the restarted app has been seen without prices, which shows that the
    // wait outlives a restart.
    restoreSyncArchive();
    DescargarSN(myapp());
    waitUntil([&] { return !myapp().downloads.queueRunning; }, "the sync");
    myapp().ui.gotoScreen(routes::menu, {});
    searchCatalogue("aceite virgen");
    screenshot("newcomer-catalogue-priced");
    const QStringList ownPrices = prices(texts());
    EXPECT_THAT(ownPrices, Not(IsEmpty()));
    EXPECT_NE(ownPrices, formerPrices);

    buyOil();
    expectScreen(routes::catalogo);
    checkOut();
    expectOverlay(routes::entrega);
    tap("REALIZAR PEDIDO");
    expectScreen(routes::pagoPedido);
    tap("RECIBO");
    tap("CONTINUAR");
    answer(u"Marisol Hostelería"_s, u"Su Pedido se ha enviado correctamente"_s);
    const QStringList orders = backOffice.uploads("docs");
    ASSERT_EQ(orders.size(), 1);
    const std::string script = backOffice.readUpload("docs", orders[0]).toStdString();
    EXPECT_THAT(script, HasSubstr("'" + sample::kPlain.name.toStdString() + "'"));
    // Five at 10.00 make 50.00, and with 5.00 added the order comes to 55.00.
    EXPECT_THAT(script, HasSubstr(",50.00,5.00,0.00,0.00,55.00,"))
        << "five of the oil at list price";
}

} // namespace
} // namespace vendora

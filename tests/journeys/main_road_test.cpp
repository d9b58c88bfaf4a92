/*
 * Drives the app through its screens against the rig's back office, once as a customer who logs in
 * and orders, once as a guest whose servers have stopped. The purchase is checked at both ends:
 * the total on the cart screen, then the script that was uploaded.
 */
#include "support/rig/app_test.h"

namespace vendora {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class MainRoadTest : public AppTest {
protected:
    // Starts from a catalogue already showing the article and ends back there, so searches and
    // purchases can be chained. The quantity goes in one key at a time: "12" taps 1, then 2.
    void buy(const sample::Article& article, const QString& quantity)
    {
        tapNear("Añadir al carrito", article.description);
        expectOverlay(routes::popVenta);
        for (const QChar digit : quantity) {
            tap(digit);
        }
        tap("Añadir al carrito");
        expectScreen(routes::catalogo);
    }
};

TEST_F(MainRoadTest, ANewCustomerLogsInFillsTheCartAndSendsTheOrder)
{
    start();
    screenshot("landing");
    answer("Políticas", "¿Has leído y aceptas las políticas de privacidad y condiciones de compra?",
           "SI");
    answer("Iniciar sesión", "¿Quiere iniciar sesión?", "SI");
    type("Usuario", sample::kPlain.code);
    type("Contraseña", sample::kPlain.password);
    tap("btnini");
    answer("Validación", "¿Quiere recordar el usuario y contraseña?");
    expectScreen(routes::menu);
    for (int step = 0; step < 6; ++step) {
        tap("Siguiente");
    }

    searchCatalogue("aceite");
    screenshot("main-road-catalogue");
    searchCatalogue("aceite virgen");
    buy(sample::kOil, "5");
    searchCatalogue("arroz redondo");
    buy(sample::kRice, "12");
    tap("Cesta");
    expectScreen(routes::finpedido);
    expectText("81.40 €");
    screenshot("main-road-cart");
    // Counted as a difference, because requests made before the checkout may already include
    // pings.
    const auto probes = [&] { return backOffice.httpRequests().filter("/ping").size(); };
    const qsizetype probesBefore = probes();
    tap("REALIZAR PEDIDO");
    answer("Valdoria Fogones", "Su Pedido se ha enviado correctamente");
    expectScreen(routes::menu);
    EXPECT_EQ(probes(), probesBefore + 2)
        << "the checkout's and the send's, which checks the login";

    const QStringList orders = backOffice.uploads("docs");
    // Stops the test unless there is exactly one upload, since first() needs a non-empty list.
    ASSERT_THAT(orders, SizeIs(1));
    const QByteArray script = backOffice.readUpload("docs", orders.first());
    // Net 74.00 plus 7.40 of tax gives the 81.40 that the cart showed.
    EXPECT_THAT(script.toStdString(), HasSubstr(",74.00,7.40,0.00,0.00,81.40,"));
    EXPECT_EQ(script.count("INSERT INTO LINVENTA"), 3) << "two lines and the rice's gift";
    EXPECT_TRUE(myapp().dbLineas.empty());
}

TEST_F(MainRoadTest, TheCatalogueCanBeBrowsedWhileTheServersAreDown)
{
    startAsGuest();
    // Stopped between the two starts, so the second one and the search get nothing from the
    // servers.
    backOffice.stop();

    startAsGuest();
    searchCatalogue("aceite virgen");
    tap(sample::kOil.description);
    expectScreen(routes::fichaproducto);
    tap("Volver");
    expectScreen(routes::catalogo);
}

} // namespace
} // namespace vendora

#include "pricing/cart.h"
#include "pricing/paid_mark.h"
#include "support/rig/app_test.h"
#include "support/scripted_http_server.h"

namespace vendora {
namespace {

using testing::IsEmpty;

/// A hostile card gateway: every address that its pages make the card page load looks like a
/// payment's success, and none is the gateway's own result page shown in the main frame. The road
/// ends on the gateway's genuine refusal, so that the watching is seen to be alive.
class ForgedPaymentTest : public AppTest {
protected:
    ForgedPaymentTest() : AppTest(u"marisol"_s) {}

    void SetUp() override
    {
        const QByteArray gateway = m_gateway.url().toUtf8();
        const QByteArray other = m_otherPort.url().toUtf8();
        // A hidden frame on another port, and one on the gateway's own origin; then the main frame
        // goes to another port, once the frames have loaded.
        m_gateway.answer("/tpv/pagoTPV.php",
                         htmlPage("<iframe hidden src='" + other +
                                  "/tpv/RespuestaTPV.php?p=1&frame'></iframe>"
                                  "<iframe hidden src='/tpv/RespuestaTPV.php?p=1'></iframe>"
                                  "<script>onload = () => location.href = '" +
                                  other + "/tpv/RespuestaTPV.php?p=1'</script>"));
        m_gateway.answer("/tpv/RespuestaTPV.php?p=1", htmlPage("Operación autorizada"));
        m_otherPort.answer("/tpv/RespuestaTPV.php?p=1",
                           htmlPage("<script>location.href = '" + gateway +
                                    "/tpv/otra.php?RespuestaTPV&p=1'</script>"));
        // The name in the query, the result twice, the result in the fragment.
        m_gateway.answer("/tpv/otra.php?RespuestaTPV&p=1",
                         redirectTo("/tpv/RespuestaTPV.php?p=2&p=1"));
        m_gateway.answer("/tpv/RespuestaTPV.php?p=2&p=1",
                         redirectTo("/tpv/RespuestaTPV.php?q=1#p=1"));
        m_gateway.answer("/tpv/RespuestaTPV.php?q=1",
                         htmlPage("<script>setTimeout(() => location.href = "
                                  "'/tpv/RespuestaTPV.php?p=2', 300)</script>"));
        m_gateway.answer("/tpv/RespuestaTPV.php?p=2", htmlPage("Operación denegada"));
    }

    /// Waits for the end of the hostile road, and checks that every forged address was loaded.
    void sitOutTheForgeries()
    {
        expectScreen(routes::pagoWeb);
        waitUntil([&] { return stage().alerts().isOpen(); }, "the gateway's refusal");
        screenshot("forged-payment");
        answer("Pago", "No se ha realizado el pago", "Continuar");

        ++m_roads;
        const auto requested = [](const ScriptedHttpServer& server, const QByteArray& target) {
            return std::ranges::count_if(server.requests(), [&](const QByteArray& request) {
                return request.startsWith("GET " + target + " ");
            });
        };
        EXPECT_EQ(requested(m_otherPort, "/tpv/RespuestaTPV.php?p=1&frame"), m_roads);
        EXPECT_EQ(requested(m_gateway, "/tpv/RespuestaTPV.php?p=1"), m_roads);
        EXPECT_EQ(requested(m_otherPort, "/tpv/RespuestaTPV.php?p=1"), m_roads);
        EXPECT_EQ(requested(m_gateway, "/tpv/otra.php?RespuestaTPV&p=1"), m_roads);
        EXPECT_EQ(requested(m_gateway, "/tpv/RespuestaTPV.php?p=2&p=1"), m_roads);
        EXPECT_EQ(requested(m_gateway, "/tpv/RespuestaTPV.php?q=1"), m_roads);
        EXPECT_FALSE(isOrderPaid(myapp()));
        EXPECT_FALSE(myapp().dbCabecera.facturat);
        EXPECT_THAT(backOffice.uploads("docs"), IsEmpty());
        EXPECT_THAT(backOffice.uploads("actions"), IsEmpty());
    }

    ScriptedHttpServer m_gateway;
    ScriptedHttpServer m_otherPort;
    int m_roads = 0;
};

TEST_F(ForgedPaymentTest, NoForgedOutcomeCompletesAnOrderOrAReceipt)
{
    startAs(sample::kPlain.code, sample::kPlain.password);
    InsertemLinia(myapp(),
                  {.num_producto = sample::kOil.code, .Cantidad = 8, .unidadmedida = u"UD"_s});
    myapp().settings.urlTPV = m_gateway.url(u"/tpv"_s);

    tap("Cesta");
    tap("CONTINUAR");
    expectOverlay(routes::entrega);
    tap("REALIZAR PEDIDO");
    expectScreen(routes::pagoPedido);
    tap("TARJETA");
    tap("CONTINUAR");
    sitOutTheForgeries();
    EXPECT_THAT(myapp().dbLineas, testing::Not(IsEmpty()));

    myapp().ui.gotoScreen(routes::menu, {});
    tap("Menú");
    tap("Mis pagos pendientes");
    const auto receipts = myapp().dbRecibos.size();
    tap(u"FACTURA  A  2601"_s);
    tap("Pagar el recibo");
    sitOutTheForgeries();
    expectScreen(routes::cobros);
    EXPECT_EQ(myapp().dbRecibos.size(), receipts);
}

} // namespace
} // namespace vendora

/*
 * Tests the checkout sequence without any screen: Checkout runs on a test app whose interface
 * records alerts, navigation and the busy text. Each test fills the cart, calls start, then
 * answers the alerts in the order they must come. The sequence goes from the checks on customer,
 * lines, stock and minimum, through the save hook and the delivery step, to payment or sending.
 * The sample back office answers stock queries and receives the orders, so its request log shows
 * what was really sent. Time is simulated, and advancing it brings out anything still pending.
 */
#include "core/screens/routes.h"
#include "ordering/checkout/checkout.h"
#include "pricing/cart.h"
#include "pricing/paid_mark.h"
#include "pricing/stock.h"
#include "support/sample_back_office.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString kSent = u"Su Pedido se ha enviado correctamente"_s;
const QString kPayNow = u"¿Quiere pagar ahora el pedido?"_s;
const QString kShortLines = u"Hay líneas sin existencias ¿Quiere continuar con el pedido?"_s;
const QString kPurge = u"Hay productos sin existencias, ¿Quiere eliminarlos del pedido?"_s;
const QString kTotalChanged = u"El importe del pedido ha cambiado. Revíselo antes de continuar."_s;

/// Articles A and B cost 10.00 without VAT, and 20 of each are in stock. The minimum order is 50.
class CheckoutTest : public testing::Test {
protected:
    CheckoutTest()
    {
        app.sql("INSERT INTO articles (codic_article, tarifa1, existencias) "
                "VALUES ('A', 10, 20), ('B', 10, 20)");
        myapp().usuario = u"1001"_s;
        myapp().dbCliente = {.codic_client = u"1001"_s, .nom_client = u"Restaurante El Olivo"_s};
        // No discount, so a total is simply the quantity times 10.00.
        settings().DescuentoAplicado = 0;
        // No delivery screen exists here, so the signal is only counted.
        QObject::connect(&checkout, &Checkout::deliveryWanted, [this] { ++deliveryOpenings; });
    }

    MyApp& myapp() { return app.myapp(); }
    Settings& settings() { return myapp().settings; }
    qsizetype ordersSent() { return backOffice.uploads(u"docs"_s).size(); }

    void add(const QString& article, double quantity)
    {
        ASSERT_EQ(InsertemLinia(myapp(), {.num_producto = article, .Cantidad = quantity}),
                  CartResult::Done);
    }

    /// As a background sync does.
    void raisePrices()
    {
        // Each article becomes 1.00 dearer, then the cart is priced again: five of A go from 50.00
        // to 55.00.
        app.sql("UPDATE articles SET tarifa1 = tarifa1 + 1");
        ASSERT_EQ(CheckProductesCarrito(myapp()), CartResult::Done);
    }

    // Exactly one alert may be open, and the busy state must have ended before it. The button is
    // an index whose meaning depends on the question: 0 declines to go on with short lines, but
    // agrees to remove them or to pay. An empty answer presses no button. A failed assertion ends
    // this helper, not the test that called it.
    void expectAlert(const QString& message, Alert::Answer button = 0)
    {
        ASSERT_TRUE(app.waitUntil([&] { return !app.ui.alerts.empty(); })) << qPrintable(message);
        ASSERT_THAT(app.ui.alertMessages(), ElementsAre(message));
        EXPECT_FALSE(app.ui.busy);
        app.ui.answer(button);
    }

    // A second of simulated time lets delayed work surface before its absence is checked.
    void expectNothingMore()
    {
        app.device.time.advance(1s);
        EXPECT_THAT(app.ui.alertMessages(), IsEmpty());
        EXPECT_FALSE(app.ui.busy || checkout.isBusy());
    }

    // The declaration order matters: the app reads the back office's configuration, and the
    // checkout needs the app. Destruction runs the other way round.
    SampleBackOffice backOffice;
    TestApp app{backOffice.configFile()};
    Checkout checkout{app.myapp()};
    int deliveryOpenings = 0;
};

TEST_F(CheckoutTest, TheChecksComeInOrderAndEachStopsTheSequence)
{
    settings().selEntrega = true;
    // The blocked customer, the line of zero and the refusing hook are all in place from the
    // start, so the alert that appears shows which check comes first.
    myapp().hooks.PreSaveDoc = [] { return false; };
    myapp().dbCliente.estado = 2;
    add(u"A"_s, 0);
    checkout.start();
    expectAlert(settings().txtClienteBloqueado);

    myapp().dbCliente.estado = 0;
    checkout.start();
    expectAlert(u"No hay productos seleccionados"_s);

    add(u"A"_s, 4);
    add(u"B"_s, 21);
    checkout.start();
    // Button 1 keeps the short line: 4 and 21 articles at 10.00 make 250.00.
    expectAlert(kPurge, 1);
    EXPECT_EQ(myapp().dbCabecera.Importe_total, u"250.00"_s);
    checkout.start();
    // Button 0 removes the 21 of B and ends this run. The next one finds 40.00, below the minimum.
    expectAlert(kPurge, 0);
    expectNothingMore();

    checkout.start();
    expectAlert(u"Importe mínimo no alcanzado (50.00€)"_s);

    // Five articles make exactly 50.00, which is enough. The hook then stops the sequence without
    // a message.
    add(u"A"_s, 1);
    checkout.start();
    expectNothingMore();
    EXPECT_EQ(deliveryOpenings, 0);

    myapp().hooks.PreSaveDoc = [] { return true; };
    checkout.start();
    expectNothingMore();
    EXPECT_EQ(deliveryOpenings, 1);
    // Asking for the delivery is not sending: the order waits for the confirmation.
    EXPECT_EQ(ordersSent(), 0);
}

TEST_F(CheckoutTest, AConfirmedDeliveryIsNotAskedForAgainAndASecondPressSendsNothingTwice)
{
    settings().selEntrega = true;
    add(u"A"_s, 5);
    checkout.start();
    // The connection fails only after the delivery was confirmed, so the retry shows whether that
    // confirmation is kept.
    backOffice.stop();
    checkout.confirmDelivery();
    expectAlert(u"La aplicación requiere conexión a internet."_s);

    backOffice.start();
    checkout.start();
    EXPECT_EQ(app.ui.busyText, u"Enviando..."_s);
    // Pressed while the first send is under way; the single upload below shows it was ignored.
    checkout.start();
    expectAlert(kSent);
    expectNothingMore();
    EXPECT_EQ(deliveryOpenings, 1);
    EXPECT_EQ(backOffice.ftpRequests().filter(u"STOR docs/"_s).size(), 1);
}

TEST_F(CheckoutTest, TheOnlineCheckStoresTheAnswersAndIsNotRepeatedForAnUnchangedCart)
{
    settings().RevisarStockOnline = true;
    settings().bloquearVentaSinStock = false;
    // The reply uses a decimal comma and is stored as 2.5. The reply for B cannot be read, so its
    // stock stays at 20.
    backOffice.setAnswer(u"4;A"_s, u"STOCK#2,5"_s);
    backOffice.setAnswer(u"4;B"_s, u"?"_s);
    add(u"A"_s, 5);
    add(u"B"_s, 5);
    checkout.start();
    EXPECT_EQ(app.ui.busyText, u"Validando..."_s);
    checkout.start();
    expectAlert(kShortLines, 0);
    expectNothingMore();
    EXPECT_EQ(stockOf(myapp(), u"A"_s).existencias, 2.5);
    EXPECT_EQ(stockOf(myapp(), u"B"_s).existencias, 20);

    // The cart has not changed, so it goes out with no new question. The two stock queries, one
    // per article, are still those of the first run.
    checkout.start();
    expectAlert(kSent);
    EXPECT_EQ(backOffice.httpRequests().filter(u" 4;"_s).size(), 2);

    // A sent order leaves an empty cart, so this is a new one and is checked again. Button 1 goes
    // on in spite of the short line.
    add(u"A"_s, 5);
    checkout.start();
    expectAlert(kShortLines, 1);
    expectAlert(kSent);

    add(u"B"_s, 5);
    checkout.start();
    expectAlert(kSent);
}

TEST_F(CheckoutTest, LeavingCallsOffTheStockCheckAndTheSend)
{
    add(u"A"_s, 5);
    checkout.start();
    checkout.cancel();
    expectNothingMore();

    settings().RevisarStockOnline = true;
    backOffice.setStock(u"A"_s, 20);
    checkout.start();
    checkout.cancel();
    // Waits until the query has reached the back office, so its reply arrives after the cancel and
    // must have no effect.
    ASSERT_TRUE(app.waitUntil([&] { return !backOffice.httpRequests().filter(u"4;A"_s).empty(); }));
    expectNothingMore();
    EXPECT_FALSE(myapp().stockRevisado);
    EXPECT_EQ(ordersSent(), 0);
}

TEST_F(CheckoutTest, AnOrderRepricedAfterTheCustomerWentOnIsNeitherSentNorCharged)
{
    add(u"A"_s, 5);
    checkout.start();
    // The price rises between start and the send. The total is compared with the one the customer
    // saw at start; the next start takes the new one.
    raisePrices();
    expectAlert(kTotalChanged);

    settings().PagoTPVPedido = true;
    checkout.start();
    // Here it rises while the payment question is open, so agreeing to pay must not lead to the
    // payment page.
    raisePrices();
    expectAlert(kPayNow, 0);
    expectAlert(kTotalChanged);

    checkout.editDelivery();
    raisePrices();
    checkout.confirmDelivery();
    expectAlert(kTotalChanged);

    expectNothingMore();
    EXPECT_THAT(app.ui.navigations, IsEmpty());
    EXPECT_EQ(ordersSent(), 0);
}

TEST_F(CheckoutTest, CardPaymentIsOfferedOnlyWithACompleteGateway)
{
    settings().PagoTPVPedido = true;
    add(u"A"_s, 5);
    checkout.start();
    // Closing the question without a choice neither pays nor sends.
    expectAlert(kPayNow, std::nullopt);
    expectNothingMore();

    checkout.start();
    expectAlert(kPayNow, 0);
    ASSERT_EQ(app.ui.screen, routes::pagoWeb.name());
    const auto page = std::any_cast<CardPaymentParameters>(app.ui.navigations.back().parameters);
    // The payment reference joins the order number, six digits and the customer code.
    EXPECT_THAT(page.document.toStdString(),
                testing::MatchesRegex(myapp().num_Pedido.toStdString() + "_0907[0-9]{2}_1001"));
    EXPECT_EQ(page.amount, u"50.00"_s);

    checkout.start();
    expectAlert(kPayNow, 1);
    expectAlert(kSent);

    // With one gateway setting empty the question is skipped and the order is sent straight away,
    // though payment is still switched on.
    settings().terminalTPV.clear();
    add(u"A"_s, 5);
    checkout.start();
    expectAlert(kSent);
}

TEST_F(CheckoutTest, APaidOrderIsSentAsItIsWithoutAnyCheckOrQuestion)
{
    // Each of these would hold back an unpaid order: the payment question, a form before saving,
    // and a minimum of 1000 against a total of 50.00.
    settings().PagoTPVPedido = true;
    settings().FormPreGuardar = routes::pagoPedido.name();
    settings().bloquearVentaImporteMinimo = 1000;
    add(u"A"_s, 5);
    markOrderPaid(myapp(), u"50.00"_s);

    // A paid cart takes no more lines, so what is sent matches what was paid.
    EXPECT_EQ(InsertemLinia(myapp(), {.num_producto = u"B"_s}), CartResult::Final);
    checkout.start();
    expectAlert(kSent);
    EXPECT_EQ(ordersSent(), 1);
}

} // namespace
} // namespace vendora

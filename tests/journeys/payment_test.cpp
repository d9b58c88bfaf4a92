#include "backoffice/sync/planner.h"
#include "core/database/loaders.h"
#include "core/device/device_files.h"
#include "ordering/payment/card_payment.h"
#include "platform/files/files.h"
#include "pricing/cart.h"
#include "support/rig/app_test.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QRegularExpression>

namespace vendora {
namespace {

using testing::SizeIs;

const QString kCompany = u"Marisol Hostelería"_s;
const QString kInvoice = u"FACTURA  A  2601"_s;
const QString kSent = u"Su Pedido se ha enviado correctamente"_s;
const QString kNotSent =
    u"Por problemas técnicos el pedido no ha podido ser enviado. Por favor, inténtelo de nuevo más "
    "tarde o póngase en contacto con su comercial."_s;

/// The second sample edition, with eight of the oil in the cart: 88.00 with VAT.
class PaymentTest : public AppTest {
protected:
    PaymentTest() : AppTest(u"marisol"_s) {}

    void SetUp() override
    {
        logIn();
        addOil(8);
    }

    void logIn() { startAs(sample::kPlain.code, sample::kPlain.password); }

    void addOil(double quantity)
    {
        InsertemLinia(
            myapp(),
            {.num_producto = sample::kOil.code, .Cantidad = quantity, .unidadmedida = u"UD"_s});
    }

    void openDelivery()
    {
        tap("Cesta");
        tap("CONTINUAR");
        expectOverlay(routes::entrega);
    }

    void choose(const QString& method)
    {
        tap("REALIZAR PEDIDO");
        expectScreen(routes::pagoPedido);
        tap(method);
        screenshot("payment-method");
        tap("CONTINUAR");
    }

    /// The page takes touches only some frames after it has loaded, hence the repeats.
    void pressOnGateway(double level)
    {
        expectScreen(routes::pagoWeb);
        const QPointer<QQuickItem> page = &find("page");
        waitUntil([&] { return page->property("ready").toBool(); }, "the gateway's page");
        screenshot("card-page");
        QDeadlineTimer next;
        waitUntil(
            [&] {
                if (!stage().alerts().isOpen() && next.hasExpired()) {
                    tapAt(page->mapToScene({page->width() / 2, page->height() * level}).toPoint());
                    next.setRemainingTime(1s);
                }
                return stage().alerts().isOpen();
            },
            "the gateway's answer");
    }

    void payOrderThatCannotBeSent()
    {
        openDelivery();
        choose("TARJETA");
        backOffice.refuseUploads();
        pressOnGateway(sample::kPayButtonLevel);
        answer(kCompany, kNotSent);
        answer("Pago", "Pago realizado", "Continuar");
        backOffice.refuseUploads(false);
    }

    void payInvoice(double level)
    {
        tap("Menú");
        tap("Mis pagos pendientes");
        screenshot("receipts");
        tap(kInvoice);
        tap("Pagar el recibo");
        expectScreen(routes::pagoWeb);
        // A sync during the payment puts another receipt first.
        sql("INSERT INTO CapCobros (num_factura, serie, fechavto) VALUES (1, 'Z', 20990101)");
        ReadCobros(myapp());
        pressOnGateway(level);
    }

    /// A column of the header that the back office gets by running the one uploaded order.
    SqlValue sent(const std::string& column)
    {
        const QStringList orders = backOffice.uploads("docs");
        EXPECT_THAT(orders, SizeIs(1));
        const QByteArray header = backOffice.readUpload("docs", orders.value(0)).split('\n')[0];
        const qsizetype values = header.indexOf("  VALUES");
        Database scratch;
        scratch.open(":memory:");
        scratch.executeOnce(("CREATE TABLE" + header.first(values).mid(11)).toStdString());
        scratch.executeOnce(header.toStdString());
        return scratch.value("SELECT " + column + " FROM CAPVENTA");
    }

    QStringList charges() { return backOffice.httpRequests().filter("pagoTPV.php"); }
};

TEST_F(PaymentTest, AnOrderIsRefusedRetriedAndPaidByCard)
{
    const QString reference = myapp().num_Pedido + "_1001";
    openDelivery();
    choose("TARJETA");
    pressOnGateway(sample::kRefuseButtonLevel);
    EXPECT_TRUE(myapp().payingOrder);
    answer("Pago", "No se ha realizado el pago", "Reintentar");
    pressOnGateway(sample::kPayButtonLevel);
    answer(kCompany, kSent);
    answer("Pago", "Pago realizado", "Continuar");
    expectScreen(routes::menu);

    EXPECT_EQ(sent("facturat"), 1);
    EXPECT_EQ(sent("Importe_total"), 88.0);
    EXPECT_THAT(charges().filter("IDP=" + reference + "&amount=8800&"), SizeIs(2));
    for (QDirIterator files(device.home.path(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        EXPECT_FALSE(readFile(path)->contains("pagoTPV.php")) << qPrintable(path);
    }
}

TEST_F(PaymentTest, APaidOrderWhoseUploadFailedIsSentAfterARestartWithoutASecondCharge)
{
    payOrderThatCannotBeSent();
    logIn();
    openDelivery();
    tap("REALIZAR PEDIDO");
    answer(kCompany, kSent);

    EXPECT_EQ(sent("facturat"), 1);
    EXPECT_THAT(charges(), SizeIs(1));
}

TEST_F(PaymentTest, AnOrderThatGrewAfterItsPaymentDoesNotGoOutAsPaid)
{
    payOrderThatCannotBeSent();
    addOil(1);
    tap("Volver");
    expectText("Importe del pedido 99.00 euros");
    tap("RECIBO");
    tap("CONTINUAR");
    answer(kCompany, kSent);
    EXPECT_EQ(sent("facturat"), 0);
}

TEST_F(PaymentTest, AnOrderOnDeliveryCarriesItsEditedAddressAndDate)
{
    myapp().dbCliente.codi_formapago = "CON";
    sql("UPDATE CapCobros SET fechavto = 20260101");
    openDelivery();
    screenshot("delivery");
    tap("Ver Direcciones");
    tap("Terraza / Paseo del Río, 3");
    expectOverlay(routes::entrega);
    type("Dirección", "Plaça d'Espanya, 3");
    type("Observaciones", "Llamar antes");
    tap("06-03-2026");
    tap("7");
    find("7");
    screenshot("date-picker");
    tap("ACEPTAR");
    expectText("07-03-2026");
    tap("REALIZAR PEDIDO");
    answer(kCompany, "Ha alcanzado el número máximo de recibos pendientes permitidos, deberá pagar "
                     "el pedido ahora o en el momento de la recepción.");
    tap("CONTINUAR");
    answer(kCompany, "Seleccione una forma de pago.");
    screenshot("payment-restricted");
    EXPECT_FALSE(sees("RECIBO"));
    tap("CONTRAREEMBOLSO");
    tap("CONTINUAR");
    answer(kCompany, kSent);

    EXPECT_EQ(sent("dom_entrega"), "Plaça d'Espanya, 3");
    EXPECT_EQ(sent("observacions"), "Llamar antes");
    EXPECT_EQ(sent("fecha_envio"), "20260307");
    EXPECT_EQ(sent("clave_visita"), "PAGO AL CONTADO");
    EXPECT_EQ(sent("facturat"), 0);
}

TEST_F(PaymentTest, TheBackKeyNeverLeadsFromTheCartPastItsChecksToThePaymentMethod)
{
    openDelivery();
    tap("REALIZAR PEDIDO");
    expectScreen(routes::pagoPedido);
    tap("Volver");
    expectScreen(routes::finpedido);
    back("Volver");
    expectScreen(routes::menu);
}

TEST_F(PaymentTest, AReceiptIsPaidByCardAndItsScriptUploaded)
{
    payInvoice(sample::kPayButtonLevel);
    answer("Pago", "Pago realizado", "Continuar");
    expectScreen(routes::cobros);
    EXPECT_FALSE(sees(kInvoice));

    EXPECT_THAT(charges().filter(QRegularExpression(R"(IDP=A_2601_\d{6}_1001&amount=11000&)")),
                SizeIs(1));
    const QString name = backOffice.uploads("docs").value(0);
    EXPECT_THAT(name.toStdString(), testing::MatchesRegex("brelvanta_1001_20260305[0-9]{6}\\.dll"));
    EXPECT_EQ(backOffice.readUpload("docs", name).toStdString(),
              "UPDATE CAPCOBROS SET LIQUIDADA=1,IMPORTE_PENDIENTE=0 WHERE NUM_FACTURA=2601 AND "
              "SERIE='A' AND EFECTO=1 AND FECHA_COBRO='20260305'\r\n"
              "INSERT INTO MOVCOBROS (SERIE,NUM_FACTURA,EFECTO,SERIE_COBRO,NUM_COBRO,"
              "EFECTO_MOVIMIENTO,IMPORTE,FECHA,CODIC_CLIENT,TIPODOCUMENTO,FORMA_PAGO,FECHA_COBRO) "
              "VALUES ('A',2601,1,'R',2601,1,110,'20260305','1001','F','REC','20260305')\r\n");
}

TEST_F(PaymentTest, AnUndeliveredReceiptPaymentIsSentLaterAndNeverOfferedAgain)
{
    backOffice.refuseUploads();
    payInvoice(sample::kPayButtonLevel);
    EXPECT_TRUE(stage().alerts().message().startsWith("Archivo error "));
    tap("Aceptar");

    // The next start imports the receipt again, as the back office still lists it.
    savefiledownload(myapp(), StampLine::Sync, "0");
    logIn();
    DescargarSN(myapp());
    waitUntil([&] { return !myapp().downloads.queueRunning; });
    myapp().ui.gotoScreen(routes::cobros, {});
    expectScreen(routes::cobros);
    EXPECT_FALSE(sees(kInvoice));

    backOffice.refuseUploads(false);
    logIn();
    logIn();
    const QStringList attempts = backOffice.ftpRequests().filter("STOR docs/");
    EXPECT_THAT(attempts, testing::AllOf(SizeIs(4), testing::Each(attempts.value(0))));
    EXPECT_THAT(backOffice.uploads("docs"), SizeIs(1));
}

TEST_F(PaymentTest, ARefusedReceiptPaymentLeavesAPaidOrderPaid)
{
    payOrderThatCannotBeSent();
    myapp().ui.gotoScreen(routes::menu, {});
    payInvoice(sample::kRefuseButtonLevel);
    answer("Pago", "No se ha realizado el pago", "Continuar");
    expectScreen(routes::cobros);
    EXPECT_TRUE(sees(kInvoice));
    EXPECT_TRUE(myapp().dbCabecera.facturat);
}

TEST_F(PaymentTest, NothingIsChargedForAnAmountOfZeroOrLess)
{
    for (const double pending : {0.0, 0.004, -45.3}) {
        payReceipt(myapp(), {.Importe_pendiente = pending});
        answer("Pago TPV", "Datos incompletos para procesar el pago", "OK");
    }
    expectScreen(routes::menu);
}

} // namespace
} // namespace vendora

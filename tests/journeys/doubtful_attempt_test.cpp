#include "backoffice/sync/planner.h"
#include "core/device/device_files.h"
#include "pricing/cart.h"
#include "support/rig/app_test.h"
#include "support/rig/payments.h"
#include "support/scripted_http_server.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QProcess>

#include <map>
#include <set>

namespace vendora {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// An amount as a sentence writes it, its sign on the line of its figure.
QString inText(QString amount)
{
    return amount.replace(u' ', QChar::Nbsp);
}

QString anotherAmountNotice(const QString& before, const QString& now)
{
    return u"Un intento anterior de este pago, de %1, no llegó a confirmarse y puede que se le "
           "haya cobrado: si fue así, Marisol Hostelería lo regularizará. Este es un pago nuevo, "
           "de %2."_s.arg(inText(before), inText(now));
}

/// The gateway's first page: one button across the whole page, which leads to "cargo.php", where
/// the gateway charges the card.
QByteArray payButton()
{
    return htmlPage("<a href='/tpv/cargo.php' "
                    "style='position:fixed;inset:0;background:#1a7f4b;color:#fff'>Pagar</a>");
}

/// A card attempt whose outcome never came, and what the order or the receipt does next. The cart
/// holds eight of the oil, 88.00 with VAT; the receipt is 110.00.
class DoubtfulAttemptTest : public AppTest {
protected:
    DoubtfulAttemptTest() : AppTest(u"marisol"_s) {}

    void SetUp() override
    {
        startAs(sample::kPlain.code, sample::kPlain.password);
        myapp().settings.urlTPV = gateway.url(u"/tpv"_s);
        gateway.answer("/tpv/pagoTPV.php", payButton());
        addOil(8);
    }

    void addOil(double quantity)
    {
        InsertemLinia(
            myapp(),
            {.num_producto = sample::kOil.code, .Cantidad = quantity, .unidadmedida = u"UD"_s});
    }

    void chooseMethod(const QString& method)
    {
        myapp().ui.gotoScreen(routes::menu, {});
        tap("Cesta");
        tap("CONTINUAR");
        expectOverlay(routes::entrega);
        tap("REALIZAR PEDIDO");
        expectScreen(routes::pagoPedido);
        tap(method);
        tap("CONTINUAR");
    }

    void openReceiptPayment()
    {
        myapp().ui.gotoScreen(routes::menu, {});
        tap("Menú");
        tap("Mis pagos pendientes");
        tap(kInvoice);
        tap("Pagar el recibo");
        expectScreen(routes::pagoWeb);
    }

    /// Taps the gateway's button until the gateway has been asked to charge.
    void pressPay()
    {
        const QPointer<QQuickItem> pane = &find("page");
        waitUntil([&] { return pane->property("ready").toBool(); }, "the gateway's page");
        const qsizetype before = charges();
        QDeadlineTimer next;
        waitUntil(
            [&] {
                if (!stage().alerts().isOpen() && next.hasExpired() && !pane.isNull()) {
                    tapAt(pane->mapToScene({pane->width() / 2, pane->height() / 2}).toPoint());
                    next.setRemainingTime(1s);
                }
                return charges() > before;
            },
            "the gateway's button");
    }

    /// The link drops once the customer has confirmed: nobody knows whether the card was charged.
    void loseTheOutcome(const std::function<void()>& open)
    {
        gateway.answer("/tpv/cargo.php", {});
        open();
        pressPay();
        expectText("No se ha podido cargar la página");
        tap("Volver");
        waitUntil([&] { return stage().alerts().isOpen(); }, "the alert");
        answer("Pago", kInDoubt, "Continuar");
        ASSERT_THAT(recordsInDoubt(), SizeIs(1));
    }

    void chargeFromNowOn()
    {
        gateway.answer("/tpv/cargo.php", redirectTo("/tpv/RespuestaTPV.php?p=1"));
        gateway.answer("/tpv/RespuestaTPV.php", htmlPage("Operación autorizada"));
    }

    qsizetype charges() const
    {
        return std::ranges::count_if(gateway.requests(), [](const QByteArray& request) {
            return request.startsWith("GET /tpv/cargo.php");
        });
    }

    /// The card pages opened so far: each reference with the amounts that it went out with.
    std::map<QByteArray, std::set<QByteArray>> amountsByReference() const
    {
        std::map<QByteArray, std::set<QByteArray>> pages;
        for (const QByteArray& request : gateway.requests()) {
            if (request.startsWith("GET /tpv/pagoTPV.php?IDP=")) {
                const QList<QByteArray> keys = request.mid(25).split('&');
                pages[keys.value(0)].insert(keys.value(1));
            }
        }
        return pages;
    }

    /// Two pages, each its own reference with its own amount.
    void expectTwoAttempts(const QByteArray& first, const QByteArray& second)
    {
        const auto pages = amountsByReference();
        ASSERT_THAT(pages, SizeIs(2));
        std::set<QByteArray> amounts;
        for (const auto& [reference, sent] : pages) {
            EXPECT_THAT(sent, SizeIs(1)) << reference.toStdString();
            amounts.insert(sent.begin(), sent.end());
        }
        EXPECT_EQ(amounts, (std::set<QByteArray>{"amount=" + first, "amount=" + second}));
    }

    QByteArray referenceOf(const QByteArray& amount) const
    {
        for (const auto& [reference, sent] : amountsByReference()) {
            if (sent.contains("amount=" + amount)) {
                return reference;
            }
        }
        return {};
    }

    /// Pays 99.00 on the page now open, and checks that the order went out paid, naming the
    /// attempt of 88.00 whose outcome never came, and that no attempt is left in doubt.
    void paysNamingTheFirstAttempt(const QString& num_pedido)
    {
        pressPay();
        answer(kCompany, kSent);
        answer("Pago", "Pago realizado", "Continuar");

        expectTwoAttempts("8800", "9900");
        const auto [remarks, terms] = sentOrder(num_pedido);
        EXPECT_EQ(remarks.toStdString(),
                  "[Pago con tarjeta sin confirmar, puede haberse cobrado: ref. " +
                      referenceOf("8800").toStdString() + ", 88.00 €]");
        EXPECT_EQ(terms.toText(), "1 99.0");
        EXPECT_THAT(recordsInDoubt(), IsEmpty());
    }

    QStringList recordsInDoubt()
    {
        return vendora::recordsInDoubt(myapp().platform.folders.documents);
    }

    QByteArray upload(const QString& part)
    {
        const QStringList names = backOffice.uploads("docs").filter(part);
        EXPECT_THAT(names, SizeIs(1));
        return backOffice.readUpload("docs", names.value(0));
    }

    /// The columns of the order of this number, as the back office has it once it ran the script.
    std::pair<QString, SqlValue> sentOrder(const QString& num_pedido)
    {
        const QByteArray header = upload(num_pedido).split('\n')[0];
        const qsizetype values = header.indexOf("  VALUES");
        Database scratch;
        scratch.open(":memory:");
        scratch.executeOnce(("CREATE TABLE" + header.first(values).mid(11)).toStdString());
        scratch.executeOnce(header.toStdString());
        return {scratch.value("SELECT observacions FROM CAPVENTA").toText(),
                scratch.value("SELECT facturat || ' ' || Importe_total FROM CAPVENTA")};
    }

    /// A sync whose database lists the customer's receipts as they are, changed by `change`.
    void publishReceipts(const std::string& change)
    {
        const QTemporaryDir folder;
        const QString listed = folder.filePath("tramalux.sqlite");
        sql("ATTACH '" + listed.toStdString() +
            "' AS listed; CREATE TABLE listed.CAPCOBROS AS SELECT * FROM CapCobros; DETACH "
            "listed;");
        {
            Database database;
            database.open(listed);
            ASSERT_TRUE(database.executeOnce(change));
        }
        const QString archive = backOffice.ftpPath("users/1001/VENDORA2.zip");
        QFile::remove(archive);
        ASSERT_EQ(QProcess::execute("python3", {"-m", "zipfile", "-c", archive, listed}), 0);
        savefiledownload(myapp(), StampLine::Sync, "0");
        DescargarSN(myapp());
        waitUntil([&] { return !myapp().downloads.queueRunning; }, "the sync");
        // A sync brings back the edition's own gateway.
        myapp().settings.urlTPV = gateway.url(u"/tpv"_s);
    }

    ScriptedHttpServer gateway;
};

/// One more line after the attempt in doubt: the card goes again as a new attempt, which the
/// customer is told of, and the order that goes out names the earlier one.
TEST_F(DoubtfulAttemptTest, AnOrderOfAnotherAmountIsPaidAsANewAttemptThatNamesTheEarlierOne)
{
    const QString num_pedido = myapp().num_Pedido;
    loseTheOutcome([&] { chooseMethod("TARJETA"); });
    addOil(1);
    chargeFromNowOn();
    chooseMethod("TARJETA");
    expectScreen(routes::pagoWeb);
    waitUntil([&] { return stage().alerts().isOpen(); }, "the notice");
    screenshot("attempt-in-doubt-of-another-amount");
    answer("Pago", anotherAmountNotice("88.00 €", "99.00 €"), "Continuar");
    paysNamingTheFirstAttempt(num_pedido);
}

/// Two attempts in doubt, of 88.00 and then 99.00: a third for 99.00 repeats the second, and the
/// order that goes out names the first.
TEST_F(DoubtfulAttemptTest, ARepeatOfOneAttemptInDoubtNamesTheOtherToTheBackOffice)
{
    const QString num_pedido = myapp().num_Pedido;
    loseTheOutcome([&] { chooseMethod("TARJETA"); });
    addOil(1);
    gateway.answer("/tpv/cargo.php", {});
    chooseMethod("TARJETA");
    expectScreen(routes::pagoWeb);
    waitUntil([&] { return stage().alerts().isOpen(); }, "the notice");
    answer("Pago", anotherAmountNotice("88.00 €", "99.00 €"), "Continuar");
    pressPay();
    expectText("No se ha podido cargar la página");
    tap("Volver");
    waitUntil([&] { return stage().alerts().isOpen(); }, "the alert");
    answer("Pago", kInDoubt, "Continuar");

    chargeFromNowOn();
    chooseMethod("TARJETA");
    expectScreen(routes::pagoWeb);
    waitUntil([&] { return stage().alerts().isOpen(); }, "the notice");
    answer(
        "Pago",
        u"Un intento anterior de este pago, de %1, no llegó a confirmarse y puede que se le "
        "haya cobrado: si fue así, Marisol Hostelería lo regularizará. Este intento repite el "
        "de %2, que tampoco llegó a confirmarse, de modo que ese no se le cobrará dos veces."_s.arg(
            inText(u"88.00 €"_s), inText(u"99.00 €"_s)),
        "Continuar");
    paysNamingTheFirstAttempt(num_pedido);
}

/// Sent without a card after the attempt in doubt: the order names it, and the paid mark stays 0.
TEST_F(DoubtfulAttemptTest, AnOrderSentByAnotherMethodNamesTheAttemptInDoubt)
{
    for (const QString method : {u"RECIBO"_s, u"CONTRAREEMBOLSO"_s}) {
        SCOPED_TRACE(method.toStdString());
        const QString num_pedido = myapp().num_Pedido;
        loseTheOutcome([&] { chooseMethod("TARJETA"); });
        const QByteArray reference = amountsByReference().rbegin()->first;
        chooseMethod(method);
        answer(kCompany, kSent);

        const auto [remarks, terms] = sentOrder(num_pedido);
        EXPECT_EQ(remarks.toStdString(),
                  "[Pago con tarjeta sin confirmar, puede haberse cobrado: ref. " +
                      reference.toStdString() + ", 88.00 €]");
        EXPECT_EQ(terms.toText(), "0 88.0");
        EXPECT_THAT(recordsInDoubt(), IsEmpty());
        // The next order has a number of its own.
        fakeTime().advance(1min);
        addOil(8);
    }
    EXPECT_EQ(charges(), 2);
}

/// A receipt of 110.00 in doubt, which a sync then lists with 60.00 pending: a new attempt for
/// 60.00, whose script names the earlier one and still runs as the back office's two statements.
TEST_F(DoubtfulAttemptTest, AReceiptWhosePendingAmountChangedIsPaidAnewAndItsScriptNamesTheAttempt)
{
    loseTheOutcome([&] { openReceiptPayment(); });
    publishReceipts("UPDATE CAPCOBROS SET Importe_pendiente = 60 WHERE num_factura = 2601");
    chargeFromNowOn();
    openReceiptPayment();
    waitUntil([&] { return stage().alerts().isOpen(); }, "the notice");
    answer("Pago", anotherAmountNotice("110.00 €", "60.00 €"), "Continuar");
    pressPay();
    answer("Pago", "Pago realizado", "Continuar");
    expectScreen(routes::cobros);

    expectTwoAttempts("11000", "6000");
    const QByteArray script = upload("brelvanta_1001_");
    EXPECT_TRUE(script.contains(",1,60,'20260305','1001','F','REC','20260305') -- Pago con tarjeta "
                                "sin confirmar, puede haberse cobrado: ref. " +
                                referenceOf("11000") + ", 110.00 €\r\n"))
        << script.toStdString();
    Database office;
    office.open(":memory:");
    ASSERT_TRUE(office.executeOnce(
        "CREATE TABLE CAPCOBROS (NUM_FACTURA, SERIE, EFECTO, LIQUIDADA, IMPORTE_PENDIENTE,"
        " FECHA_COBRO); INSERT INTO CAPCOBROS VALUES (2601, 'A', 1, 0, 60, '20260305');"
        "CREATE TABLE MOVCOBROS (SERIE, NUM_FACTURA, EFECTO, SERIE_COBRO, NUM_COBRO,"
        " EFECTO_MOVIMIENTO, IMPORTE, FECHA, CODIC_CLIENT, TIPODOCUMENTO, FORMA_PAGO,"
        " FECHA_COBRO)"));
    for (const QByteArray& line : script.split('\n')) {
        if (!line.trimmed().isEmpty()) {
            EXPECT_TRUE(office.executeOnce(line.toStdString())) << line.toStdString();
        }
    }
    EXPECT_EQ(office.value("SELECT IMPORTE || ' ' || NUM_FACTURA FROM MOVCOBROS").toText(),
              "60 2601");
    EXPECT_EQ(office.value("SELECT LIQUIDADA FROM CAPCOBROS").toInteger(), 1);
    EXPECT_THAT(recordsInDoubt(), IsEmpty());
}

} // namespace
} // namespace vendora

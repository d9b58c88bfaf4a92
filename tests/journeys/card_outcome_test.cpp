#include "backoffice/sync/planner.h"
#include "core/database/loaders.h"
#include "core/device/device_files.h"
#include "platform/crypto/digest.h"
#include "platform/files/files.h"
#include "pricing/cart.h"
#include "support/rig/app_test.h"
#include "support/rig/payments.h"
#include "support/scripted_http_server.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QProcess>

namespace vendora {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// The gateway's first page: one button across the whole page, which leads to `target`. In these
/// scripts the gateway charges the card when it is asked for "cargo.php".
QByteArray payButton(const QByteArray& target)
{
    return htmlPage("<a href='" + target +
                    "' style='position:fixed;inset:0;background:#1a7f4b;color:#fff'>Pagar</a>");
}

/// A scripted card gateway on loopback, whose answers lose the link where a test says, in front of
/// the sample back office of the second edition. The cart holds eight of the oil: 88.00 with VAT.
class CardOutcomeTest : public AppTest {
protected:
    CardOutcomeTest() : AppTest(u"marisol"_s) {}

    void SetUp() override
    {
        logIn();
        InsertemLinia(myapp(),
                      {.num_producto = sample::kOil.code, .Cantidad = 8, .unidadmedida = u"UD"_s});
    }

    void logIn()
    {
        startAs(sample::kPlain.code, sample::kPlain.password);
        myapp().settings.urlTPV = gateway.url(u"/tpv"_s);
    }

    /// From the home screen to the order's payment by `method`.
    void sendOrderBy(const char* method)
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

    void openOrderPayment()
    {
        sendOrderBy("TARJETA");
        expectScreen(routes::pagoWeb);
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

    /// Taps the gateway's button until the gateway has been asked for `target`, or an alert is up.
    void pressPay(const QByteArray& target)
    {
        const QPointer<QQuickItem> pane = &find("page");
        waitUntil([&] { return pane->property("ready").toBool(); }, "the gateway's page");
        screenshot("scripted-gateway");
        const qsizetype before = requested(target);
        QDeadlineTimer next;
        waitUntil(
            [&] {
                if (!stage().alerts().isOpen() && next.hasExpired() && !pane.isNull()) {
                    tapAt(pane->mapToScene({pane->width() / 2, pane->height() / 2}).toPoint());
                    next.setRemainingTime(1s);
                }
                return requested(target) > before;
            },
            "the gateway's button");
    }

    qsizetype requested(const QByteArray& target) const
    {
        return std::ranges::count_if(gateway.requests(), [&](const QByteArray& request) {
            return request.startsWith("GET " + target);
        });
    }

    /// The references of the card pages opened so far.
    QStringList references() const
    {
        QStringList found;
        for (const QByteArray& request : gateway.requests()) {
            if (request.startsWith("GET /tpv/pagoTPV.php?IDP=")) {
                found << QString::fromLatin1(request.mid(25).split('&').value(0));
            }
        }
        return found;
    }

    QStringList recordsInDoubt()
    {
        return vendora::recordsInDoubt(myapp().platform.folders.documents);
    }

    bool offered(const QString& receipt)
    {
        myapp().ui.gotoScreen(routes::cobros, {});
        expectScreen(routes::cobros);
        return sees(receipt);
    }

    void sync()
    {
        savefiledownload(myapp(), StampLine::Sync, "0");
        DescargarSN(myapp());
        waitUntil([&] { return !myapp().downloads.queueRunning; }, "the sync");
    }

    /// The uploads whose name holds `part`, with every name the back office could collect.
    QStringList uploads(const QString& part) { return backOffice.uploads("docs").filter(part); }

    ScriptedHttpServer gateway;
};

/// The gateway charges and sends the page on to its result address, whose answer is lost; or the
/// app is stopped while that page loads. The result address alone is the outcome.
TEST_F(CardOutcomeTest, AResultPageThatNeverLoadsStillCompletesTheOrderAndTheReceiptOnce)
{
    gateway.answer("/tpv/pagoTPV.php", payButton("/tpv/cargo.php"));
    gateway.answer("/tpv/cargo.php", redirectTo("/tpv/RespuestaTPV.php?p=1"));
    gateway.answer("/tpv/RespuestaTPV.php", {});

    openOrderPayment();
    pressPay("/tpv/cargo.php");
    answer(kCompany, kSent);
    answer("Pago", "Pago realizado", "Continuar");
    expectScreen(routes::menu);
    ASSERT_THAT(uploads("_1001.dll"), SizeIs(1));
    const QByteArray order = backOffice.readUpload("docs", uploads("_1001.dll")[0]);
    EXPECT_TRUE(order.contains(",88.00,") && order.contains(",1,'1.0.64',"));

    // The result page now never answers, and the app is stopped while it waits.
    gateway.stall("/tpv/RespuestaTPV.php");
    openReceiptPayment();
    pressPay("/tpv/cargo.php");
    answer("Pago", "Pago realizado", "Continuar");
    logIn();
    EXPECT_FALSE(offered(kInvoice));
    sync();
    EXPECT_FALSE(offered(kInvoice));

    EXPECT_EQ(requested("/tpv/cargo.php"), 2);
    EXPECT_THAT(references(), SizeIs(2));
    const QStringList scripts = uploads("brelvanta_1001_");
    ASSERT_THAT(scripts, SizeIs(1));
    EXPECT_TRUE(backOffice.readUpload("docs", scripts[0]).contains(",1,110,'20260305',"));
    EXPECT_THAT(recordsInDoubt(), IsEmpty());
}

/// The link drops after the customer has confirmed on the gateway: nobody can tell whether the card
/// was charged. The record stays, across a restart, and the next attempt repeats the reference.
TEST_F(CardOutcomeTest, ALostLinkLeavesThePaymentInDoubtAndTheNextAttemptRepeatsIt)
{
    gateway.answer("/tpv/pagoTPV.php", payButton("/tpv/cargo.php"));
    gateway.answer("/tpv/cargo.php", {});

    for (const bool receipt : {true, false}) {
        SCOPED_TRACE(receipt ? "receipt" : "order");
        const auto open = [&] { receipt ? openReceiptPayment() : openOrderPayment(); };
        const qsizetype opened = references().size();
        const qsizetype charged = requested("/tpv/cargo.php");
        gateway.answer("/tpv/cargo.php", {});
        open();
        pressPay("/tpv/cargo.php");
        expectText("No se ha podido cargar la página");
        screenshot("card-page-link-lost");
        tap("Volver");
        waitUntil([&] { return stage().alerts().isOpen(); }, "the alert");
        screenshot("payment-in-doubt");
        answer("Pago", kInDoubt, "Continuar");
        EXPECT_THAT(recordsInDoubt(), SizeIs(1));
        EXPECT_THAT(uploads(".dll"), IsEmpty());

        // Killed and started again, an hour later: a new attempt would have had a new reference.
        fakeTime().advance(1h);
        logIn();
        EXPECT_THAT(recordsInDoubt(), SizeIs(1));
        EXPECT_EQ(receipt, offered(kInvoice));
        open();
        waitUntil([&] { return stage().alerts().isOpen(); }, "the alert");
        screenshot("payment-repeated");
        answer("Pago", kRepeated, "Continuar");
        ASSERT_THAT(references(), SizeIs(opened + 2));
        EXPECT_EQ(references().last(), references()[opened]);

        // The gateway sees the repeat of an operation that it has charged, and says so.
        gateway.answer("/tpv/cargo.php", redirectTo("/tpv/RespuestaTPV.php?p=1&repetido=1"));
        gateway.answer("/tpv/RespuestaTPV.php", htmlPage("Operación ya realizada"));
        pressPay("/tpv/cargo.php");
        if (!receipt) {
            answer(kCompany, kSent);
        }
        answer("Pago", "Pago realizado", "Continuar");
        EXPECT_THAT(recordsInDoubt(), IsEmpty());
        EXPECT_THAT(uploads(".dll"), SizeIs(1));
        EXPECT_FALSE(offered(kInvoice));
        EXPECT_EQ(requested("/tpv/cargo.php"), charged + 2);
        for (const QString& upload : backOffice.uploads("docs")) {
            QFile::remove(backOffice.ftpPath("docs/" + upload));
        }
    }
}

/// A back office whose user may not rename, or whose server stores no hidden name: the first
/// refusal turns it to uploads under their final names, for that session and the ones after.
TEST_F(CardOutcomeTest, APaidAndAnUnpaidOrderArriveOnceWhereNoRenameOrHiddenNameIsGranted)
{
    gateway.answer("/tpv/pagoTPV.php", payButton("/tpv/cargo.php"));
    gateway.answer("/tpv/cargo.php", redirectTo("/tpv/RespuestaTPV.php?p=1"));
    gateway.answer("/tpv/RespuestaTPV.php", htmlPage("Operación autorizada"));
    const QString memory = myapp().platform.folders.documents + "/ftp_servers.json";
    for (const bool hiddenNames : {false, true}) {
        SCOPED_TRACE(hiddenNames ? "no hidden names" : "no renames");
        QFile::remove(memory);
        backOffice.refuseRenames(!hiddenNames);
        backOffice.refuseHiddenNames(hiddenNames);
        const qsizetype before = backOffice.ftpRequests().size();

        openOrderPayment();
        pressPay("/tpv/cargo.php");
        answer(kCompany, kSent);
        answer("Pago", "Pago realizado", "Continuar");
        expectScreen(routes::menu);
        ASSERT_THAT(uploads("_1001.dll"), SizeIs(1));
        const QString paid = uploads("_1001.dll")[0];
        EXPECT_TRUE(backOffice.readUpload("docs", paid).contains(",88.00,") &&
                    backOffice.readUpload("docs", paid).contains(",1,'1.0.64',"));

        // Another start, another order, on receipt: it goes under its final name at once.
        fakeTime().advance(1h);
        logIn();
        InsertemLinia(myapp(),
                      {.num_producto = sample::kOil.code, .Cantidad = 8, .unidadmedida = u"UD"_s});
        const QString unpaid = u"brelvanta_%1_1001.dll"_s.arg(myapp().num_Pedido);
        const qsizetype started = backOffice.ftpRequests().size();
        sendOrderBy("RECIBO");
        answer(kCompany, kSent);
        EXPECT_THAT(uploads("_1001.dll"), testing::UnorderedElementsAre(paid, unpaid));
        EXPECT_TRUE(backOffice.readUpload("docs", unpaid).contains(",0,'1.0.64',"));
        EXPECT_EQ(backOffice.ftpRequests().mid(started).filter("STOR docs/"),
                  QStringList{"STOR docs/" + unpaid});
        EXPECT_THAT(backOffice.ftpRequests().mid(before).filter("RNTO"), IsEmpty());

        for (const QString& upload : backOffice.uploads("docs")) {
            QFile::remove(backOffice.ftpPath("docs/" + upload));
        }
        InsertemLinia(myapp(),
                      {.num_producto = sample::kOil.code, .Cantidad = 8, .unidadmedida = u"UD"_s});
    }
}

/// The gateway refuses, and then, while the refusal is up, sends the page on to its success.
TEST_F(CardOutcomeTest, ARefusalThatTheGatewayTurnsIntoASuccessLeavesNoRefusalUp)
{
    gateway.answer("/tpv/pagoTPV.php", payButton("/tpv/RespuestaTPV.php?p=2"));
    gateway.answer("/tpv/RespuestaTPV.php?p=2",
                   htmlPage("<script>setTimeout(() => location.href = "
                            "'/tpv/RespuestaTPV.php?p=1', 1500)</script>Operación denegada"));
    gateway.answer("/tpv/RespuestaTPV.php?p=1", htmlPage("Operación autorizada"));

    openOrderPayment();
    pressPay("/tpv/RespuestaTPV.php?p=2");
    waitUntil([&] { return stage().alerts().message() == "No se ha realizado el pago"; });
    screenshot("refusal-before-success");
    waitUntil([&] { return stage().alerts().message() == kSent; }, "the success");
    answer(kCompany, kSent);
    answer("Pago", "Pago realizado", "Continuar");
    EXPECT_FALSE(stage().alerts().isOpen());
    expectScreen(routes::menu);
    EXPECT_THAT(uploads("_1001.dll"), SizeIs(1));
}

/// The sample back office runs no uploaded script, so its syncs list a paid receipt as before.
TEST_F(CardOutcomeTest, ADeliveredReceiptStaysOffTheListUntilASyncListsItOtherwise)
{
    const QTemporaryDir folder;
    const QString listed = folder.filePath("tramalux.sqlite");
    sql("ATTACH '" + listed.toStdString() +
        "' AS listed;"
        "CREATE TABLE listed.CAPCOBROS AS SELECT * FROM CapCobros; DETACH listed;");
    const QString marks = myapp().platform.folders.documents + "/delivered";
    const auto publish = [&](const std::string& change) {
        {
            Database database;
            database.open(listed);
            ASSERT_TRUE(database.executeOnce(change));
        }
        const QString archive = backOffice.ftpPath("users/1001/VENDORA2.zip");
        QFile::remove(archive);
        ASSERT_EQ(QProcess::execute("python3", {"-m", "zipfile", "-c", archive, listed}), 0);
        sync();
    };
    const auto pay = [&] {
        // A sync brings back the edition's own gateway.
        myapp().settings.urlTPV = gateway.url(u"/tpv"_s);
        openReceiptPayment();
        pressPay("/tpv/cargo.php");
        answer("Pago", "Pago realizado", "Continuar");
        expectScreen(routes::cobros);
    };
    gateway.answer("/tpv/pagoTPV.php", payButton("/tpv/cargo.php"));
    gateway.answer("/tpv/cargo.php", redirectTo("/tpv/RespuestaTPV.php?p=1"));
    gateway.answer("/tpv/RespuestaTPV.php", htmlPage("Operación autorizada"));
    pay();
    ASSERT_THAT(uploads("brelvanta_1001_"), SizeIs(1));

    sync();
    EXPECT_FALSE(offered(kInvoice));
    // Another customer's syncs list other receipts, and settle nothing of this one.
    startAs(sample::kHashed.code, sha256Hex(sample::kHashed.password));
    sync();
    logIn();
    sync();
    EXPECT_FALSE(offered(kInvoice));
    publish("UPDATE CAPCOBROS SET fechavto = fechavto");
    EXPECT_FALSE(offered(kInvoice));

    // Part of it is due again: another debt, on offer, and paid once more.
    publish("UPDATE CAPCOBROS SET Importe_pendiente = 60 WHERE num_factura = 2601");
    EXPECT_TRUE(offered(kInvoice));
    EXPECT_TRUE(QDir(marks).isEmpty());
    fakeTime().advance(1min);
    pay();
    const QStringList scripts = uploads("brelvanta_1001_");
    ASSERT_THAT(scripts, SizeIs(2));
    EXPECT_TRUE(backOffice.readUpload("docs", scripts[1]).contains(",1,60,'20260305',"));

    // Settled: no longer listed, and nothing more is remembered of it.
    publish("DELETE FROM CAPCOBROS WHERE num_factura = 2601");
    EXPECT_FALSE(offered(kInvoice));
    EXPECT_TRUE(QDir(marks).isEmpty());
    EXPECT_EQ(requested("/tpv/cargo.php"), 2);
}

} // namespace
} // namespace vendora

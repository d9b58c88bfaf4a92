/*
 * Sends a cart to the back office as an SQL script over FTP and checks both ends: what the script
 * does in a database there, and what the device keeps. Each test starts from the same cart, built
 * in SetUp, and finds the upload by a name made from the order number. Failures fall into two
 * groups: before any data have left, the order stays editable; afterwards it is held and repeated
 * byte for byte until it is confirmed or discarded. Most tests use the sample back office, while
 * those on lost or refused replies point the settings at a scripted FTP server. Restarts within a
 * test show what survives on the device.
 */
#include "back_office_fixture.h"
#include "backoffice/access/remembered_login.h"
#include "backoffice/uploads/order_history.h"
#include "backoffice/uploads/send_order.h"
#include "core/database/loaders.h"
#include "core/device/order_outbox.h"
#include "platform/files/files.h"
#include "pricing/cart.h"
#include "pricing/paid_mark.h"
#include "support/scripted_ftp_server.h"

#include <QDir>

namespace vendora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const QString kSent = u"Su Pedido se ha enviado correctamente"_s;

// Holds the number of the order under test, which the file name and the failure checks depend on.
class SendOrderTest : public BackOfficeTest {
protected:
    void SetUp() override
    {
        logIn(sample::kPlain.code);
        add(sample::kOil, 3);
        add(sample::kSalt, 1);
        // Leaves the salt in the cart with quantity 0. It has to follow the salt directly, as it
        // changes the last line.
        ASSERT_EQ(changeLine(myapp(), myapp().dbLineas.back().idlinea, {.Cantidad = 0}),
                  CartResult::Done);
        add(sample::kWine, 1);
        // Kept here because the app's own number may move on once the order is sent.
        number = myapp().num_Pedido;
        // Reads off the transfers made so far, so that a test sees only its own.
        newTransfers();
        // The busy box is up before each send, so a test can tell that the send took it down.
        app.ui.showBusy();
    }

    void add(const sample::Article& article, double quantity)
    {
        ASSERT_EQ(InsertemLinia(myapp(), {.num_producto = article.code, .Cantidad = quantity}),
                  CartResult::Done);
    }

    // Follows `number`, so a test that begins another order has to update that first.
    QString fileName() const { return u"brelvanta_%1_1001.dll"_s.arg(number); }

    /// Runs the uploaded script, line by line, in a database that stands for the back office's.
    QStringList inBackOffice(std::string_view query)
    {
        TestApp server;
        // Adds columns to the app's own tables before the script runs, so that statements naming
        // them are accepted.
        server.sql("ALTER TABLE capventa ADD Import; ALTER TABLE capventa ADD campolibre9;"
                   "ALTER TABLE linventa ADD Cantidad_Pendiente;"
                   "ALTER TABLE linventa ADD Cantidad_Albaranada;"
                   "ALTER TABLE linventa ADD Cantidad_Facturada;");
        // Each line runs as a statement by itself, so one broken across two lines would fail here.
        for (const QByteArray& line : office.readUpload(u"docs"_s, fileName()).split('\n')) {
            server.sql(line.toStdString());
        }
        return rowsOf(server.myapp().dbConn, query);
    }

    // Checks a send that failed: one message, answered here, then no file at the office, no order
    // in the history, and the cart, its number and the screen unchanged. It looks at the sample
    // office only, so tests with a scripted server check that server's folder themselves.
    void expectNotSent(const QString& messageStart)
    {
        ASSERT_EQ(app.ui.alerts.size(), 1U);
        EXPECT_EQ(app.ui.alerts.front().message.left(messageStart.size()), messageStart);
        app.ui.answer();
        EXPECT_THAT(office.uploads(u"docs"_s), IsEmpty());
        EXPECT_THAT(rows("SELECT 1 FROM capventa UNION SELECT 1 FROM linventa"), IsEmpty());
        // The line with quantity 0 counts too, hence three rows.
        EXPECT_EQ(rows("SELECT 1 FROM LinVentaTemp").size(), 3);
        EXPECT_EQ(myapp().num_Pedido, number);
        EXPECT_TRUE(app.ui.navigations.empty());
        EXPECT_FALSE(app.ui.busy);
    }

    QString number;
};

TEST_F(SendOrderTest, TheBackOfficeGetsTheCartsFiguresOnceAndTheCartIsEmptied)
{
    // Would end the statement and start another if it were not escaped; it has to arrive as plain
    // text, with the line end turned into a space.
    myapp().dbCabecera.observacions = u"x');\r\nDROP TABLE linventa; --"_s;
    myapp().stockRevisado = true;

    // Three requests through two entry points must lead to a single upload.
    validacioUsuari(myapp());
    validacioUsuari(myapp());
    enviarPedido(myapp());

    // The file goes up under a hidden name and is renamed when complete, so nobody finds half an
    // order under the final name.
    EXPECT_THAT(newTransfers(), ElementsAre(u"STOR docs/."_s + fileName() + u".part"_s,
                                            u"RNTO docs/"_s + fileName()));
    // The cart gives 3 × 10 + 1 × 5 = 35, and 35 + 4.05 of tax = 39.05.
    EXPECT_THAT(inBackOffice("SELECT codic_client, nom_comercial, fecha_envio, total, total_iva, "
                             "Importe_total, facturat, observacions FROM capventa"),
                ElementsAre("1001|Restaurante El Olivo|20260305|35|4.05|39.05|0|"
                            "x'); DROP TABLE linventa; --"));
    // The line with quantity 0 is left out and the others are numbered without a gap.
    EXPECT_THAT(inBackOffice("SELECT Lin_pedido, num_producto, Cantidad, Importe FROM linventa"),
                ElementsAre("1|ACE001|3|30", "2|VIN001|1|5"));

    // The device's own history gets the same order and figures.
    EXPECT_THAT(rows("SELECT num_pedido, serie, fecha, Importe_total FROM capventa"),
                ElementsAre(number + u"|1001|20260305|39.05"_s));
    EXPECT_THAT(rows("SELECT Lin_pedido, num_producto, Precio_unitario FROM linventa"),
                ElementsAre("1|ACE001|10", "2|VIN001|5"));
    EXPECT_THAT(rows("SELECT VENTASN FROM USER_SESSIONS"), ElementsAre("1"));
    EXPECT_EQ(myapp().Habituales.count(sample::kOil.code), 1);
    EXPECT_EQ(myapp().Habituales.count(sample::kWine.code), 1);
    EXPECT_EQ(myapp().dbHistorico.front().num_pedido, number);

    EXPECT_THAT(rows("SELECT 1 FROM LinVentaTemp"), IsEmpty());
    // The local copy of the script is removed once it has been sent.
    EXPECT_TRUE(QDir(myapp().dataPath(u"Docs"_s)).isEmpty());
    EXPECT_THAT(app.ui.alertMessages(), ElementsAre(kSent));
    EXPECT_EQ(app.ui.screen, "menu");
    EXPECT_FALSE(app.ui.busy || myapp().stockRevisado);
}

TEST_F(SendOrderTest, APaidOrderSurvivesAFailedUploadAndAKillAndTheNextOneIsNewAndUnpaid)
{
    // The amount is the cart's total, 39.05.
    ASSERT_TRUE(markOrderPaid(myapp(), u"39.05"_s));
    office.refuseUploads();
    enviarPedido(myapp());
    // A paid order has its own failure message.
    expectNotSent(u"Su pedido está pagado"_s);

    // What a kill during the upload leaves behind.
    recordOrder(myapp(), app.device.time.now());
    // At this point the order is in the history and still in the cart, and the restart has to cope
    // with both.
    app.restart();
    office.refuseUploads(false);
    logIn(sample::kPlain.code);
    enviarPedido(myapp());

    // The payment mark was set before the restart and must still reach the back office.
    EXPECT_THAT(inBackOffice("SELECT facturat FROM capventa"), ElementsAre("1"));
    // Two lines, not four: sending again replaces what had already been recorded.
    EXPECT_THAT(rows("SELECT facturat, (SELECT count(*) FROM linventa) FROM capventa"),
                ElementsAre("1|2"));

    // Puts the clock back to the second in which the first order was numbered. The next order must
    // still get a number of its own, or the two would share a file name.
    app.device.time.setNow(QDateTime::fromString(number, u"yyyyMMddHHmmss"));
    add(sample::kOil, 3);
    add(sample::kWine, 1);
    enviarPedido(myapp());

    EXPECT_EQ(office.uploads(u"docs"_s).size(), 2);
    // The mark belongs to the first order alone; the next one starts unpaid.
    EXPECT_THAT(rows("SELECT facturat FROM capventa ORDER BY num_pedido"), ElementsAre("1", "0"));
}

TEST_F(SendOrderTest, AnUnconfirmedUploadHoldsTheOrderAndTheNextSendRepeatsIt)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(myapp().settings.FtpFolder + u"docs"_s));
    ScriptedFtpServer server(folder.path());
    // Directs the app's transfers to the scripted server instead of the sample office.
    server.configure(myapp().settings);
    const QString uploaded = folder.filePath(myapp().settings.FtpFolder + u"docs/"_s + fileName());

    // Nothing left the device: the order stays as editable as it was.
    server.setQuirks({{FtpStep::Pasv, FtpQuirk::Kind::Cut}});
    // The connection is cut before a data channel is open, so nothing can have arrived and no hold
    // is needed.
    enviarPedido(myapp());
    expectNotSent(u"Por problemas técnicos"_s);
    EXPECT_EQ(orderHold(myapp()), OrderHold::None);

    // Stored and renamed, but never confirmed.
    server.setQuirks({{FtpStep::RenameTo, FtpQuirk::Kind::Cut}});
    // The file already has its final name when the reply is lost. The device cannot know this, so
    // it must assume that the order may have arrived.
    enviarPedido(myapp());
    expectNotSent(u"No se ha recibido la confirmación"_s);
    const QByteArray first = readFile(uploaded).value_or("");
    ASSERT_FALSE(first.isEmpty());

    // An hour passes so that a script built afresh could carry another time; the comparison below
    // requires the first bytes.
    app.device.time.advance(1h);
    app.restart();
    logIn(sample::kPlain.code);
    myapp().settings.FtpHost = u"localhost"_s;
    server.configure(myapp().settings);
    EXPECT_EQ(orderHold(myapp()), OrderHold::AwaitingConfirmation);
    // The content is fixed while the order may already be at the back office: a change would leave
    // two versions of one order.
    EXPECT_EQ(changeLine(myapp(), myapp().dbLineas[0].idlinea, {.Cantidad = 9}), CartResult::Final);
    // The server had not renamed it after all.
    ASSERT_TRUE(QFile::rename(
        uploaded, QFileInfo(uploaded).dir().filePath(u"."_s + fileName() + u".part"_s)));

    server.setQuirks({});
    enviarPedido(myapp());
    // The repeated send ends with the very bytes of the first.
    EXPECT_EQ(readFile(uploaded), first);
    EXPECT_THAT(app.ui.alertMessages(), Contains(kSent));
    EXPECT_TRUE(myapp().dbLineas.empty());
    EXPECT_THAT(rows("SELECT num_pedido FROM capventa"), ElementsAre(number));
    EXPECT_EQ(orderHold(myapp()), OrderHold::None);
}

/// The reply to the rename is lost after the file has taken its name, and the back office collects
/// it before the order is sent again.
TEST_F(SendOrderTest, AnOrderWhoseRenameReplyWasLostArrivesOnce)
{
    // An unpaid order is sent again by the customer, a paid one by the session's start; both must
    // arrive once.
    for (const bool paid : {false, true}) {
        SCOPED_TRACE(paid);
        const QTemporaryDir folder;
        const QString docs = folder.filePath(myapp().settings.FtpFolder + u"docs"_s);
        ASSERT_TRUE(QDir().mkpath(docs));
        ScriptedFtpServer server(folder.path());
        server.configure(myapp().settings);
        if (paid) {
            ASSERT_TRUE(keepPaidOrder(myapp(), u"39.05"_s));
        }
        server.setQuirks({{FtpStep::RenameTo, FtpQuirk::Kind::Cut}});
        enviarPedido(myapp());
        app.ui.answer();
        // Plays the back office collecting the file. Its absence must not be taken for an order
        // that never arrived.
        ASSERT_TRUE(QFile::remove(docs + u'/' + fileName())) << "the back office found nothing";

        app.restart();
        logIn(sample::kPlain.code);
        server.configure(myapp().settings);
        server.setQuirks({});
        if (paid) {
            // As the session's start does.
            restoreHeldOrder(myapp());
            resendOrders(myapp());
        } else {
            enviarPedido(myapp());
            EXPECT_THAT(app.ui.alertMessages(), Contains(kSent));
        }

        // Counts the uploads of both sessions, as the server lives through the restart: the retry
        // sent no data again.
        EXPECT_EQ(server.commands().filter(u"stor"_s).size(), 1);
        // Hidden files are listed as well, because the partial name begins with a dot.
        EXPECT_THAT(QDir(docs).entryList(QDir::Files | QDir::Hidden), IsEmpty());
        EXPECT_TRUE(myapp().dbLineas.empty());
        EXPECT_EQ(orderHold(myapp()), OrderHold::None);
        EXPECT_THAT(rows("SELECT num_pedido FROM capventa"), ElementsAre(number));

        // The next order.
        myapp().dbConn.execute("DELETE FROM capventa");
        // A later time and a new cart give the second round an order of its own.
        app.device.time.advance(1h);
        add(sample::kOil, 3);
        add(sample::kSalt, 1);
        number = myapp().num_Pedido;
    }
}

/// A server may refuse an upload after it has taken its data, or keep a part of it.
TEST_F(SendOrderTest, AnyFailureOnceTheDataHaveLeftHoldsTheOrderAndNoNameHoldsAPart)
{
    const QTemporaryDir folder;
    const QString docs = folder.filePath(myapp().settings.FtpFolder + u"docs"_s);
    ASSERT_TRUE(QDir().mkpath(docs));
    ScriptedFtpServer server(folder.path());
    server.configure(myapp().settings);
    const QString uploaded = docs + u'/' + fileName();
    std::optional<QByteArray> first;
    // Temporary (4xx) and permanent (5xx) refusals are treated alike: after the data have gone,
    // neither proves that nothing was kept.
    for (const char* reply : {"426 Connection closed; transfer aborted.", "451 Failure writing.",
                              "452 Insufficient storage space.", "552 Exceeded storage."}) {
        SCOPED_TRACE(reply);
        server.setQuirks(
            {{FtpStep::Completion, FtpQuirk::Kind::Reply, QByteArray(reply) + "\r\n"}});
        enviarPedido(myapp());
        expectNotSent(u"No se ha recibido la confirmación"_s);
        EXPECT_EQ(orderHold(myapp()), OrderHold::AwaitingConfirmation);
        EXPECT_EQ(changeLine(myapp(), myapp().dbLineas[0].idlinea, {.Cantidad = 9}),
                  CartResult::Final);
        // Without a confirmed transfer there is no rename, so the final name never shows a partial
        // order.
        EXPECT_FALSE(QFile::exists(uploaded));
        const std::optional<QByteArray> part = readFile(docs + u"/."_s + fileName() + u".part"_s);
        ASSERT_TRUE(part);
        // In the first round the part is compared with itself, as there is no earlier one; each
        // later round is compared with the one before.
        EXPECT_EQ(part, first.value_or(*part)) << "another content went out";
        first = part;
    }
    server.setQuirks({});
    enviarPedido(myapp());
    EXPECT_THAT(app.ui.alertMessages(), Contains(kSent));
    EXPECT_EQ(readFile(uploaded), first);
    // Nothing is left under the partial name after the successful send.
    EXPECT_EQ(QDir(docs).entryList(QDir::Files | QDir::Hidden), QStringList{fileName()});
}

/// A card attempt whose outcome never came, then an upload that may have arrived: the order is held
/// naming that attempt, and goes again as those very bytes; the record of the attempt stays till
/// then.
TEST_F(SendOrderTest, AHeldOrderNamesTheCardAttemptInDoubtUntilItHasArrived)
{
    const QTemporaryDir folder;
    const QString docs = folder.filePath(myapp().settings.FtpFolder + u"docs"_s);
    ASSERT_TRUE(QDir().mkpath(docs));
    ScriptedFtpServer server(folder.path());
    server.configure(myapp().settings);
    // Records a card attempt for the cart's total without any outcome.
    ASSERT_TRUE(prepareOrderPayment(myapp(), u"39.05"_s, u"REF_1"_s));
    const std::vector<CardAttempt> inDoubt{{.reference = u"REF_1"_s, .amount = u"39.05"_s}};

    server.setQuirks({{FtpStep::Completion, FtpQuirk::Kind::Reply, "451 Failure writing.\r\n"}});
    enviarPedido(myapp());
    expectNotSent(u"No se ha recibido la confirmación"_s);
    const QByteArray part = readFile(docs + u"/."_s + fileName() + u".part"_s).value_or("");
    // The script itself tells the back office that the card may have been charged, with the
    // reference and the amount.
    EXPECT_TRUE(part.contains(",'[Pago con tarjeta sin confirmar, puede haberse cobrado: ref. "
                              "REF_1, 39.05 €]',"));
    // The attempt can still be looked up by the order's file name while the order is held.
    EXPECT_EQ(orderAttemptsInDoubt(myapp(), fileName()), inDoubt);

    server.setQuirks({});
    enviarPedido(myapp());
    EXPECT_THAT(app.ui.alertMessages(), Contains(kSent));
    // The same bytes go again, so the note is neither dropped nor repeated.
    EXPECT_EQ(readFile(docs + u'/' + fileName()), part);
    // The record may go only now, when the back office has the note.
    EXPECT_THAT(orderAttemptsInDoubt(myapp(), fileName()), IsEmpty());
}

TEST_F(SendOrderTest, AnUnconfirmedOrderCanOnlyBeDiscardedWhole)
{
    const QTemporaryDir folder;
    ScriptedFtpServer server(folder.path());
    ASSERT_TRUE(QDir(folder.path()).mkpath(myapp().settings.FtpFolder + u"docs"_s));
    server.configure(myapp().settings);
    server.setQuirks({{FtpStep::Completion, FtpQuirk::Kind::Cut}});
    enviarPedido(myapp());
    app.ui.answer();
    // Emptying the cart is an edit and is refused while the order is held; discarding is a
    // separate call that drops the lines and the hold together.
    EXPECT_EQ(emptyCart(myapp()), CartResult::Final);
    EXPECT_EQ(discardUnconfirmedOrder(myapp()), CartResult::Done);
    EXPECT_TRUE(myapp().dbLineas.empty());
    EXPECT_EQ(orderHold(myapp()), OrderHold::None);
    server.setQuirks({});
    resendOrders(myapp());
    // The one upload is the first attempt: after the discard nothing is left to send again.
    EXPECT_EQ(server.commands().filter(u"stor"_s).size(), 1);
}

/// Codes that the back office wrote as other than clean text, each beside an article whose code
/// looks alike: each line names its article by the very value, on one line of the script. A NULL
/// code matches no row, not even the empty code's: no line can name it.
TEST_F(SendOrderTest, EachLineNamesItsArticleByTheValueOfItsCode)
{
    struct Case {
        std::string code;      ///< as SQL writes it
        std::string neighbour; ///< another article's
        QString sent; ///< the line's code in hexadecimal, its type and its amount; none for no line
    };
    // Each neighbour is what its code might turn into if it were decoded or cleaned carelessly,
    // such as 'CAF?' for the bytes 434146C9. The article costs 10 and the neighbour 99, so a
    // mix-up shows in the amount too.
    const std::vector<Case> cases{
        {"CAST(X'434146C9' AS TEXT)", "'CAF?'", u"434146C9|text|10"_s},
        {"CAST(X'4E0058' AS TEXT)", "'N X'", u"4E0058|text|10"_s},
        {"X'3F4231'", "'?B1'", u"3F4231|blob|10"_s},
        {"CAST(X'410D0A42' AS TEXT)", "'A  B'", u"410D0A42|text|10"_s},
        {"'C''A'", "'C''''A'", u"432741|text|10"_s},
        {"NULL", "''", {}},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        // Name and price travel in one string and are cut apart at the comma below: "'case 0', 10"
        // gives 'case 0' and 10.
        const std::vector<std::pair<std::string, std::string>> articles{
            {cases[index].code, "'case " + std::to_string(index) + "', 10"},
            {cases[index].neighbour, "'neighbour', 99"}};
        for (const auto& [code, named] : articles) {
            const std::string name = named.substr(0, named.find(','));
            const std::string price = named.substr(named.find(',') + 1);
            // Each a copy of the oil, at its own price.
            app.sql("CREATE TEMP TABLE copied AS SELECT * FROM articles"
                    " WHERE codic_article = 'ACE001';"
                    "UPDATE copied SET id = NULL, codic_article = " +
                    code + ", desc_article = " + name + ", tarifa1 = " + price +
                    "; INSERT INTO articles SELECT * FROM copied; DROP TABLE copied;"
                    "CREATE TEMP TABLE copied AS SELECT * FROM tarixprodu"
                    " WHERE codic_article = 'ACE001';"
                    "UPDATE copied SET id = NULL, codic_article = " +
                    code + ", preu = " + price +
                    "; INSERT INTO tarixprodu SELECT * FROM copied; DROP TABLE copied;");
        }
    }
    // The rows were added behind the app's back, so its list of articles has to be read again.
    ReadArticles(myapp());
    // Sends the cart from SetUp first, so that each case begins with an empty one.
    enviarPedido(myapp());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].code);
        // Looks the article up by description, because the code is the very thing under test.
        const auto article = std::ranges::find_if(myapp().dbArticles, [&](const auto& article) {
            return article.desc_article == u"case %1"_s.arg(index);
        });
        ASSERT_NE(article, myapp().dbArticles.end());
        // Moves the clock on so that each order gets another number and file name.
        app.device.time.advance(1min);
        app.ui.alerts.clear();
        const CartResult added =
            InsertemLinia(myapp(), {.num_producto = article->codic_article, .Cantidad = 1});
        // The NULL code has no expected line: adding it is refused and no order begins.
        if (cases[index].sent.isEmpty()) {
            EXPECT_EQ(added, CartResult::Refused);
            EXPECT_TRUE(myapp().dbLineas.empty());
            continue;
        }
        ASSERT_EQ(added, CartResult::Done);
        number = myapp().num_Pedido;
        enviarPedido(myapp());
        EXPECT_THAT(app.ui.alertMessages(), ElementsAre(kSent));
        // One line for the order and one for its article. The code 410D0A42 contains a line end of
        // its own, which would add a third if written raw.
        EXPECT_EQ(office.readUpload(u"docs"_s, fileName()).count('\n'), 2);
        // Compares bytes and type, as a blob and a text can hold the same bytes and still differ
        // in SQLite.
        EXPECT_THAT(inBackOffice("SELECT hex(num_producto), typeof(num_producto), Importe"
                                 " FROM linventa"),
                    ElementsAre(cases[index].sent));
    }
}

TEST_F(SendOrderTest, AScriptThatCannotBeWrittenIsNotUploaded)
{
    // A folder with the script's name stands in its place, so the file cannot be created.
    ASSERT_TRUE(QDir().mkpath(myapp().dataPath(u"Docs/"_s + fileName())));

    enviarPedido(myapp());

    expectNotSent(u"Por problemas técnicos"_s);
    // Not even a connection's worth of transfer is made for a script that does not exist.
    EXPECT_THAT(newTransfers(), IsEmpty());
}

TEST_F(SendOrderTest, ARememberedLoginMustStillMatchItsUserFile)
{
    // One secret has no likeness to a digest, the other has the 64 characters of a SHA-256 in
    // hexadecimal but the wrong value; both have to be refused.
    for (const QString& secret : {u"outdated"_s, QString(64, u'a')}) {
        SetRememberedLogin(myapp(), {sample::kPlain.code, secret});
        validacioUsuari(myapp());
        expectNotSent(u"Usuario incorrecto."_s);
        // A refusal keeps the remembered login; it is not forgotten behind the customer's back.
        EXPECT_TRUE(hasRememberedLogin(myapp()));
    }
    // Over both rounds each of the two user files is fetched once, and no order goes up.
    EXPECT_THAT(newTransfers(), ElementsAre("RETR users/1001/1001.dll", "RETR users/1001/1001.kv"));

    // With the right password restored, only the missing connection can stop the send.
    SetRememberedLogin(myapp(), {sample::kPlain.code, sample::kPlain.password});
    office.stop();
    validacioUsuari(myapp());
    expectNotSent(u"La aplicación requiere conexión a internet."_s);

    office.start();
    // Counted just before the send, since earlier steps may have probed as well.
    const qsizetype probes = office.httpRequests().filter(u"/ping"_s).size();
    validacioUsuari(myapp());
    EXPECT_THAT(app.ui.alertMessages(), Contains(kSent));
    EXPECT_EQ(office.httpRequests().filter(u"/ping"_s).size(), probes + 1)
        << "one connectivity probe for the check and the send together";
}

} // namespace
} // namespace vendora

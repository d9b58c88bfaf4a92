/*
 * Damages good inputs at random and checks that a rule holds whatever comes out, such as that no
 * file is written outside a folder. Each test gives `fuzz` its seeds and a function that consumes
 * one input and states what must hold. The app and the scratch folder last for the whole test, so
 * a round meets what earlier rounds left unless its function resets it.
 */
#include "backoffice/ftp/ftp2.h"
#include "backoffice/ftp/ftp_connection.h"
#include "backoffice/link/query_reply.h"
#include "backoffice/sync/archives.h"
#include "backoffice/sync/download_plan.h"
#include "backoffice/sync/sql_lines.h"
#include "catalogue/media/manifest.h"
#include "ordering/payment/gateway.h"
#include "platform/archive/zip.h"
#include "platform/files/files.h"
#include "support/scripted_ftp_server.h"
#include "support/test_app.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>

namespace vendora {
namespace {

/// Feeds damaged copies of good inputs to what the app parses from outside. A run takes a fixed
/// number of them; with $VENDORA_FUZZ_SECONDS it goes on for that long with new ones.
class FuzzTest : public testing::Test {
protected:
    void SetUp() override { QLoggingCategory::setFilterRules("vendora=false"); }
    void TearDown() override { QLoggingCategory::setFilterRules({}); }

    void fuzz(const QByteArrayList& seeds, const std::function<void(const QByteArray&)>& consume)
    {
        constexpr int kLeastRounds = 150;
        // An unset variable gives 0: the deadline has expired at once, so 150 rounds run from seed
        // 1, with the same inputs each time. With 60, new inputs follow for a minute, and for 150
        // rounds at least.
        const int seconds = qEnvironmentVariableIntValue("VENDORA_FUZZ_SECONDS");
        const QDeadlineTimer deadline{std::chrono::seconds(seconds)};
        m_random.seed(seconds == 0 ? 1 : QRandomGenerator::global()->generate());
        int round = 0;
        for (; (round < kLeastRounds || !deadline.hasExpired()) && !HasFailure(); ++round) {
            QByteArray input = seeds[below(seeds.size())];
            for (qsizetype changes = 1 + below(4); changes > 0; --changes) {
                mutate(input);
            }
            // Percent encoding makes control and non-ASCII bytes visible in a failure's message,
            // so the input can be rebuilt from it.
            SCOPED_TRACE(input.toPercentEncoding(" ").toStdString());
            consume(input);
        }
        RecordProperty("rounds", round);
    }

    MyApp& myapp() { return app.myapp(); }

    TestApp app;
    QTemporaryDir scratch;

private:
    // Gives 0 to `bound` - 1, and 0 for a bound of 0, so an empty input needs no case of its own.
    qsizetype below(qsizetype bound) { return m_random.bounded(std::max<qint64>(bound, 1)); }

    void mutate(QByteArray& input)
    {
        // These are pieces that parsers trip over: path steps, line ends, separators, numbers out
        // of range and bytes that are not UTF-8 by themselves.
        static const QByteArrayList kTokens = QByteArray("../|/|\\|\r\n|\n|;|#|@@|'|*|-|,|%00|&p=1|"
                                                         "1e999|nan|99999999999999999999|\xff|\xc3")
                                                  .split('|');
        const qsizetype at = below(input.size() + 1);
        switch (below(5)) {
        case 0:
            input.replace(at, 1, QByteArray(1, static_cast<char>(below(256))));
            break;
        case 1:
            input.remove(at, 1 + below(8));
            break;
        case 2:
            input.insert(at, kTokens[below(kTokens.size())]);
            break;
        case 3:
            // Repeats a stretch of up to 39 bytes up to 50 times, so one change adds at most 1950
            // bytes.
            input.insert(at, input.mid(below(input.size()), below(40)).repeated(1 + below(50)));
            break;
        default:
            // Cuts off less than a quarter: 0 to 24 bytes of 100.
            input.truncate(input.size() - below(input.size() / 4));
        }
    }

    QRandomGenerator m_random;
};

TEST_F(FuzzTest, AnFtpDownloadThatSucceedsIsWholeWhateverTheReplies)
{
    // A damaged passive reply could send the client to any address, so it is only parsed, below.
    const std::array steps{FtpStep::Greeting, FtpStep::User,       FtpStep::Pass, FtpStep::Opts,
                           FtpStep::Type,     FtpStep::Completion, FtpStep::Quit};
    ASSERT_TRUE(writeFile(scratch.filePath("file"), "content"));
    ScriptedFtpServer server(scratch.path());
    server.configure(myapp().settings);
    FtpConnection connection = newConnection(myapp());
    connection.server.timeout = 50ms;

    size_t turn = 0;
    fuzz({"220-Hola\r\n a todos\r\n220 Listo\r\n", "331 Clave\r\n", "200 OK\r\n",
          "120 Espere\r\n226 Hecho\r\n"},
         [&](const QByteArray& reply) {
             // `turn` walks through the seven steps, so a full run of 150 rounds damages each at
             // least 21 times.
             server.setQuirks({{steps[turn++ % steps.size()], FtpQuirk::Kind::Reply, reply}});
             // A bad reply may make the download fail, but not report success with other content.
             if (connection.download("file", myapp().dataPath("copy")).ok) {
                 EXPECT_EQ(readFile(myapp().dataPath("copy")), "content");
             }
         });
}

TEST_F(FuzzTest, APassiveReplyGivesAValidPortOrNone)
{
    fuzz({"227 Entering Passive Mode (192,168,1,20,195,80)."}, [](const QByteArray& reply) {
        // The last two numbers make the port: 195 * 256 + 80 = 50000. The cast alters a value
        // outside 0 to 65535, so such a port would fail the comparison.
        if (const auto endpoint = ftp2::passiveEndpoint(QString::fromUtf8(reply), "server")) {
            EXPECT_EQ(endpoint->port, static_cast<quint16>(endpoint->port));
        }
    });
}

TEST_F(FuzzTest, NoStampListKeepsTheFirstSyncFromBeingDue)
{
    const ScriptedFtpServer server(scratch.path());
    server.configure(myapp().settings);
    myapp().settings.FtpFolder.clear();
    myapp().usuario = "1001";
    QDir(scratch.path()).mkpath("users/1001");

    fuzz({"1767225600\r\n1767225601\n1767225602\n\n1767225604\n"}, [&](const QByteArray& list) {
        ASSERT_TRUE(writeFile(scratch.filePath("users/1001/fileinfo.dll"), list));
        EXPECT_TRUE(planDownloads(myapp()));
        EXPECT_TRUE(myapp().downloads.downSincro);
    });
}

TEST_F(FuzzTest, AnArchiveIsExtractedInsideItsFolderOrNotAtAll)
{
    QProcess python;
    // The archive has a deflated entry in nested folders and a stored one. `ZipInfo` gives both a
    // constant date, so the seed does not change with the clock.
    python.start("/usr/bin/python3", {"-c", R"(
import io, sys, zipfile
content = io.BytesIO()
with zipfile.ZipFile(content, 'w') as archive:
    archive.writestr(zipfile.ZipInfo('aa/bb/uno.jpg'), 'uno' * 30, zipfile.ZIP_DEFLATED)
    archive.writestr(zipfile.ZipInfo('dos.jpg'), 'dos')
sys.stdout.buffer.write(content.getvalue()))"});
    ASSERT_TRUE(python.waitForFinished());
    const QString archive = myapp().dataPath("archive.zip");
    QDir target(scratch.filePath("target"));

    fuzz({python.readAllStandardOutput()}, [&](const QByteArray& content) {
        // Emptied each round, or files from an earlier archive would make a refused one look
        // partly extracted.
        ASSERT_TRUE(target.removeRecursively() && target.mkpath(target.path()));
        ASSERT_TRUE(writeFile(archive, content));
        std::optional<Extraction> outcome;
        extractZip(archive, target.path(), &myapp().lifetime,
                   [&](const Extraction& extraction) { outcome = extraction; });
        ASSERT_TRUE(app.waitUntil([&] { return outcome.has_value(); }));

        EXPECT_TRUE(outcome->ok() || target.isEmpty());
        // The one entry is `target`; a second would be a file that left it through a name like
        // "../dos.jpg".
        EXPECT_EQ(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
                  1);
        DecryptFile(myapp(), archive);
    });
}

TEST_F(FuzzTest, SqlLinesLeaveASoundDatabaseAndNoOtherFile)
{
    // The path lies in the scratch folder, which is otherwise empty, so a `VACUUM INTO` that got
    // through would show there.
    const QByteArray elsewhere = scratch.filePath("other").toUtf8();
    fuzz({"DELETE * FROM MARCAS WHERE codic='1'\r\nDELETE MARCAS\n"
          "INSERT INTO MARCAS (codic, descripcio) VALUES (2*3, 'DELETE *')\r\nCOMMIT\n",
          "ATTACH '" + elsewhere + "' AS other\nVACUUM INTO '" + elsewhere + "'\nBEGIN\n"},
         [&](const QByteArray& lines) {
             QDir().mkpath(syncInbox(myapp()));
             ASSERT_TRUE(writeFile(inboxPath(myapp(), kSqlLinesFile), lines));
             ImportarSincro(myapp());
             EXPECT_TRUE(QDir(scratch.path()).isEmpty());
             // Damaged lines may hold a BEGIN without its COMMIT; a new transaction that commits
             // shows that none was left open.
             EXPECT_TRUE(Transaction(myapp().dbConn).commit());
         });
    EXPECT_EQ(myapp().dbConn.value("PRAGMA integrity_check").toText(), "ok");
}

TEST_F(FuzzTest, AManifestNamesNoFileOutsideItsFolder)
{
    fuzz({"uno.jpg;1767225000\r\nficha técnica.pdf;1767225600\n../dos.jpg;\n"},
         [&](const QByteArray& manifest) {
             // `cleanPath` resolves "..", so "../dos.jpg" would end up beside the folder and fail.
             // The slash after the prefix keeps out siblings whose names start alike.
             for (const QString& name : outdatedFiles(parseManifest(manifest), scratch.path())) {
                 EXPECT_TRUE(
                     QDir::cleanPath(scratch.path() + '/' + name).startsWith(scratch.path() + '/'));
             }
         });
}

TEST_F(FuzzTest, AQueryReplyGivesAFiniteStockOrNone)
{
    fuzz({"STOCK#12,5\r\n", "x\nLote#7;Kilos#3@@Lote#8;Kilos#5"}, [](const QByteArray& body) {
        const QString answer = queryAnswer(body);
        // No stock counts as 0 and passes, so just an infinity or a NaN, as from "1e999" or "nan",
        // fails.
        EXPECT_TRUE(std::isfinite(parseStock(answer).value_or(0)));
        EXPECT_LE(parseQueryRecords(answer).size(), answer.count("@@") + 1);
    });
}

TEST_F(FuzzTest, OnlyTheGatewaysHostCanReportAPayment)
{
    fuzz({"https://tpv.example/RespuestaTPV.php?exp=1225&p=2",
          "https://otro.example/tpv.example/RespuestaTPV.php?p=1"},
         [](const QByteArray& address) {
             // Other outcomes pass unchecked. The second seed has the gateway's name in its path
             // but another host, so a search for the name in the whole address would be caught
             // here.
             if (gatewayOutcome("https://tpv.example", address) == GatewayOutcome::Paid) {
                 EXPECT_EQ(QUrl(QString(address)).host(), "tpv.example");
                 EXPECT_TRUE(QByteArray::fromPercentEncoding(address).contains("p=1"));
             }
         });
}

} // namespace
} // namespace vendora

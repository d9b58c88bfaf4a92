/*
 * Drives FtpConnection against a scripted server that can answer a chosen step wrongly, cut it,
 * fall silent or never stop, and checks the commands sent, the results, the files and what a later
 * connection remembers. A test sets the quirks, transfers, then reads the server's list of
 * commands, which grows over all sessions of the test. Test and server share one temporary folder:
 * what is written there can be downloaded, and uploads land there. The TLS tests reach the client
 * through the app's settings instead, and one test checks the reading of passive replies without a
 * server.
 */
#include "backoffice/ftp/ftp2.h"
#include "backoffice/ftp/ftp_connection.h"
#include "platform/files/files.h"
#include "support/scripted_ftp_server.h"
#include "support/test_app.h"
#include "support/test_certificate.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gmock/gmock.h>

namespace vendora {
namespace {

using enum FtpStep;
using enum FtpQuirk::Kind;

const QByteArray kContent = "0123456789";

class FtpSessionTest : public testing::Test {
protected:
    FtpSessionTest()
    {
        writeFile(folder.filePath("remote"), kContent);
        writeFile(order, kContent);
    }

    TransferResult download() const { return ftp.download("remote", local); }
    TransferResult upload() const { return ftp.upload(order, "uploaded"); }

    // The order of declaration matters: the paths and the server are built from the folder, and
    // the connection from the server's port. The folder is also destroyed last, after the server
    // that uses it.
    QTemporaryDir folder;
    QString local = folder.filePath("local");
    QString order = folder.filePath("order");
    ScriptedFtpServer server{folder.path()};
    FtpConnection ftp{{.host = "localhost", .port = server.port(), .user = "u", .password = "p"}};
};

TEST_F(FtpSessionTest, SpeaksTheAgreedDialogueAndHandlesNoEvent)
{
    QObject owner;
    // A timer of zero is due as soon as an event loop runs in this thread, so a transfer that spun
    // one while waiting would fail here. If none runs, the owner's end cancels the timer.
    QTimer::singleShot(0, &owner, [] { ADD_FAILURE() << "an event was handled"; });
    EXPECT_TRUE(download());
    server.setQuirks({{User, Reply, "230 No password needed\r\n"}});
    EXPECT_TRUE(upload());

    // The first session sends a password and asks for the size before it fetches. In the second
    // the 230 reply to user leaves out both pass and OPTS. The upload goes to a hidden partial
    // name and gets its final one by RNFR and RNTO, so a reader of the folder never sees half a
    // file under the final name.
    EXPECT_EQ(server.commands().join('|'),
              "user u|pass p|OPTS UTF8 ON|type I|SIZE remote|pasv|retr remote|quit|"
              "user u|type I|pasv|stor .uploaded.part|RNFR .uploaded.part|RNTO uploaded|quit");
    EXPECT_EQ(readFile(folder.filePath("uploaded")), kContent);
    EXPECT_FALSE(QFile::exists(folder.filePath(".uploaded.part")));
}

TEST_F(FtpSessionTest, TakesOddButValidReplies)
{
    // In the first case only "220 End" closes the greeting: a bare "220", another code and an
    // empty line inside it do not. In the second, 120 announces the real greeting. In the third, a
    // lone line feed ends a reply without text. In the last, 226 comes in place of 150 and already
    // confirms the transfer; the cut that follows shows that no second reply may be required.
    const std::vector<std::vector<FtpQuirk>> cases{
        {{Greeting, Reply, "220-Hello\r\n220\r\n221 other\r\n\r\n text\r\n220 End\r\n"}},
        {{Greeting, Reply, "120 Soon\r\n220 Now\r\n"}},
        {{Type, Reply, "200\n"}},
        {{Transfer, Reply, "226 Done already\r\n"}, {Completion, Cut}},
    };
    for (const auto& quirks : cases) {
        SCOPED_TRACE(quirks.front().bytes.constData());
        server.setQuirks(quirks);
        EXPECT_TRUE(download());
        EXPECT_EQ(readFile(local), kContent);
    }
}

TEST_F(FtpSessionTest, ARefusalFailsWithItsTextAndWithoutQuit)
{
    // The error is the server's reply without its last line end, and the lines of a longer reply
    // are joined by a plain line feed. Anything that does not begin with a three-digit code gives
    // a fixed text instead. "250 Fine" shows that a positive code is not enough: it has to be one
    // that fits the command.
    const std::vector<std::tuple<FtpStep, QByteArray, QString>> cases{
        {Greeting, "421 Busy\r\n", "421 Busy"},
        {Greeting, "SSH-2.0\r\n", "invalid server reply"},
        {Greeting, "22\r\n", "invalid server reply"},
        {User, "332 Account\r\n", "332 Account"},
        {Pass, "530-Login\r\n530 incorrect\r\n", "530-Login\n530 incorrect"},
        {Opts, "501 No\r\n", "501 No"},
        {Type, "250 Fine\r\n", "250 Fine"},
        {Pasv, "227 Nowhere\r\n", "227 Nowhere"},
        {Completion, "552 Disk full\r\n", "552 Disk full"},
    };
    for (const auto& [step, reply, error] : cases) {
        server.setQuirks({{step, Reply, reply}});
        const TransferResult result = upload();
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, error);
    }
    // The list covers all nine uploads, so one look at the end is enough.
    EXPECT_FALSE(server.commands().contains("quit"));
}

TEST_F(FtpSessionTest, ACutOrSilenceAtAnyStepFailsTheTransfer)
{
    for (const FtpStep step : kEssentialFtpSteps) {
        for (const FtpQuirk::Kind kind : {Cut, Silence}) {
            SCOPED_TRACE(testing::Message() << int(step) << ' ' << int(kind));
            server.setQuirks({{step, kind}});
            // A silence ends only by the time-out, so that is short here. A cut has to be noticed
            // by itself, and 20 s would make a client that merely waits stand out.
            ftp.server.timeout = kind == Silence ? 60ms : 20s;
            for (const TransferResult& result : {download(), upload()}) {
                EXPECT_FALSE(result);
                EXPECT_FALSE(result.error.isEmpty());
            }
        }
    }
}

// The flag tells a caller whether sending again could deliver the file twice. It depends on how
// far the upload came, not on the reply: "452 Insufficient storage space." leaves it false as the
// answer to stor and makes it true after the data.
TEST_F(FtpSessionTest, AFailedUploadSaysWhetherTheServerMayHaveStoredIt)
{
    ftp.server.timeout = 60ms;
    // Once data have left, no reply says that the server has kept none of them.
    const std::vector<std::tuple<FtpQuirk, bool>> cases{
        {{Pasv, Cut}, false},
        {{Transfer, Silence}, false},
        {{Transfer, Reply, "553 Not allowed\r\n"}, false},
        {{Transfer, Reply, "452 Insufficient storage space.\r\n"}, false},
        {{Data, Cut}, true},
        {{Completion, Reply, "426 Connection closed; transfer aborted.\r\n"}, true},
        {{Completion, Reply, "451 Failure writing to local file.\r\n"}, true},
        {{Completion, Reply, "452 Insufficient storage space.\r\n"}, true},
        {{Completion, Reply, "552 Disk full\r\n"}, true},
        {{Completion, Cut}, true},
        {{Completion, Silence}, true},
        {{RenameFrom, Reply, "550 Permission denied.\r\n"}, true},
        {{RenameFrom, Cut}, true},
        {{RenameTo, Reply, "450 Try later.\r\n"}, true},
        {{RenameTo, Cut}, true},
        {{RenameTo, Silence}, true},
    };
    for (const auto& [quirk, mayHaveArrived] : cases) {
        SCOPED_TRACE(testing::Message() << int(quirk.step) << ' ' << int(quirk.kind));
        // A server that has renamed once is held to it.
        ftp.memoryFile = folder.filePath(u"memory%1.json"_s.arg(server.sessions()));
        // The clean upload puts a granted rename into this case's memory. Without it, some
        // refusals of RNFR or RNTO would make the client fall back to the final name and succeed.
        // Its file is then removed, so whatever is found later comes from the second upload.
        server.setQuirks({});
        ASSERT_TRUE(upload());
        QFile::remove(folder.filePath("uploaded"));
        server.setQuirks({quirk});
        const TransferResult result = upload();
        EXPECT_FALSE(result);
        EXPECT_EQ(result.mayHaveArrived, mayHaveArrived);
        // The name is whole or absent; the server renames before it cuts.
        const std::optional<QByteArray> stored = readFile(folder.filePath("uploaded"));
        // The file is there even after the 450 reply to RNTO, so a failed result does not prove
        // that nothing arrived. In all other cases the final name must be absent.
        EXPECT_EQ(stored.has_value(), quirk.step == RenameTo);
        EXPECT_TRUE(!stored || *stored == kContent);
    }
}

TEST_F(FtpSessionTest, AServerThatWillNotRenameGetsTheFinalNameNowAndFromThenOn)
{
    // What the server refuses, and the state in which the refusal meets the client.
    struct Case {
        FtpQuirk refusal;
        bool renamedBefore; ///< the server had granted a rename earlier
        bool finalNameTaken;
    };
    // The first refusal is tied to names with ".part", so the second stor, under the final name,
    // gets through. The last case falls back although a rename was granted before, because the
    // final name is taken. A refused RNFR after a granted rename is no such case and fails the
    // upload, as the next test shows.
    const std::vector<Case> cases{
        {{Transfer, Reply, "553 Hidden names are not allowed.\r\n", {}, ".part"}, false, false},
        {{RenameFrom, Reply, "550 Not enough privileges.\r\n"}, false, false},
        {{RenameTo, Reply, "553 Rename failed.\r\n"}, false, false},
        {{RenameTo, Reply, "550 File exists.\r\n"}, true, true},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.refusal.bytes.constData());
        // The number of sessions grows with every upload, so each case gets a memory file that
        // does not exist yet and learns from nothing but its own uploads.
        ftp.memoryFile = folder.filePath(u"memory%1.json"_s.arg(server.sessions()));
        server.setQuirks({});
        if (given.renamedBefore) {
            ASSERT_TRUE(upload());
        }
        if (given.finalNameTaken) {
            writeFile(folder.filePath("uploaded"), "an earlier file");
        } else {
            QFile::remove(folder.filePath("uploaded"));
        }
        server.setQuirks({given.refusal});
        // Marks where this case begins in the growing list, so the check below sees only the stor
        // commands of the upload under test.
        const qsizetype before = server.commands().size();

        EXPECT_TRUE(upload());
        EXPECT_EQ(readFile(folder.filePath("uploaded")), kContent);
        EXPECT_EQ(server.commands().mid(before).filter("stor").last(), "stor uploaded");
        EXPECT_FALSE(QFile::exists(folder.filePath(".uploaded.part")));

        // So it goes from then on, after a restart too, whatever the server would do now.
        server.setQuirks({});
        writeFile(order, "another order");
        // The copy stands in for the app after a restart: it shares the path of the memory file,
        // where the choice of the final name has to be found.
        const FtpConnection restarted = ftp;
        EXPECT_TRUE(restarted.upload(order, "uploaded"));
        EXPECT_EQ(readFile(folder.filePath("uploaded")), "another order");
        // With stor directly before quit, no rename was even tried.
        EXPECT_EQ(server.commands().last(2).join('|'), "stor uploaded|quit");
        // The next case compares the stored file with kContent again.
        writeFile(order, kContent);
    }
}

TEST_F(FtpSessionTest, AServerThatHasRenamedKeepsItsPartialNamesThroughARefusal)
{
    ftp.memoryFile = folder.filePath("memory.json");
    ASSERT_TRUE(upload());
    QFile::remove(folder.filePath("uploaded"));
    // On a server without history this same reply leads to the final name. Here the memory says
    // that it can rename, so the refusal counts as passing trouble: the upload fails and nothing
    // appears under the final name.
    server.setQuirks({{RenameFrom, Reply, "550 Not enough privileges.\r\n"}});
    EXPECT_FALSE(upload());
    EXPECT_FALSE(QFile::exists(folder.filePath("uploaded")));

    server.setQuirks({});
    EXPECT_TRUE(upload());
    // One refusal must not overwrite what the memory holds, or later uploads would lose the
    // protection of the partial name.
    EXPECT_EQ(server.commands().filter("stor").last(), "stor .uploaded.part");
}

// When the reply to RNTO is lost, the client cannot know whether the file was delivered, and the
// back office may have collected it since. A partial name that is gone means that the rename took
// place, so the same content counts as delivered and the upload succeeds without a stor. If the
// partial name is still there, or the content has changed, the file is sent.
TEST_F(FtpSessionTest, AfterALostRenameReplyTheSameFileGoesAgainOnlyIfItsPartialNameIsLeft)
{
    struct Case {
        std::vector<FtpQuirk> whenAsked;
        bool renamed; ///< whether the server had renamed before the cut
        bool sameContent;
        bool sentAgain;
    };
    // Two of the cases refuse SIZE with 502, so the decision may not hang on that command.
    const std::vector<Case> cases{
        {{}, true, true, false},
        {{{Size, Reply, "502 Command not implemented.\r\n"}}, true, true, false},
        {{}, false, true, true},
        {{{Size, Reply, "502 Command not implemented.\r\n"}}, false, true, true},
        {{}, true, false, true},
    };
    const QString final = folder.filePath("uploaded");
    const QString partial = folder.filePath(".uploaded.part");
    for (const Case& given : cases) {
        SCOPED_TRACE(testing::Message() << given.renamed << given.sameContent);
        ftp.memoryFile = folder.filePath(u"memory%1.json"_s.arg(server.sessions()));
        writeFile(order, kContent);
        server.setQuirks({{RenameTo, Cut}});
        const TransferResult cut = upload();
        EXPECT_TRUE(!cut && cut.mayHaveArrived);
        // The back office collects what it finds; or the server had not renamed after all.
        if (given.renamed) {
            QFile::remove(final);
        } else {
            QFile::rename(final, partial);
        }
        if (!given.sameContent) {
            writeFile(order, "another order");
        }

        server.setQuirks(given.whenAsked);
        const qsizetype before = server.commands().size();
        const FtpConnection restarted = ftp;
        EXPECT_TRUE(restarted.upload(order, "uploaded"));
        EXPECT_EQ(server.commands().mid(before).filter("stor").size(), given.sentAgain ? 1 : 0);
        // Where nothing was sent, the final name stays absent although the upload reports success:
        // the file was collected earlier.
        EXPECT_EQ(QFile::exists(final), given.sentAgain);
        EXPECT_FALSE(QFile::exists(partial));
        // Settled: the next upload of it goes out as any other.
        server.setQuirks({});
        // The doubt holds for one retry only. Were it kept, a deliberate second upload of the same
        // content would be swallowed.
        EXPECT_TRUE(restarted.upload(order, "uploaded"));
        EXPECT_TRUE(QFile::exists(final));
        QFile::remove(final);
    }
}

TEST_F(FtpSessionTest, ADownloadShorterOrLongerThanItsStatedSizeFailsAsBroken)
{
    const QByteArray big(1'000'000, 'x');
    writeFile(folder.filePath("big"), big);
    // A stamp list whose third line a cut at its middle leaves as "17684".
    const QByteArray stamps = QByteArray("1768400000\n").repeated(5);
    // Half of 55 is 27 bytes: two lines of 11 and the first five digits of the third. The rest
    // still reads as a number, so only the count of bytes gives the break away.
    ASSERT_EQ(stamps.size(), 55);
    writeFile(folder.filePath("fileinfo.dll"), stamps);
    const FtpQuirk noSize{Size, Reply, "502 Command not implemented.\r\n"};
    struct Case {
        QString remote;
        std::vector<FtpQuirk> quirks;
        QString error;
    };
    // The stated size comes from SIZE or, where that is refused, from the brackets in the 150
    // reply. Stop ends the data halfway, yet nothing else reports an error, so the size is the
    // only evidence. Data beyond the stated size fails as well: 1000000 and the five bytes of
    // "extra" make 1000005.
    const std::vector<Case> cases{
        {"big", {{Data, Stop}}, "The transfer broke off: 500000 of 1000000 bytes arrived"},
        {"big",
         {noSize,
          {Transfer, Reply, "150 Opening BINARY mode data connection for big (1000000 bytes).\r\n"},
          {Data, Stop}},
         "The transfer broke off: 500000 of 1000000 bytes arrived"},
        {"fileinfo.dll", {{Data, Stop}}, "The transfer broke off: 27 of 55 bytes arrived"},
        {"big", {{Data, Reply, "extra"}}, "The server sent 1000005 bytes of a file of 1000000"},
        {"big",
         {{Size, Reply, "213 2000000\r\n"}},
         "The transfer broke off: 1000000 of 2000000 bytes arrived"},
        {"big", {}, {}},
        {"big", {noSize}, {}},
        // Where the server states no size, there is nothing to hold the file to.
        {"big", {noSize, {Data, Stop}}, {}},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.error.toStdString());
        server.setQuirks(given.quirks);
        const TransferResult result = ftp.download(given.remote, local);
        EXPECT_EQ(result.ok, given.error.isEmpty());
        EXPECT_EQ(result.error, given.error);
        QByteArray content;
        // The limit of 2097152 bytes lies above every size in the table, so it cannot cause any of
        // these errors.
        EXPECT_EQ(ftp.downloadContent(given.remote, 1 << 21, content).error, given.error);
    }
}

TEST_F(FtpSessionTest, ABrokenDownloadKeepsWhatArrived)
{
    writeFile(local, "an older and longer file");
    server.setQuirks({{Data, Cut}});
    EXPECT_FALSE(download());
    // The cut comes after five of the ten bytes. None of the older, longer content may follow
    // them, so the file has to be emptied before the data are written.
    EXPECT_EQ(readFile(local), "01234");
}

TEST_F(FtpSessionTest, AnEndlessReplyFailsWithoutWaitingForTheTimeOut)
{
    // These are a reply whose last line never comes, a line that never ends, and carriage returns
    // without a line feed. Data keep arriving in each, so a time-out on silence would not strike;
    // the amount read for one reply has to be bounded.
    for (const QByteArray bytes : {"220-more\r\n", "220 no line end", "\r"}) {
        server.setQuirks({{Greeting, Endless, bytes.repeated(100)}});
        EXPECT_EQ(download().error, "The remote host sent too much");
    }
}

TEST_F(FtpSessionTest, ADataConnectionEndsAtItsLimitOrWhenItTrickles)
{
    struct Case {
        std::vector<FtpQuirk> quirks;
        qint64 limit;
        QString error;
    };
    // The trickle sends 100 bytes every 50 ms, so each single wait stays far below the 500 ms
    // time-out, and the transfer has to be judged by more than its pauses. The last two cases fix
    // the boundary: ten bytes pass a limit of ten and fail a limit of nine.
    const std::vector<Case> cases{
        {{{Data, Endless, QByteArray(64 * 1024, 'x')}},
         1 << 20,
         "The file is larger than 1048576 bytes"},
        {{{Data, Trickle, QByteArray(100, 'x'), {}, {}, 50ms}},
         1 << 20,
         "Network operation timed out"},
        {{}, kContent.size(), {}},
        {{}, kContent.size() - 1, "The file is larger than 9 bytes"},
    };
    ftp.server.timeout = 500ms;
    for (const Case& given : cases) {
        SCOPED_TRACE(given.error.toStdString());
        server.setQuirks(given.quirks);
        QElapsedTimer clock;
        clock.start();
        QByteArray content;
        const TransferResult result = ftp.downloadContent("remote", given.limit, content);
        EXPECT_EQ(result.error, given.error);
        // On failure the caller gets no bytes at all, unlike a download to a file, which keeps
        // what arrived.
        EXPECT_EQ(content.isEmpty(), !result);
        EXPECT_LT(clock.elapsed(), 2000);
    }
}

// The server has confirmed the file before quit is sent. Reporting a failure after that would make
// the caller send a delivered file again.
TEST_F(FtpSessionTest, AConfirmedTransferSucceedsWhateverBecomesOfQuit)
{
    ftp.server.timeout = 1s;
    for (const FtpQuirk& quirk :
         std::vector<FtpQuirk>{{Quit, Cut}, {Quit, Silence}, {Quit, Reply, "500 No\r\n"}}) {
        server.setQuirks({quirk});
        EXPECT_TRUE(upload());
    }
}

TEST_F(FtpSessionTest, AFullDiskFailsTheDownload)
{
    // On Linux this device can be opened but refuses every write for lack of space. Ten bytes may
    // sit in a buffer until the file is flushed or closed, so errors at that point must count too.
    EXPECT_FALSE(ftp.download("remote", "/dev/full"));
}

TEST_F(FtpSessionTest, ADoomedTransferNeverContactsTheServer)
{
    EXPECT_FALSE(ftp.upload(folder.filePath("missing"), "uploaded"));
    EXPECT_FALSE(ftp.download("remote", folder.filePath("missing/local")));
    // A line break inside an argument would end the command and let the rest, here "DELE remote",
    // pass as a command of its own. Names, user and password are therefore refused before a
    // connection is opened, which the count of zero sessions proves.
    for (const QChar breaker : {u'\r', u'\n', u'\0'}) {
        const QString smuggler = u"remote"_s + breaker + u"DELE remote"_s;
        EXPECT_FALSE(ftp.download(smuggler, local));
        for (QString FtpServer::*field : {&FtpServer::user, &FtpServer::password}) {
            FtpConnection tainted = ftp;
            tainted.server.*field = smuggler;
            EXPECT_FALSE(tainted.upload(order, "uploaded"));
        }
    }
    EXPECT_EQ(server.sessions(), 0);
}

TEST(FtpPassiveTest, TakesThePortAndKeepsTheControlHost)
{
    // The port is the fifth number times 256 plus the sixth: 4 * 256 + 1 = 1025 and 195 * 256 + 80
    // = 50000. The address is passed over and the given host returned. In "Mode 2" the first
    // number is no part of the address; counting from it would give 4 * 256 + 0 = 1024 instead of
    // 21. Five numbers, a number above 255 and one too long for an integer give no endpoint.
    const std::vector<std::pair<QString, std::optional<ftp2::Endpoint>>> cases{
        {"227 Entering (10,0,0,5,4,1).", ftp2::Endpoint{"host", 1025}},
        {"227 Entering (192,168,1,20,195,80)", ftp2::Endpoint{"host", 50000}},
        {"227 Mode 2: =10.192.168.4 0 21", ftp2::Endpoint{"host", 21}},
        {"227 10,0,0,5,4,1", ftp2::Endpoint{"host", 1025}},
        {"227 (0,0,0,0,4,1)", ftp2::Endpoint{"host", 1025}},
        {"227 (1,1,1,1,0,25)", ftp2::Endpoint{"host", 25}},
        {"227 (10,0,0,5,4)", std::nullopt},
        {"227 (10,0,0,5,256,1)", std::nullopt},
        {"227 (10,0,0,5,4,99999999999999999999)", std::nullopt},
    };
    for (const auto& [reply, endpoint] : cases) {
        EXPECT_EQ(ftp2::passiveEndpoint(reply, "host"), endpoint) << reply.toStdString();
    }
}

TEST_F(FtpSessionTest, TheDataGoesToTheControlHostWhateverThePassiveReplyNames)
{
    // Neither address is the control host's name. A client that followed one might still get its
    // data on the same machine, so the misdirected connections are counted as well.
    for (const QByteArray address : {"127.0.0.2", "0.0.0.0"}) {
        SCOPED_TRACE(address.constData());
        server.advertisePassiveAddress(address);
        EXPECT_TRUE(download());
        EXPECT_EQ(readFile(local), kContent);
        EXPECT_TRUE(upload());
        EXPECT_EQ(readFile(folder.filePath("uploaded")), kContent);
    }
    EXPECT_EQ(server.misdirectedConnections(), 0);
}

class FtpTlsTest : public testing::Test {
protected:
    FtpTlsTest()
    {
        writeFile(folder.filePath("remote"), kContent);
        // Comes first, so that the lines below have the last word over anything it sets.
        server.configure(settings);
        settings.FtpUser = "u";
        settings.FtpPass = "hidden";
        settings.FtpSSL = true;
        settings.FtpHostExento = "";
        settings.trustedRoots = certificate.file();
    }

    TransferResult download()
    {
        // Each call builds a new connection from the current settings, so a test changes the
        // settings before it calls this.
        return newConnection(app.myapp()).download("remote", folder.filePath("local"));
    }

    QByteArray log()
    {
        return readFile(app.myapp().platform.folders.documents + "/log.txt").value_or("");
    }

    // The reference to the settings needs the app to exist, and the server keeps company with the
    // certificate it is given by address, so both are declared ahead of their users.
    TestApp app;
    Settings& settings = app.myapp().settings;
    QTemporaryDir folder;
    TestCertificate certificate;
    ScriptedFtpServer server{folder.path(), &certificate};
};

TEST_F(FtpTlsTest, NegotiatesBeforeTheLoginAndLogsNoPassword)
{
    EXPECT_TRUE(download());

    // Only AUTH TLS goes out before the handshake. PROT C asks for an unencrypted data connection,
    // so encryption covers the commands and the login but not the files.
    EXPECT_EQ(server.commands().join('|'),
              "AUTH TLS|REST 0|OPTS UTF8 ON|PBSZ 0|PROT C|user u|"
              "pass hidden|OPTS UTF8 ON|type I|SIZE remote|pasv|retr remote|"
              "quit");
    EXPECT_THAT(log().toStdString(),
                testing::ContainsRegex("ftp get remote.*220 Ready.*234 Go ahead.*wrap ok .*"
                                       "dohandshake ok .*ftp login u"));
    EXPECT_FALSE(log().contains("hidden"));
}

TEST_F(FtpTlsTest, TheExemptHostGetsNeitherTlsNorALogLine)
{
    // FtpSSL stays true, so it is the equal host name alone that turns off both TLS and the log.
    settings.FtpHostExento = settings.FtpHost;
    EXPECT_TRUE(download());
    EXPECT_FALSE(server.commands().contains("AUTH TLS"));
    EXPECT_FALSE(log().contains("ftp "));
}

TEST_F(FtpTlsTest, AServerThatCannotProveItsNameLearnsNothing)
{
    const TestCertificate stranger;
    // Three attempts fail for want of a fitting root. The fourth has the right root but calls the
    // server by an address instead of the name it is certified for. Each gets as far as AUTH TLS,
    // hence four of these and not one user or password.
    for (const QString& roots : {stranger.file(), QString(), folder.filePath("missing.pem")}) {
        settings.trustedRoots = roots;
        EXPECT_FALSE(download());
    }
    settings.trustedRoots = certificate.file();
    settings.FtpHost = "127.0.0.1";
    EXPECT_FALSE(download());

    EXPECT_EQ(server.commands(), QStringList(4, "AUTH TLS"));
    EXPECT_EQ(log().count("conn:dohandshake: failed with: "), 4);
}

TEST_F(FtpTlsTest, AServerWithoutTlsIsNotSpokenToInTheClear)
{
    const ScriptedFtpServer plain(folder.path());
    settings.FtpPort = plain.port();
    FtpConnection ftp = newConnection(app.myapp());
    ftp.server.timeout = 300ms;

    EXPECT_FALSE(ftp.download("remote", folder.filePath("local")));
    // The download could fail for many reasons; what counts is that the user name was not sent
    // unencrypted.
    EXPECT_FALSE(plain.commands().contains("user u"));
}

TEST_F(FtpTlsTest, RepliesPlantedBeforeTheHandshakeAreNotRead)
{
    server.setQuirks(
        {{AuthTls, Reply, "234 Go ahead\r\n" + QByteArray("530 Planted\r\n").repeated(9)}});
    EXPECT_TRUE(download());
}

} // namespace
} // namespace vendora

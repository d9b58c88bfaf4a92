/*
 * Runs HttpClient against scripted local servers and checks both the reported outcome and what is
 * left on disk. Most tests script an answer for a path, start a download into the fixture's file,
 * run the event loop until the callback sets an outcome, then look at the file. A body accepted as
 * whole ends in Saved; a broken, cut or too slow answer ends in NetworkError; an unwanted status
 * or a failed local write ends in NotSaved. The probe, answers, has no callback: it blocks and
 * returns a bool. Memory is measured in this process through Linux's /proc.
 */
#include "platform/files/files.h"
#include "platform/literals.h"
#include "platform/net/http_client.h"
#include "support/scripted_http_server.h"
#include "support/test_certificate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace vendora {
namespace {

using enum DownloadOutcome;

/// A figure of this process's memory from its status, such as "VmRSS:", in bytes.
qint64 memory(const QByteArray& figure)
{
    const QByteArray status = readFile("/proc/self/status").value_or(QByteArray());
    // The line reads like VmRSS: 2048 kB. What follows the name is trimmed and split at spaces, so
    // the first piece is 2048, and times 1024 that gives 2097152 bytes. An absent figure gives 0.
    const qsizetype at = status.indexOf(figure);
    return at < 0
               ? 0
               : status.mid(at + figure.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
}

/// Makes the peak of resident memory start again from what is resident now.
void resetPeakMemory()
{
    QFile clear("/proc/self/clear_refs");
    ASSERT_TRUE(clear.open(QIODevice::WriteOnly));
    clear.write("5");
}

// Members are destroyed in reverse order: the owner goes first, then the client, and the folder
// and server it uses go last. The file path is built from folder, so it must stay declared below
// it.
class HttpClientTest : public testing::Test {
protected:
    HttpRequest request(const QString& path) const { return {.url = QUrl(server.url(path))}; }

    // Starts a download and runs the event loop until it reports, or for at most 20 seconds, after
    // which the result is empty and equals no DownloadOutcome. The owner is declared after outcome
    // and so destroyed before it: a report that comes late finds its owner gone instead of writing
    // to a dead variable.
    std::optional<DownloadOutcome> download(const HttpRequest& wanted)
    {
        std::optional<DownloadOutcome> outcome;
        const auto owner = std::make_unique<QObject>();
        http.download(wanted, file, owner.get(), [&](DownloadOutcome result) { outcome = result; });
        EXPECT_FALSE(outcome) << "reported before the call returned";
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20'000));
        return outcome;
    }

    ScriptedHttpServer server;
    QTemporaryDir folder;
    QString file = folder.filePath("file");
    HttpClient http;
    QObject bounded_owner;
};

TEST_F(HttpClientTest, OnlyAWholeSuccessfulBodyReplacesTheFile)
{
    struct Case {
        const char* name;
        QByteArray answer;
        bool anyStatus;
        DownloadOutcome outcome;
        QByteArray content;
    };
    const QByteArray large(3'000'000, 'x');
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nnew\r\n";
    // acceptAnyStatus widens which statuses are saved but does not excuse a broken transfer: the
    // complete 500 page is Saved with it, while the same page short of one byte is a NetworkError.
    // The chunked body counts as whole only once the zero chunk is added. A redirect to a file URL
    // must not copy the local file, so the old content stays.
    const std::vector<Case> cases{
        {"large", httpAnswer(200, large), false, Saved, large},
        {"empty", httpAnswer(200, ""), false, Saved, ""},
        {"chunked", chunked + "0\r\n\r\n", false, Saved, "new"},
        {"redirected", httpAnswer(302, "moved", "Location: /other\r\n"), false, Saved, "other"},
        {"missing", httpAnswer(404, "page"), false, NotSaved, "old"},
        {"failing", httpAnswer(500, "page"), false, NotSaved, "old"},
        {"failing but wanted", httpAnswer(500, "page"), true, Saved, "page"},
        {"cut", httpAnswer(200, large).chopped(1), false, NetworkError, "old"},
        {"cut between chunks", chunked, false, NetworkError, "old"},
        {"cut and failing", httpAnswer(500, "page").chopped(1), true, NetworkError, "old"},
        {"unanswered", "", true, NetworkError, "old"},
        {"circular", httpAnswer(302, "", "Location: /file\r\n"), true, NetworkError, "old"},
        {"sent to a local file", httpAnswer(302, "", "Location: file:///etc/passwd\r\n"), false,
         NotSaved, "old"},
    };
    server.answer("/other", httpAnswer(200, "other"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, "old");
        server.answer("/file", c.answer);

        EXPECT_EQ(download({.url = request("/file").url, .acceptAnyStatus = c.anyStatus}),
                  c.outcome);
        EXPECT_TRUE(readFile(file) == c.content);
    }
    // Objects given to deleteLater go only when that event is delivered. Delivering it here lets
    // whatever they still hold on disk go before the listing, which must show nothing but the
    // destination.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
}

TEST_F(HttpClientTest, ABodyTooLongTooSlowOrCutOffEndsAsABrokenOne)
{
    const QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    const QByteArray lines = "DELETE FROM t\nINSERT INTO t VALUES (1)\n";
    struct Case {
        const char* name;
        std::function<void()> serve;
        HttpRequest request;
        DownloadOutcome outcome;
    };
    const QUrl url = request("/file").url;
    const std::vector<Case> cases{
        {"endless",
         [&] { server.flood("/file", head, QByteArray(64 * 1024, 'x')); },
         {.url = url, .maxBytes = 1 << 20},
         NetworkError},
        {"endless, within the client's own bound",
         [&] { server.flood("/file", head, QByteArray(64 * 1024, 'x')); },
         {.url = url},
         NetworkError},
        {"just within the bound",
         [&] { server.answer("/file", head + QByteArray(1000, 'x')); },
         {.url = url, .maxBytes = 1000},
         Saved},
        {"a byte at a time",
         [&] { server.trickle("/file", head + lines, 100ms); },
         {.url = url, .timeout = 500ms},
         NetworkError},
        {"a byte at a time, within a deadline",
         [&] { server.trickle("/file", head + lines, 20ms); },
         {.url = url, .deadline = 500ms},
         NetworkError},
        {"ended by a clean close",
         [&] { server.answer("/file", head + lines); },
         {.url = url},
         Saved},
    };
    // The second argument caps a body whose request sets no maxBytes, here at 2 MiB, and that is
    // what ends the second endless case.
    HttpClient bounded({}, 2 << 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, "old");
        c.serve();
        std::optional<DownloadOutcome> outcome;
        QElapsedTimer clock;
        clock.start();
        bounded.download(c.request, file, &bounded_owner,
                         [&](DownloadOutcome result) { outcome = result; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10'000));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_LT(clock.elapsed(), 3000);
        EXPECT_EQ(readFile(file) == "old", c.outcome != Saved);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
    }
}

TEST_F(HttpClientTest, ABodyThatMustShowItsEndIsTakenOnlyWhenItDoes)
{
    const QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    const QByteArray lines = "DELETE FROM t\nINSERT INTO t VALUES (1)\nINSERT INTO t VALUES (2)\n";
    // The first two lines, 14 and 25 bytes, make 39, so the chunk size is written as 27 in
    // hexadecimal. The cut falls on a line's end, where the content itself looks complete and only
    // the framing can tell.
    const QByteArray firstTwo = lines.first(lines.indexOf("INSERT INTO t VALUES (2)"));
    const QByteArray chunked = head + "Transfer-Encoding: chunked\r\n\r\n" +
                               QByteArray::number(firstTwo.size(), 16) + "\r\n" + firstTwo + "\r\n";
    struct Case {
        const char* name;
        QByteArray answer;
        bool mustShowItsEnd;
        DownloadOutcome outcome;
    };
    const std::vector<Case> cases{
        {"of its length", httpAnswer(200, lines), true, Saved},
        {"chunked to its last chunk", chunked + "0\r\n\r\n", true, Saved},
        {"ended by the close", head + "\r\n" + lines, false, Saved},
        {"ended by the close, for a file to run", head + "\r\n" + firstTwo, true, NetworkError},
        {"short of its length, at a line's end", httpAnswer(200, lines).chopped(25), true,
         NetworkError},
        {"chunked, cut after a chunk", chunked, true, NetworkError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, "old");
        server.answer("/file", c.answer);

        EXPECT_EQ(download({.url = request("/file").url, .mustShowItsEnd = c.mustShowItsEnd}),
                  c.outcome);
        EXPECT_EQ(readFile(file) == "old", c.outcome != Saved);
    }
}

TEST_F(HttpClientTest, OverTlsABodyWithoutALengthEndsOnlyWithTheServersNotice)
{
    const TestCertificate certificate;
    server.useTls(certificate);
    HttpClient trusting(certificate.file());
    const QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nbody\r\n";
    struct Case {
        const char* name;
        QByteArray answer;
        bool notice;
        bool mustShowItsEnd;
        DownloadOutcome outcome;
    };
    // The TLS closing notice matters only where nothing else marks the end. A full length or a
    // last chunk proves the body whole without it, while a body that runs to the close needs it.
    // With mustShowItsEnd even the notice is not enough.
    const std::vector<Case> cases{
        {"ended with the notice", head + "body", true, false, Saved},
        {"cut without the notice", head + "body", false, false, NetworkError},
        {"cut without the notice, whole by its length", httpAnswer(200, "body"), false, false,
         Saved},
        {"cut without the notice, chunked to its end", chunked + "0\r\n\r\n", false, false, Saved},
        {"cut without the notice between chunks", chunked, false, false, NetworkError},
        {"ended with the notice, for a file to run", head + "body", true, true, NetworkError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, "old");
        if (c.notice) {
            server.answer("/file", c.answer);
        } else {
            server.cut("/file", c.answer);
        }
        std::optional<DownloadOutcome> outcome;
        trusting.download({.url = request("/file").url, .mustShowItsEnd = c.mustShowItsEnd}, file,
                          &bounded_owner, [&](DownloadOutcome result) { outcome = result; });

        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10'000));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(readFile(file), c.outcome == Saved ? "body" : "old");
    }
}

TEST_F(HttpClientTest, TheRequestsHeadersGoOnlyToItsOwnOrigin)
{
    ScriptedHttpServer other;
    const auto otherOrigin = [&](const QString& host, int port) {
        return "Location: http://" + host.toUtf8() + ':' + QByteArray::number(port) + "/file\r\n";
    };
    struct Case {
        const char* name;
        QByteArray location;
        const ScriptedHttpServer& reached;
        bool carried;
    };
    const int port = QUrl(server.url()).port();
    // The second case changes the port; the third keeps the port and reaches the same server under
    // the name localhost. Both lose the headers, so host names are compared as written and not by
    // the machine they lead to.
    const std::vector<Case> cases{
        {"the same origin", "Location: /file\r\n", server, true},
        {"another port", otherOrigin(u"127.0.0.1"_s, QUrl(other.url()).port()), other, false},
        {"another host name", otherOrigin(u"localhost"_s, port), server, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer("/start", httpAnswer(302, "", c.location));
        server.answer("/file", httpAnswer(200, "body"));
        other.answer("/file", httpAnswer(200, "body"));

        EXPECT_EQ(download({.url = request("/start").url,
                            .headers = {{"response_query", "4;C1"}, {"Type", "KVQUERY"}}}),
                  Saved);
        const QByteArray reached = c.reached.requests().last();
        // The last request must be the one after the redirect. If the redirect were not followed,
        // /start would be last, and its headers say nothing about what is carried over.
        ASSERT_TRUE(reached.startsWith("GET /file ")) << reached.toStdString();
        EXPECT_EQ(reached.contains("response_query: 4;C1\r\n"), c.carried);
        EXPECT_EQ(reached.contains("Type: KVQUERY\r\n"), c.carried);
    }
}

TEST_F(HttpClientTest, AQuestionNeverWaitsBehindDownloads)
{
    int downloadsEnded = 0;
    QObject owner; // gone before the count
    const auto ended = [&](DownloadOutcome) { ++downloadsEnded; };
    // Thirty downloads that get no answer, then six that get a byte every 50 ms: with bodies of
    // 100,000 bytes those need over 80 minutes. None can complete during the test, so all 36 keep
    // the client busy.
    for (int thumbnail = 0; thumbnail < 30; ++thumbnail) {
        const QByteArray path = "/silent/" + QByteArray::number(thumbnail);
        server.stall(path);
        http.download(request(QString::fromUtf8(path)),
                      folder.filePath(QString::fromUtf8(path.sliced(1))), &owner, ended);
    }
    for (int video = 0; video < 6; ++video) {
        const QByteArray path = "/trickling/" + QByteArray::number(video);
        server.trickle(path, httpAnswer(200, QByteArray(100'000, 'v')), 50ms);
        http.download(request(QString::fromUtf8(path)),
                      folder.filePath(QString::fromUtf8(path.sliced(1))), &owner, ended);
    }
    server.answer("/query", httpAnswer(200, "STOCK#12,5\n"));
    server.stall("/unanswered");
    struct Case {
        const char* name;
        HttpRequest question;
        DownloadOutcome outcome;
    };
    const std::vector<Case> cases{
        {"answered at once", {.url = request("/query").url, .isQuestion = true}, Saved},
        // Its whole deadline runs from the call, however busy the downloads are.
        {"unanswered",
         {.url = request("/unanswered").url, .deadline = 300ms, .isQuestion = true},
         NetworkError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<DownloadOutcome> outcome;
        http.download(c.question, file, &owner, [&](DownloadOutcome result) { outcome = result; });

        // A download that ends also stops the wait, since a question answered after other work has
        // finished would prove nothing.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return outcome.has_value() || downloadsEnded > 0; }, 20'000));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(downloadsEnded, 0);
    }
    // Both questions name the same file, so this also shows that the unanswered one left the first
    // answer alone.
    EXPECT_EQ(readFile(file), "STOCK#12,5\n");
}

TEST_F(HttpClientTest, AnEndlessOrOverlongHeadFailsAtOnceInFlatMemory)
{
    const QByteArray status = "HTTP/1.1 200 OK\r\n";
    const QByteArray chunked = status + "Transfer-Encoding: chunked\r\n\r\n";
    const QByteArray filler = "X-Filler: " + QByteArray(1000, 'a') + "\r\n";
    const auto lines = [](int count, int size) {
        QByteArray head;
        for (int line = 0; line < count; ++line) {
            head += "X-Line-" + QByteArray::number(line) + ": " + QByteArray(size, 'b') + "\r\n";
        }
        return head;
    };
    struct Case {
        const char* name;
        std::function<void()> serve;
        DownloadOutcome outcome;
        // Whether the head itself is acceptable. The probe judges the head alone, so it succeeds
        // for a server whose chunks or trailer never end, though the download fails.
        bool headFits = false;
    };
    // The limits are met from both sides. A hundred header lines and the status line make 101; 98
    // with the status line and Content-Length make 100, at about 60,100 bytes, under the 65,536 of
    // 64 KiB. The 60 lines of the size case come to 66,770 bytes, so they break the size limit
    // while staying well under the line limit.
    const std::vector<Case> cases{
        {"endless head", [&] { server.flood("/file", status, filler); }, NetworkError},
        {"endless header line",
         [&] { server.flood("/file", status + "X-Filler: ", QByteArray(64 * 1024, 'a')); },
         NetworkError},
        {"endless status line",
         [&] { server.flood("/file", "HTTP/1.1 200 ", QByteArray(64 * 1024, 'a')); }, NetworkError},
        {"101 lines", [&] { server.answer("/file", status + lines(100, 10) + "\r\n"); },
         NetworkError},
        {"over 64 KiB", [&] { server.answer("/file", status + lines(60, 1100) + "\r\nbody"); },
         NetworkError},
        {"endless chunk size", [&] { server.flood("/file", chunked, QByteArray(64 * 1024, '0')); },
         NetworkError, true},
        {"endless chunk extension",
         [&] { server.flood("/file", chunked + "4;x=", QByteArray(64 * 1024, 'a')); }, NetworkError,
         true},
        {"endless trailer", [&] { server.flood("/file", chunked + "4\r\nbody\r\n0\r\n", filler); },
         NetworkError, true},
        {"just within the bounds",
         [&] { server.answer("/file", status + lines(98, 600) + "Content-Length: 4\r\n\r\nbody"); },
         Saved, true},
    };
    // What the first request sets up once (a worker thread, TLS) is not the head's.
    server.answer("/file", httpAnswer(200, ""));
    ASSERT_EQ(download(request("/file")), Saved);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, "old");
        c.serve();
        // The peak is reset before the base is read, so that VmHWM less the base is the growth of
        // this case alone.
        resetPeakMemory();
        const qint64 before = memory("VmRSS:");
        QElapsedTimer clock;
        clock.start();

        EXPECT_EQ(download(request("/file")), c.outcome);
        EXPECT_LT(clock.elapsed(), 2000);
        EXPECT_EQ(readFile(file), c.outcome == Saved ? "body" : "old");
        EXPECT_EQ(http.answers(request("/file")), c.headFits);
        EXPECT_LT(clock.elapsed(), 4000);
        // The peak covers the download and the probe together. A client that kept gathering an
        // endless head in memory would soon grow past these 2 MiB.
        EXPECT_LT(memory("VmHWM:") - before, qint64{2} << 20);
    }
}

TEST_F(HttpClientTest, AWriteThatTheDiskRefusesEndsAnEndlessBodyAtOnce)
{
    // Files of this process cannot grow past 256 KiB meanwhile, as on a full disk.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it leaves the write to fail with an error that the client can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered; the hard one stays, so the old value can be restored without
    // privileges.
    small.rlim_cur = 256 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    server.flood("/file", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n",
                 QByteArray(64 * 1024, 'x'));
    writeFile(file, "old");

    QElapsedTimer clock;
    clock.start();
    const auto outcome = download(request("/file"));
    // Restored before the checks, so that neither their output nor later tests run under the small
    // limit.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(outcome, NotSaved);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
}

TEST_F(HttpClientTest, AServerThatFallsSilentTimesOut)
{
    for (const QByteArray& start : {QByteArray(), httpAnswer(200, "body").chopped(2)}) {
        server.stall("/file", start);
        EXPECT_EQ(download({.url = request("/file").url, .timeout = 200ms}), NetworkError);
        EXPECT_FALSE(QFile::exists(file));
    }
}

TEST_F(HttpClientTest, AFileThatCannotBeWrittenIsNotSaved)
{
    server.answer("/file", httpAnswer(200, "body"));
    // A folder stands in the file's place, so the failure is local and not the network's.
    QDir().mkpath(file);
    EXPECT_EQ(download(request("/file")), NotSaved);
}

TEST_F(HttpClientTest, AHeaderCannotSmuggleInAnother)
{
    // Sent as given, this value would end its own line and begin a header called Type. The request
    // is refused before anything reaches the server.
    EXPECT_EQ(download({.url = request("/").url, .headers = {{"Query", "4;A\r\nType: X"}}}),
              NetworkError);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpClientTest, ADownloadOutlivesItsOwnerInSilence)
{
    server.answer("/file", httpAnswer(200, "body"));
    file = folder.filePath("new/folder/file");
    auto owner = std::make_unique<QObject>();
    http.download(
        request("/file"), file, owner.get(), [](DownloadOutcome) { ADD_FAILURE(); },
        [](qint64, qint64) { ADD_FAILURE(); });
    // The owner goes before the event loop has run again, so neither the outcome nor the progress
    // may be reported, while the file must still arrive, with its missing parent folders created.
    owner.reset();

    EXPECT_TRUE(QTest::qWaitFor([&] { return readFile(file) == "body"; }, 20'000));
}

TEST_F(HttpClientTest, TheProbeTakesAnyAnswerAndHandlesNoEvent)
{
    QObject owner;
    // A zero timer fires as soon as an event loop runs, so it catches a probe that spins one while
    // it waits. The owner's end cancels it.
    QTimer::singleShot(0, &owner, [] { ADD_FAILURE() << "an event was handled"; });
    // Nothing is expected to answer at port 1, as a later line checks, so a probe that followed
    // the redirect would return false.
    server.answer("/moved", httpAnswer(301, "", "Location: http://127.0.0.1:1/\r\n"));
    server.stall("/slow", httpAnswer(200, "body").chopped(2));
    server.stall("/silent");

    EXPECT_TRUE(http.answers(request("/missing")));
    EXPECT_TRUE(http.answers(request("/moved")));
    EXPECT_TRUE(http.answers(request("/slow")));
    EXPECT_FALSE(http.answers({.url = request("/silent").url, .timeout = 100ms}));
    EXPECT_FALSE(http.answers({.url = QUrl("http://127.0.0.1:1/")}));
    EXPECT_FALSE(http.answers({.url = QUrl("news@example.com")}));
}

TEST_F(HttpClientTest, HttpsTrustsTheGivenRoots)
{
    const TestCertificate certificate;
    const LoopbackServer secure([&](Peer& client) {
        if (client.startTls(certificate.file(), certificate.keyFile())) {
            client.receive();
            client.send(httpAnswer(200, "secret"));
        }
    });
    const HttpRequest page{.url = QUrl(u"https://localhost:%1/"_s.arg(secure.port()))};

    // This client was given no extra root, so it must refuse the test certificate in both the
    // probe and the download.
    EXPECT_FALSE(http.answers(page));
    EXPECT_EQ(download(page), NetworkError);
    EXPECT_FALSE(QFile::exists(file));

    HttpClient trusting(certificate.file());
    EXPECT_TRUE(trusting.answers(page));
    std::optional<DownloadOutcome> outcome;
    trusting.download(page, file, &bounded_owner,
                      [&](DownloadOutcome result) { outcome = result; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10'000));
    EXPECT_EQ(outcome, Saved);
    EXPECT_EQ(readFile(file), "secret");
}

} // namespace
} // namespace vendora

/*
 * Sends the app's queries to a scripted controller and checks the request headers, the answer
 * handed back and the files left on the device. Configured queries are built from the rows the
 * fixture inserts and keep their replies on disk; stock queries run side by side and leave no
 * file. Answers come through callbacks, so the tests wait in the app's event loop until one has
 * arrived. The parsing of replies is tested last, without a server.
 */
#include "backoffice/link/connectivity.h"
#include "backoffice/link/online_query.h"
#include "backoffice/link/query_reply.h"
#include "platform/files/files.h"
#include "support/scripted_http_server.h"
#include "support/test_app.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace vendora {
namespace {

class OnlineQueryTest : public testing::Test {
protected:
    OnlineQueryTest()
    {
        myapp.settings.HostKvController = controller.url();
        myapp.usuario = "C1";
        // The parameters of query 1 are inserted against their numbers, and one has a type that
        // the app does not know.
        app.sql(R"(
            INSERT INTO QUERY (ID, CODE) VALUES (1, '7'), (2, 'ALL');
            INSERT INTO QUERY_PARAMS (IDQUERY, NUMPARAM, TYPE) VALUES
                (1, 10, 'FEC'), (1, 2, 'XXX'), (1, 1, 'CLI'),
                (2, 1, 'ART'), (2, 2, 'ALM'), (2, 3, 'UDM'), (2, 4, 'VA1'), (2, 5, 'VA2'),
                (2, 6, 'VA3'), (2, 7, 'CLI');)");
    }

    void reply(int status, const QByteArray& body)
    {
        controller.answer("/SYNC/DISP1/brelvantapc.zip", httpAnswer(status, body));
    }

    QString ask(const QString& code)
    {
        // Empty until the callback has run, which tells an empty answer from none.
        std::optional<QString> result;
        sendConfiguredQuery(myapp, code, &owner, [&](const QString& answer) { result = answer; });
        EXPECT_TRUE(app.waitUntil([&] { return result.has_value(); }));
        return result.value_or("");
    }

    QStringList deviceFiles() const
    {
        QStringList paths;
        QDirIterator files(app.device.home.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            paths.append(files.next());
        }
        // The iterator promises no order, so two listings can be compared only once sorted.
        paths.sort();
        return paths;
    }

    ScriptedHttpServer controller;
    TestApp app;
    MyApp& myapp = app.myapp();
    QObject owner;
};

TEST_F(OnlineQueryTest, TheQueryTextFollowsTheParameterRows)
{
    // CLI comes first by its number although it was inserted last. The unknown type adds neither a
    // value nor a separator, whereas the empty client in the next line still leaves its semicolon.
    EXPECT_EQ(PreparaQuery(myapp, "7", {.codic_client = "C1"}), "7;C1;20260305");
    EXPECT_EQ(PreparaQuery(myapp, "ALL", {"a", "w", "u", "1", "2", "3", ""}), "ALL;a;w;u;1;2;3;");
    // The code has to match a row as a whole. Spliced into the SQL, this one would select every
    // query.
    EXPECT_EQ(PreparaQuery(myapp, "7' OR '1'='1", {}), "");
}

TEST_F(OnlineQueryTest, AConfiguredQueryTravelsInHeadersAndKeepsItsReply)
{
    // Even with status 500 the body counts. Its last line is the answer, while the file keeps the
    // whole reply.
    reply(500, "ignored\r\nSaldo#12 €\r\n");

    EXPECT_EQ(ask("7"), "Saldo#12 €");
    EXPECT_EQ(readFile(myapp.dataPath("query7.txt")), "ignored\r\nSaldo#12 €\r\n");
    for (const char* header :
         {"Type: KVQUERY", "Device: 1", "Version: 0", "Os: IOS", "response_query: 7;C1;20260305"}) {
        // The line feed before and the carriage return after make it match a complete header line,
        // not a part of one.
        EXPECT_TRUE(controller.requests().value(0).contains("\n"_qba + header + '\r')) << header;
    }

    // Without a host the request fails, but query7.txt from before is still there and must not be
    // read as the new answer.
    myapp.settings.HostKvController = "";
    EXPECT_EQ(ask("7"), "") << "the earlier reply is no answer to a failed request";
}

TEST_F(OnlineQueryTest, AnUnknownCodeIsSentEmptyAndItsReplyStaysInTheDataDirectory)
{
    reply(200, "answer");

    // Each slash becomes "@2@" in the file name, so the path cannot climb out of the data
    // directory. No row has this code, hence the empty query text.
    EXPECT_EQ(ask("/../../out"), "answer");
    EXPECT_TRUE(controller.requests().value(0).contains("\nresponse_query: \r"));
    EXPECT_TRUE(QFile::exists(myapp.dataPath("query@2@..@2@..@2@out.txt")));
}

TEST_F(OnlineQueryTest, StockQueriesRunTogetherAndLeaveTheDevicesFilesAsTheyWere)
{
    reply(200, "STOCK#12,5\n");
    writeFile(myapp.dataPath("lastuser.txt"), "C1");
    const QStringList before = deviceFiles();
    std::vector<std::optional<double>> stocks;

    for (const StockAsker asker : {StockAsker::ProductSheet, StockAsker::Checkout}) {
        // The same code twice makes equal queries overlap, and "lastuser" would hit an existing
        // file if replies were stored under the product's code.
        for (const char* code : {"A/1", "A/1", "lastuser"}) {
            sendStockQuery(myapp, code, asker, &owner,
                           [&](auto stock) { stocks.push_back(stock); });
        }
    }

    ASSERT_TRUE(app.waitUntil([&] { return stocks.size() == 6; }));
    EXPECT_THAT(stocks, testing::Each(12.5));
    // Two askers with two such queries each make four: equal questions are not merged.
    EXPECT_EQ(controller.requests().join().count("response_query: 4;A/1\r"), 4);
    EXPECT_EQ(deviceFiles(), before);
}

TEST_F(OnlineQueryTest, TheCheckoutsStockIsAskedAtOnceWhateverThePicturesWaitFor)
{
    // Thirty thumbnails that the web server never answers, and six videos that it trickles.
    ScriptedHttpServer web;
    int downloadsEnded = 0;
    QObject pictures; // gone before the count
    for (int thumbnail = 0; thumbnail < 30; ++thumbnail) {
        const QString path = u"/TramaluxIMG/A%1/thumb.jpg"_s.arg(thumbnail);
        web.stall(path.toUtf8());
        myapp.http.download({.url = QUrl(web.url(path))}, myapp.dataPath(u"t%1"_s.arg(thumbnail)),
                            &pictures, [&](DownloadOutcome) { ++downloadsEnded; });
    }
    for (int video = 0; video < 6; ++video) {
        const QString path = u"/TramaluxIMG/A1/demo%1.mp4"_s.arg(video);
        web.trickle(path.toUtf8(), httpAnswer(200, QByteArray(100'000, 'v')), 50ms);
        myapp.http.download({.url = QUrl(web.url(path))}, myapp.dataPath(u"v%1"_s.arg(video)),
                            &pictures, [&](DownloadOutcome) { ++downloadsEnded; });
    }
    // Waits until the web server has taken six requests, so the downloads are really under way
    // when the stock is asked for.
    ASSERT_TRUE(app.waitUntil([&] { return web.requests().size() >= 6; }));
    reply(200, "STOCK#3,5\n");
    // The outer optional tells whether an answer came, the inner one whether it held a stock.
    std::optional<std::optional<double>> stock;

    sendStockQuery(myapp, "A1", StockAsker::Checkout, &owner, [&](auto value) { stock = value; });

    // The end of a download stops the wait too, so a stock query that queues behind the pictures
    // fails at once.
    EXPECT_TRUE(app.waitUntil([&] { return stock.has_value() || downloadsEnded > 0; }));
    EXPECT_EQ(stock, std::optional(std::optional(3.5)));
    EXPECT_EQ(downloadsEnded, 0) << "the answer came only once a download had ended";
}

TEST_F(OnlineQueryTest, TheQueryGoesToNoOtherHostThanTheController)
{
    ScriptedHttpServer elsewhere;
    elsewhere.answer("/answer", httpAnswer(200, "STOCK#7\n"));
    controller.answer("/SYNC/DISP1/brelvantapc.zip", redirectTo(elsewhere.url("/answer").toUtf8()));
    std::optional<std::optional<double>> stock;

    sendStockQuery(myapp, "A1", StockAsker::Checkout, &owner, [&](auto value) { stock = value; });

    ASSERT_TRUE(app.waitUntil([&] { return stock.has_value(); }));
    // The redirect is followed and its answer used, but the headers with the query and the device
    // must not go along to the other host.
    EXPECT_EQ(stock, std::optional(std::optional(7.0)));
    EXPECT_TRUE(controller.requests().value(0).contains("response_query: 4;A1\r"));
    ASSERT_EQ(elsewhere.requests().size(), 1);
    for (const char* header : {"response_query", "Type", "Device", "Version", "Os"}) {
        EXPECT_FALSE(elsewhere.requests()[0].contains("\n"_qba + header + ':')) << header;
    }
}

TEST_F(OnlineQueryTest, TheDeviceIsOnlineWhenThePageAnswersAnything)
{
    // The scripted server has no answer set for this path; being reached is enough.
    myapp.settings.urlCheckInternet = controller.url("/missing");
    EXPECT_TRUE(CheckInternet(myapp));
    myapp.settings.urlCheckInternet = "http://127.0.0.1:1/";
    EXPECT_FALSE(CheckInternet(myapp));
}

TEST(QueryReplyTest, TheStockIsTheNumberInTheLastLine)
{
    // Only the last line counts. One line end after it is dropped, but a second leaves an empty
    // last line and so no stock. The comma is the decimal sign, which makes "1.234,5" invalid
    // rather than 1234.5, and "nan" is no number here.
    const std::vector<std::pair<QByteArray, std::optional<double>>> cases{
        {"STOCK#1\r\nSTOCK#-12,5\r\n", -12.5},
        {"STOCK#0", 0},
        {"STOCK#3\n\n", std::nullopt},
        {"", std::nullopt},
        {"STOCK#1.234,5", std::nullopt},
        {"STOCK#nan", std::nullopt},
        {"<html>", std::nullopt},
    };
    for (const auto& [body, stock] : cases) {
        EXPECT_EQ(parseStock(queryAnswer(body)), stock) << body.constData();
    }
}

TEST(QueryReplyTest, AnAnswerIsCutIntoRecordsAndFields)
{
    // "@@" parts the records, a semicolon the fields, and "#" a name from its value. A third part
    // such as "x" is dropped, a missing value is empty, and separators at an end add no empty
    // entries.
    EXPECT_EQ(parseQueryRecords("Lote#7;Kilos#3#x;@@Sin datos@@"),
              (QList<QueryRecord>{{{"Lote", "7"}, {"Kilos", "3"}}, {{"Sin datos", ""}}}));
    EXPECT_TRUE(parseQueryRecords("").isEmpty());
}

} // namespace
} // namespace vendora

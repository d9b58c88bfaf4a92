/*
 * Draws catalogue rows against a scripted server and counts the requests that result. A draw
 * returns at once with a local file or a placeholder, and may ask for the missing thumbnail;
 * redrawDue later tells the rows to draw again, which picks up the file and asks for the next
 * ones. The tests therefore alternate between drawing and waiting.
 */
#include "catalogue/article/thumbnail.h"
#include "catalogue/browse/thumbnail_loader.h"
#include "core/helpers/article_files.h"
#include "platform/files/files.h"
#include "support/scripted_http_server.h"
#include "support/test_app.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace vendora {
namespace {

class ThumbnailLoaderTest : public testing::Test {
protected:
    ThumbnailLoaderTest()
    {
        app.myapp().settings.URL = server.url(u"/"_s);
        loader.start();
    }

    QUrl draw(const QString& article, CatalogueLayout layout = CatalogueLayout::List)
    {
        return loader.CarregaMiniatura(article, layout);
    }

    void drawMany(int count, CatalogueLayout layout)
    {
        for (int number = 0; number < count; ++number) {
            draw(QString::number(number), layout);
        }
    }

    /// Waits until the server has heard that many requests and the rows are told to redraw.
    void expectRedrawAfter(qsizetype requests)
    {
        // Signals from earlier steps are dropped, so the wait ends on a new redraw; the exact
        // count afterwards catches requests too many.
        redraws.clear();
        ASSERT_TRUE(app.waitUntil(
            [&] { return server.requests().size() >= requests && !redraws.isEmpty(); }));
        EXPECT_EQ(server.requests().size(), requests);
    }

    ScriptedHttpServer server;
    TestApp app;
    ThumbnailLoader loader{app.myapp()};
    // Declared after the loader it watches, as members are initialised in this order.
    QSignalSpy redraws{&loader, &ThumbnailLoader::redrawDue};
};

TEST_F(ThumbnailLoaderTest, AThumbnailIsFetchedOnceAndAWaitingOneTakesItsPlace)
{
    const QString code = u"A/1"_s;
    const QString folder = *articleImageFolder(app.myapp(), code);
    server.answer(
        articleWebUrl(app.myapp(), code, kThumbnailFile).path(QUrl::FullyEncoded).toUtf8(),
        httpAnswer(200, "old"));

    EXPECT_FALSE(QFileInfo::exists(folder)) << "a folder is made for the first picture";
    EXPECT_EQ(draw(code), placeholderUrl());
    // The first request is still under way, so this second draw must not add another.
    draw(code);
    expectRedrawAfter(1);
    const QUrl fetched = draw(code);
    EXPECT_EQ(readFile(fetched.toLocalFile()), "old");
    // The slash in the code is replaced, so the article gets one folder and not a nested one.
    EXPECT_EQ(fetched.toLocalFile(), imagesFolder(app.myapp()) + u"/A@2@1/thumb.jpg"_s);

    // Stands in for what a media sync leaves behind; the next draw moves it into place under a URL
    // of its own.
    writeFile(folder + u"/thumb_temp.jpg"_s, "newer");
    EXPECT_NE(draw(code), fetched) << "a cache would keep showing the old picture";
    EXPECT_EQ(readFile(folder + u"/thumb.jpg"_s), "newer");
}

TEST_F(ThumbnailLoaderTest, ListsAskForTenAtATimeAndNeverAgainForWhatTheServerLacks)
{
    // Draws at every poll, as rows on screen would, until the wanted number of requests is
    // reached.
    const auto redrawUntil = [&](qsizetype requests, int articles, CatalogueLayout layout) {
        ASSERT_TRUE(app.waitUntil([&] {
            drawMany(articles, layout);
            return server.requests().size() >= requests;
        }));
    };
    // Ten of the fifteen rows get a request; the other five have to wait for a redraw.
    drawMany(15, CatalogueLayout::List);
    expectRedrawAfter(10);

    redrawUntil(15, 15, CatalogueLayout::List);
    // The first 15 are known to be lacking and are not asked for again. The grid asks for the
    // other 25 in one pass, more than the ten of a list, which makes 40.
    drawMany(40, CatalogueLayout::ImageGrid);
    expectRedrawAfter(40);
}

TEST_F(ThumbnailLoaderTest, AFailedRequestIsRepeatedOnlyOnceTheScreenHasBeenHidden)
{
    // Promises 9 bytes and sends 3, so the transfer breaks off; B, in contrast, is a picture the
    // server does not have.
    server.answer("/TramaluxIMG/A/thumb.jpg", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut");
    draw(u"A"_s);
    draw(u"B"_s);
    expectRedrawAfter(2);

    draw(u"A"_s);
    loader.stop();
    // Drawn while stopped, A must not be requested, nor be kept for later: after the start, C
    // alone brings the count to 3.
    draw(u"A"_s);
    loader.start();
    draw(u"C"_s);
    expectRedrawAfter(3);

    // The stop and start have cleared the failure, so A may be asked for once more, as the fourth
    // request.
    draw(u"A"_s);
    EXPECT_TRUE(app.waitUntil([&] { return server.requests().size() == 4; }));
}

} // namespace
} // namespace vendora

/*
 * Checks how an article's pictures and documents come from the web server to its local folder and
 * from there to the sheet's strip and the share mail. A manifest, content.txt, names files with
 * their times; those that are missing or older locally are fetched, along with thumb.jpg. The
 * scripted server lets a test choose which paths answer, stall or fail. The transfers are
 * asynchronous, so tests start a sync and then run waitUntil() before they look at the folder.
 */
#include "catalogue/media/manifest.h"
#include "catalogue/media/media_sync.h"
#include "catalogue/media/share_mail.h"
#include "core/helpers/article_files.h"
#include "platform/files/files.h"
#include "support/peak_memory.h"
#include "support/scripted_http_server.h"
#include "support/test_app.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <gmock/gmock.h>

#include <iostream>

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class ProductMediaTest : public testing::Test {
protected:
    ProductMediaTest()
    {
        myapp.settings.URL = web.url(u"/"_s);
        // Folder A exists from the start, so tests can write into it before any sync has run.
        QDir().mkpath(folder(u"A"_s));
    }

    QString folder(const QString& article) { return *articleImageFolder(myapp, article); }
    QStringList stored(const QString& article)
    {
        return QDir(folder(article)).entryList(QDir::Files);
    }
    void serve(const QByteArray& path, const QByteArray& body)
    {
        // The path is matched in its encoded form, so callers write a space as %20 and a hash sign
        // as %23.
        web.answer("/TramaluxIMG/" + path, httpAnswer(200, body));
    }

    ScriptedHttpServer web;
    TestApp app;
    MyApp& myapp = app.myapp();
};

TEST_F(ProductMediaTest, OnlyMissingAndNewerFilesInsideTheFolderAreDue)
{
    const QString held = folder(u"A"_s) + u"/held.jpg"_s;
    ASSERT_TRUE(writeFile(held, "x"));
    // An equal time means the local file is current; one more makes it due.
    const QByteArray time = QByteArray::number(*modificationTime(held));
    const QByteArray later = QByteArray::number(*modificationTime(held) + 1);

    // A lone carriage return also ends a line. A name without a time is due when the file is
    // missing, while an unreadable time does not make a held file due. Empty names and paths that
    // would leave the article's folder are dropped.
    const std::vector<std::pair<QByteArray, QStringList>> cases{
        {"held.jpg;" + time + "\nheld.jpg;1", {}},
        {"held.jpg;" + later + "\r\n\r\n", {u"held.jpg"_s}},
        {"held.jpg;soon\rnew.jpg\r\n;5", {u"new.jpg"_s}},
        {"../B/x.jpg;1\n/etc/x;1\n..\\x;1\na/../..;1", {}},
    };
    for (const auto& [manifest, due] : cases) {
        EXPECT_EQ(outdatedFiles(parseManifest(manifest), folder(u"A"_s)), due) << manifest.data();
    }
}

TEST_F(ProductMediaTest, SyncsKeepApartOutliveTheirSheetAndEndDespiteFailures)
{
    // gone.jpg is given no answer, and its failure must not keep the other files of A from being
    // stored or the end from being reported.
    serve("A/content.txt", "a #1.jpg;1\ngone.jpg;1\nthumb.jpg;1\n");
    serve("A/a%20%231.jpg", "a");
    serve("A/thumb.jpg", "t");
    serve("B/content.txt", "b.jpg;1\n");
    serve("B/b.jpg", "b");
    serve("C/thumb.jpg", "never asked for without a manifest");

    int ended = 0;
    auto leftSheet = std::make_unique<QObject>();
    // The callback belongs to an object destroyed before the reply can come: it must not run, yet
    // b.jpg must still be stored.
    syncArticleMedia(myapp, u"B"_s, leftSheet.get(), [] { ADD_FAILURE(); });
    leftSheet.reset();
    for (const QString& article : {u"A"_s, u"C"_s, u".."_s}) {
        syncArticleMedia(myapp, article, &myapp.lifetime, [&] { ++ended; });
    }

    // B has no callback left to count, so its stored file is the sign that it has finished.
    ASSERT_TRUE(app.waitUntil([&] { return ended == 3 && !stored(u"B"_s).isEmpty(); }));
    // The thumbnail arrives as thumb_temp.jpg, so a sync does not replace a thumb.jpg in use.
    EXPECT_THAT(stored(u"A"_s), ElementsAre(u"a #1.jpg"_s, u"thumb_temp.jpg"_s));
    EXPECT_THAT(stored(u"B"_s), ElementsAre(u"b.jpg"_s));
    EXPECT_THAT(stored(u"C"_s), ElementsAre());
    EXPECT_FALSE(fileExists(u"content.txt"_s, myapp.platform.folders.temporary));
}

TEST_F(ProductMediaTest, AManifestPastOneMebibyteFetchesNothingAndLeavesNothing)
{
    constexpr qsizetype kBound = qsizetype{1} << 20;
    // Pads one valid line with newlines to the exact size: "w.jpg;1" and its newline take 8 bytes,
    // so the bound of 1,048,576 needs 1,048,568 more. The file named stays the same, and the size
    // alone decides the outcome.
    const auto manifestOf = [](const QByteArray& file, qsizetype size) {
        const QByteArray line = file + ";1\n";
        return line + QByteArray(size - line.size(), '\n');
    };
    const struct {
        QString article;
        qsizetype size;
        // What the folder must hold at the end, in the name order that entryList() gives by
        // default.
        QStringList stored;
    } cases[] = {
        {u"W"_s, kBound, {u"thumb_temp.jpg"_s, u"w.jpg"_s}},
        {u"X"_s, kBound + 1, {}},
        {u"Y"_s, 8 * kBound, {}},
    };
    int ended = 0;
    for (const auto& c : cases) {
        const QByteArray code = c.article.toLower().toUtf8();
        serve(c.article.toUtf8() + "/content.txt", manifestOf(code + ".jpg", c.size));
        serve(c.article.toUtf8() + '/' + code + ".jpg", "p");
        serve(c.article.toUtf8() + "/thumb.jpg", "t");
        // The folders are made beforehand, so an empty listing means that nothing was stored.
        QDir().mkpath(folder(c.article));
        syncArticleMedia(myapp, c.article, &myapp.lifetime, [&] { ++ended; });
    }

    ASSERT_TRUE(app.waitUntil([&] { return ended == std::ssize(cases); }));
    for (const auto& c : cases) {
        EXPECT_EQ(stored(c.article), c.stored) << c.size;
    }
    EXPECT_FALSE(fileExists(u"content.txt"_s, myapp.platform.folders.temporary));
}

TEST_F(ProductMediaTest, AManifestOfManyFilesFetchesThemAFewAtATime)
{
    // 70,000 names, within the manifest's bound, none of which the server ever answers.
    QByteArray manifest;
    for (int i = 0; i < 70'000; ++i) {
        manifest += QByteArray::number(i) + ";1\n";
        // A stalled file keeps its place among the running transfers, so no later name can move
        // up.
        web.stall("/TramaluxIMG/A/" + QByteArray::number(i));
    }
    ASSERT_LT(manifest.size(), qsizetype{1} << 20);
    serve("A/content.txt", manifest);
    web.stall("/TramaluxIMG/A/thumb.jpg");
    const auto asked = [&] { return web.requests().size(); };
    const qint64 before = peakMemory();

    syncArticleMedia(myapp, u"A"_s, &myapp.lifetime, [] {});

    // The manifest, then four files.
    ASSERT_TRUE(app.waitUntil([&] { return asked() >= 5; }));
    // Reaching five requests does not show that there are no more; the extra half second gives a
    // sixth time to arrive.
    QTest::qWait(500);
    EXPECT_EQ(asked(), 5);
    std::cout << "70,000 names: memory grew by " << (peakMemory() - before) / 1024 << " KB\n";
    // Allows 32 MiB for all the names, which would not be enough if each waiting file held a
    // costly request of its own.
    EXPECT_LT(peakMemory() - before, qint64{32} << 20);
}

TEST_F(ProductMediaTest, TheStripLeavesOutWhatItCannotShowAndTheMailTakesItsPictures)
{
    const QString base = folder(u"A"_s) + u'/';
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const QString& name : {u"A.jpg"_s, u"b.png"_s, u"thumb.jpg"_s, u"thumb_temp.jpg"_s}) {
        ASSERT_TRUE(picture.save(base + name));
    }
    // None of these has real content. A picture that cannot be decoded is left out, whereas the
    // video and the PDF are listed without a look inside; e.pdf.sh shows that the last suffix
    // counts.
    for (const QString& name : {u"broken.jpg"_s, u"c.mp4"_s, u"d.pdf"_s, u"e.pdf.sh"_s}) {
        ASSERT_TRUE(writeFile(base + name, "text"));
    }

    using enum MediaFile::Kind;
    using testing::_;
    const auto files = mediaFiles(myapp, u"A"_s);
    EXPECT_THAT(files,
                ElementsAre(FieldsAre(u"A.jpg"_s, _, Image), FieldsAre(u"b.png"_s, _, Image),
                            FieldsAre(u"c.mp4"_s, _, Video), FieldsAre(u"d.pdf"_s, _, Document)));
    // Of the four files listed, the mail attaches the two pictures and leaves the video and the
    // document behind.
    EXPECT_THAT(shareMail({}, {}, {}, files).attachments,
                ElementsAre(FieldsAre(QString(base + u"A.jpg"_s), u"image/jpeg"_s),
                            FieldsAre(QString(base + u"b.png"_s), u"image/png"_s)));
}

TEST(ShareMailTest, TheBodyEscapesItsTextsAndRepeatsNothing)
{
    // The same text given twice appears once, and the markup characters in it are escaped.
    EXPECT_EQ(shareMail({}, u"Sal & <b>"_s, u"Sal & <b>"_s, {}).htmlBody,
              u"<html><body><p><b>Sal &amp; &lt;b&gt;</b></p></body></html>"_s);
    // A %1 within a text must come out as typed, although a template filled by successive
    // QString::arg() calls would replace it.
    EXPECT_EQ(shareMail({}, u"Sal %1"_s, u"Sal <i>"_s, {}).htmlBody,
              u"<html><body><p><b>Sal %1</b></p><p></p><p></p><p>Características</p>"
              "<p>Sal &lt;i&gt;</p></body></html>"_s);
}

} // namespace
} // namespace vendora

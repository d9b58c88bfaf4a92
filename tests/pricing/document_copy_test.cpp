/*
 * Checks the two ways of filling the cart from an earlier document: a copy, which starts a new
 * order, and a repeat, which replaces the lines under the current order number. The constructor
 * stores the documents and leaves 50 of A in the cart, so that each test also shows what becomes
 * of the old contents.
 */
#include "core/helpers/article_files.h"
#include "platform/files/files.h"
#include "pricing/document_copy.h"
#include "pricing/pricing_test.h"
#include "support/scripted_http_server.h"

namespace vendora {
namespace {

class DocumentCopyTest : public PricingTest {
protected:
    DocumentCopyTest()
    {
        myapp().settings.URL = server.url(u"/"_s);
        // Order 15 S lies out of line order, names an unknown article x/y and has a negative line.
        // The T series and the lindocs rows share its number and must not mix in.
        app.sql(R"(
            INSERT INTO linventa (num_pedido, serie_pedido, Lin_pedido, num_producto, Cantidad,
                                  Cajas, observacions, VARIANTE1, Precio_unitario) VALUES
                (15, 'S', 3, 'A', 2, 4, 'sliced', 'X', 1), (15, 'S', 1, 'B', 6, 0, '', '', 1),
                (15, 'S', 2, 'x/y', 1, 0, '', '', 1), (15, 'S', 4, 'A', -1, 0, '', '', 1),
                (15, 'T', 1, 'A', 9, 0, '', '', 1);
            INSERT INTO lindocs (num_pedido, serie_pedido, tipo, num_producto, Cantidad) VALUES
                (15, 'S', 'F', 'A', NULL), (15, 'S', 'P', 'A', 8);)");
        add(u"A"_s, 50);
        // Lets a new order number differ from the one that the cart already has.
        app.device.time.advance(1s);
    }

    QString thumbnail(const QString& article)
    {
        return *articleImageFolder(myapp(), article) + u"/thumb.jpg"_s;
    }

    ScriptedHttpServer server;
    // With disp set the lines come from linventa, though lindocs also has a P document of this
    // number.
    const DocumentKey sentOrder{.num = u"15"_s, .serie = u"S"_s, .tipodoc = u"P"_s, .disp = true};
};

TEST_F(DocumentCopyTest, ACopyIsANewOrderAtTodaysPricesAndFetchesMissingThumbnails)
{
    for (const QString& article : {u"A"_s, u"B"_s}) {
        QDir().mkpath(*articleImageFolder(myapp(), article));
        writeFile(thumbnail(article), "old");
    }
    server.answer(
        articleWebUrl(myapp(), u"x/y"_s, u"thumb.jpg"_s).path(QUrl::FullyEncoded).toUtf8(),
        httpAnswer(200, "new"));

    EXPECT_EQ(CopiarDocumento(myapp(), sentOrder), CartResult::Done);
    ASSERT_EQ(cart(), u"B:6 +B:1 A:2 A:-1"_s);
    // Today's prices count, not the stored 1: 6 x 3.40 + 2 x 10 - 10 = 30.40; the gift adds
    // nothing.
    EXPECT_EQ(header().base, u"30.40"_s);
    EXPECT_EQ(myapp().num_Pedido, u"20260305090703"_s);
    EXPECT_EQ(lines()[2].observacions, u"sliced"_s);
    EXPECT_EQ(lines()[2].Cajas, 0);
    EXPECT_EQ(lines()[2].VARIANTE1, QString());
    EXPECT_TRUE(app.waitUntil([&] { return readFile(thumbnail(u"x/y"_s)) == "new"; }));
    // A and B had their thumbnails, so only x/y was asked for, although it got no line.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(DocumentCopyTest, ARepeatTakesTheChosenDocumentAloneAndTellsOfMissingArticles)
{
    EXPECT_TRUE(repeatDocument(myapp(), sentOrder).articlesMissing);
    ASSERT_EQ(cart(), u"B:6 +B:1 A:2"_s);
    EXPECT_EQ(myapp().num_Pedido, u"20260305090702"_s);
    EXPECT_EQ(lines()[2].observacions, QString());
    // A repeat keeps the boxes but not the remark, the reverse of a copy, and leaves out the
    // negative line.
    EXPECT_EQ(lines()[2].Cajas, 4);

    EXPECT_FALSE(repeatDocument(myapp(), {.num = u"15"_s, .serie = u"S"_s, .tipodoc = u"F"_s})
                     .articlesMissing);
    // A NULL quantity becomes a line of 0.
    EXPECT_EQ(cart(), u"A:0"_s);
}

TEST_F(DocumentCopyTest, TheOldCartStaysWhenTheNewOneCannotBeStored)
{
    fillTheDisk();
    EXPECT_EQ(repeatDocument(myapp(), sentOrder).result, CartResult::NotSaved);
    EXPECT_EQ(cart(), u"A:50"_s);
    // The restart reads the stored lines, which must have survived as well as those in memory.
    restart();
    EXPECT_EQ(cart(), u"A:50"_s);
}

} // namespace
} // namespace vendora

/*
 * Checks the discount, net price and tariff price that UpdateDtos stores with the articles, and
 * the note on the price of one base unit. Which way UpdateDtos goes depends on the discount rows
 * present: with none it stores the tariff row as it stands, with rows for single articles only it
 * takes an article's first row, and with a row for a whole family it applies the full ranking.
 * Several tests therefore add a row just to switch the way. Stored figures are then compared with
 * those that the cart's own price and discount lookups give.
 */
#include "core/helpers/format_number.h"
#include "pricing/net_price.h"
#include "pricing/prices/discounts.h"
#include "pricing/prices/unit_price.h"
#include "pricing/pricing_test.h"
#include "pricing/sales.h"
#include "pricing/stored_prices.h"

namespace vendora {
namespace {

class NetPriceTest : public PricingTest {
protected:
    /// Discount, net price and tariff price after a refresh.
    QString refreshed(const char* article)
    {
        UpdateDtos(myapp());
        return myapp()
            .dbConn
            .value("SELECT dto || ' ' || preunet || ' ' || CampoLibre10 FROM articles WHERE "
                   "codic_article = ?",
                   {article})
            .toText();
    }

    // Names a family and no article, which is what turns the ranking on. Its minimum of 0 makes it
    // count even for a quantity of 0.
    void addGeneralDiscount()
    {
        app.sql("INSERT INTO DescxClixPro (codic_client, codic_familia, descuento, CANT_MINIMA) "
                "VALUES ('C1', 'F', 5, 0)");
    }

    // The tariff is per UD but the article is sold by the box of 12, so A's sale price becomes
    // 120. Calling it again needs the unit rows deleted first, or they would be there twice.
    void sellInBoxes()
    {
        app.sql(R"(
            UPDATE articles SET unidadmedida = 'UD', unidadmedidaventa = 'CAJ' WHERE codic_article = 'A';
            UPDATE tarixprodu SET unidadmedida = 'UD' WHERE codic_article = 'A';
            INSERT INTO unidadmedida_producto (codic_article, unidadmedida, unidadmedidabase, cantidad, descripcion)
                VALUES ('A', 'CAJ', 'UD', 12, 'Caja'), ('A', 'UD', 'UD', 1, 'Unidad');)");
    }
};

TEST_F(NetPriceTest, WithoutDiscountsTheRowThatEndsFirstIsStoredAsItStands)
{
    app.sql(R"(
        INSERT INTO clients (codic_tarifa, codic_tarifa2) VALUES ('T2', 'T1');
        UPDATE articles SET tarifa1 = 7, unidadmedida = 'UD', unidadmedida_expedicion = 'K';
        INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, preu, FECHAFINAL) VALUES
            ('T2', 'A', NULL, 1, 20260305), ('T2', 'A', '', 2, 20260630), ('T2', 'A', NULL, 3.125, 20260331),
            ('T2', 'A', 'UD', 4, NULL), ('T2', 'B', '', 5, NULL), ('T1', 'B', 'K', 6.5, '');)");
    // The row at 1 ends on the test's own day and no longer counts; of the others 3.125 ends first
    // and is stored without rounding to cents.
    EXPECT_EQ(refreshed("A"), u"0.0 3.125 3.125"_s);
    // B gets the 6.5 of tariff T1 in unit K, not the 5 of T2.
    EXPECT_EQ(refreshed("B"), u"0.0 6.5 6.5"_s);
    app.sql("DELETE FROM tarixprodu");
    // Without tariff rows the price is 0; the articles' tarifa1 of 7 does not step in on this way.
    EXPECT_EQ(refreshed("A"), u"0.0 0.0 0"_s);
}

TEST_F(NetPriceTest, WithoutGeneralDiscountsAnArticlesFirstRowIsStored)
{
    addDiscounts("('other','A',10,5), ('C1','A',20,0)");
    myapp().tpcdtoPP = 2;
    // The first row decides, although it names another customer and asks for 5 pieces: 10 less 10
    // % is 9. The 2 % for prompt payment is left out.
    EXPECT_EQ(refreshed("A"), u"10.0 9.0 10.00"_s);
    EXPECT_EQ(refreshed("B"), u"0.0 3.4 3.40"_s);
    myapp().settings.preuNetPP = true;
    // With preuNetPP the prompt-payment discount goes into the net price too: 9 x 0.98 = 8.82.
    EXPECT_EQ(refreshed("A"), u"10.0 8.82 10.00"_s);
}

TEST_F(NetPriceTest, WithGeneralDiscountsTheRankingIsStoredUnlessThePriceIsFixed)
{
    sellInBoxes();
    addGeneralDiscount();
    addDiscounts("('C1','A',20,5)");
    // The article's 20 % would rank higher but needs 5 pieces, so the family's 5 % is stored: 120
    // x 0.95 = 114.
    EXPECT_EQ(refreshed("A"), u"5.0 114.0 120.00"_s);
    app.sql("UPDATE tarixprodu SET preufixe = 1");
    // A fixed price is stored without any discount.
    EXPECT_EQ(refreshed("A"), u"0.0 120.0 120.00"_s);
}

TEST_F(NetPriceTest, EachArticleStoresThePriceThatItGetsAlone)
{
    // Codes with and without blanks and accents, whose rows lie among each other's, and rowids
    // with gaps.
    app.sql(R"(
        DELETE FROM articles WHERE codic_article = 'B';
        INSERT INTO articles (rowid, codic_article, tarifa1, unidadmedida) VALUES (1000, 'E', 2.5, 'UD');
        INSERT INTO articles (codic_article, familia, SubFamilia, tarifa1, unidadmedida, unidadmedidaventa)
            VALUES ('C', 'F', 'S', 4, 'UD', 'CAJ'), ('C ', 'F', '', 5, 'UD', ''), ('Ñu', 'G', 'S', 6, '', NULL),
                   ('D', '', '', 7, 'UD', 'UD');
        INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, preu, FECHAFINAL, dto, preufixe) VALUES
            ('T1', 'C  ', 'UD', 1.5, 20260630, 0, 0), ('T1', 'Ñu ', '', 2.25, NULL, 0, 0),
            ('T2', 'C', 'UD', 1.25, '', 0, 0), ('T1', 'A', '', 11, '2027-01-01', 0, 0),
            ('T1', 'C', 'UD', 1.75, 20260401, 0, 0), ('T1', 'Ñu', '', 2.5, 20260301, 0, 0),
            ('T1', 'C ', '', 3.5, 20260630.5, 0, 1), ('T1', 'D', 'UD', 8, '', 2, 0),
            ('T1', 'D', 'UD', 9, '', 0, 'x'), ('T1', 'B ', '', 3.3, '', 0, 0);
        INSERT INTO unidadmedida_producto (codic_article, unidadmedida, unidadmedidabase, cantidad)
            VALUES ('C', 'CAJ', 'UD', 6), ('C ', 'CAJ', 'UD', 8), ('Ñu', 'CAJ', 'UD', 2);)");
    // Turns the ranking on for the whole refresh, so that it can be measured against PortaDto
    // article by article.
    addGeneralDiscount();
    addDiscounts("('C1','C',20,0), ('C1','D',3,0), ('C1','Ñu',4,0)");
    UpdateDtos(myapp());

    const auto stored = myapp().dbConn.select(
        "SELECT codic_article, dto, preunet, CampoLibre10 FROM articles", {},
        [](const SqlRow& row) {
            return std::tuple(row.text(0), row.number(1), row.number(2), row.text(3));
        });
    // A, E, C, C with a blank, Ñu and D; the price row for B must not bring the deleted article
    // back.
    ASSERT_EQ(stored.size(), 6U);
    for (const auto& [code, dto, preunet, tariffPrice] : stored) {
        SCOPED_TRACE(code.toStdString());
        const ArticleTerms terms = *readArticleTerms(myapp(), code);
        // The refresh treats all articles in one go; here each is looked up alone, and both must
        // agree.
        const resultatPreu price = PVP(myapp(), priceRequest(myapp(), code, terms.saleUnit()));
        // The quantity is 0, as a stored discount cannot know how much will be ordered: only rows
        // without a real minimum may count.
        const double discount =
            price.preufixe
                ? 0
                : PortaDto(myapp(), discountRequest(myapp(), terms, price.tarifa, 0)).dto;
        EXPECT_EQ(tariffPrice, FormatNumber(myapp(), NumberKind::Total, price.preu));
        EXPECT_EQ(dto, FormatNumber(myapp(), NumberKind::Total, discount).toDouble());
        // The net price is worked out from the unrounded price and discount and rounded once at
        // the end.
        EXPECT_EQ(
            preunet,
            FormatNumber(myapp(), NumberKind::Total, price.preu * (1 - discount / 100)).toDouble());
    }
}

TEST_F(NetPriceTest, ACodeThatIsNoCleanTextIsStoredShownAndChargedAtItsOwnRows)
{
    // Latin-1 "CAFÉ" and "CAFÈ"; a text article A1 beside a blob-coded price row of the same bytes;
    // a blob-coded article B2 beside a text-coded price row of the same bytes.
    app.sql(R"(
        INSERT INTO clients (codic_tarifa) VALUES ('T1');
        INSERT INTO articles (codic_article, desc_article, codic_ivapro, existencias) VALUES
            (CAST(X'434146C9' AS TEXT), 'Cafe 1', 'N', 100), (CAST(X'434146C8' AS TEXT), 'Cafe 2', 'N', 100),
            ('A1', 'Texto', 'N', 100), (X'4232', 'Blob', 'N', 100);
        INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, preu) VALUES
            ('T1', CAST(X'434146C9' AS TEXT), '', 5), ('T1', CAST(X'434146C8' AS TEXT), '', 7),
            ('T1', X'4131', '', 9), ('T1', 'A1', '', 2), ('T1', X'4232', '', 4), ('T1', 'B2', '', 6);)");
    // Skips the fixture's A and B, and takes the codes as the program itself reads them, since the
    // lookups below are given these strings.
    const auto articles = myapp().dbConn.select(
        "SELECT codic_article, desc_article FROM articles WHERE codic_ivapro = 'N' AND rowid > 2 "
        "ORDER BY rowid",
        {}, [](const SqlRow& row) { return std::pair(row.text(0), row.text(1)); });
    ASSERT_EQ(articles.size(), 4U);
    // In rowid order. The two CAFÉ codes differ in a single byte that is not valid UTF-8, so a
    // lossy decoding would merge them. A1 must not get the 9 of the blob row, nor B2 the 6 of the
    // text row.
    const std::vector<QString> prices{u"5.00"_s, u"7.00"_s, u"2.00"_s, u"4.00"_s};

    // Both ways of storing prices: as the tariff row stands, and through the discount rules.
    for (const bool withDiscounts : {false, true}) {
        SCOPED_TRACE(withDiscounts ? "net prices" : "tariff prices");
        if (withDiscounts) {
            // The row fits none of the articles, so only the way of storing changes and the
            // expected prices stay the same. It remains in the table, which is why the round
            // without discounts comes first.
            addDiscounts("('C1','other',10,0)");
        }
        UpdateDtos(myapp());
        for (size_t at = 0; at < articles.size(); ++at) {
            const auto& [code, description] = articles[at];
            SCOPED_TRACE(description.toStdString());
            const QString stored = myapp()
                                       .dbConn
                                       .value("SELECT CampoLibre10 FROM articles WHERE "
                                              "desc_article = ?",
                                              {description})
                                       .toText();
            // The tariff way stores the bare number and the other a formatted one; formatting both
            // makes them comparable.
            EXPECT_EQ(FormatNumber(myapp(), NumberKind::Total, stored.toDouble()), prices[at]);
            const auto shown = previewLine(myapp(), code, 1, {});
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->Precio_unitario, prices[at]);
        }
    }
    for (const auto& [code, description] : articles) {
        add(code, 1);
    }
    // Makes the lines come from the database, so the codes have to survive being written and read
    // as well.
    restart();
    ASSERT_EQ(lines().size(), articles.size());
    for (const liniaCarrito& line : lines()) {
        // Restored lines need not come in the order of adding, so the article is found by its
        // code.
        const auto at =
            std::ranges::find(articles, line.num_producto, &std::pair<QString, QString>::first) -
            articles.begin();
        // A code that was altered on the way is not found and gives the end position, which must
        // not be used as an index.
        ASSERT_LT(at, std::ssize(articles));
        EXPECT_EQ(line.Descripcion, articles[static_cast<size_t>(at)].second);
        // Compared as numbers, because a restored price may be written with fewer decimals.
        EXPECT_EQ(line.Precio_unitario.toDouble(), prices[static_cast<size_t>(at)].toDouble());
    }
}

TEST_F(NetPriceTest, TheNoteIsWhatTheCartChargesForOneBaseUnit)
{
    sellInBoxes();
    addDiscounts("('C1','A',10,1), ('C1','A',20,5)");
    // The note asks for a quantity of 1: the 10 % row is reached and the 20 % row is not, so 10
    // becomes 9.00.
    EXPECT_EQ(CalculaEquivalencia(myapp(), u"A"_s), u"12 Unidad/CAJ, Unidad a: 9.00€"_s);
    addGeneralDiscount();
    // The article's own row outranks the family's 5 %.
    EXPECT_EQ(CalculaEquivalencia(myapp(), u"A"_s), u"12 Unidad/CAJ, Unidad a: 9.00€"_s);

    app.sql("UPDATE tarixprodu SET preufixe = 1");
    myapp().settings.preuNetPP = true;
    myapp().tpcdtoPP = 2;
    // The fixed price drops the 10 %, yet the prompt-payment discount still applies: 10 x 0.98 =
    // 9.80.
    EXPECT_EQ(CalculaEquivalencia(myapp(), u"A"_s), u"12 Unidad/CAJ, Unidad a: 9.80€"_s);
    EXPECT_TRUE(lines().empty());
}

TEST_F(NetPriceTest, ThereIsNoNoteWithoutTwoKnownUnits)
{
    // Each change breaks one condition: the sale unit is the base unit, the box has no content, or
    // the base unit has no row.
    for (const char* change : {"UPDATE articles SET unidadmedidaventa = 'UD'",
                               "UPDATE unidadmedida_producto SET cantidad = NULL",
                               "DELETE FROM unidadmedida_producto WHERE unidadmedida = 'UD'"}) {
        // Undoes the previous change, together with sellInBoxes, which also sets the sale unit
        // back to CAJ.
        app.sql("DELETE FROM unidadmedida_producto");
        sellInBoxes();
        app.sql(change);
        EXPECT_EQ(CalculaEquivalencia(myapp(), u"A"_s), QString()) << change;
    }
}

} // namespace
} // namespace vendora

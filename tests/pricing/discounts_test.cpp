/*
 * Checks which discount an article gets when several rows could apply: first by the rank of the
 * source, then by the best row within it. The lookup exists in two forms, one that queries the
 * database for a single request and one that works on rows read beforehand, and the fixture's
 * helper compares the two on each call.
 */
#include "pricing/prices/discounts.h"
#include "pricing/pricing_test.h"

namespace vendora {
namespace {

class DiscountsTest : public PricingTest {
protected:
    // Article A must exist, since its terms are dereferenced unchecked. A mismatch between the two
    // lookups is reported here, whatever the calling test then expects of the result.
    resultatDto discount(double quantity = 1)
    {
        const peticioDto request =
            discountRequest(myapp(), *readArticleTerms(myapp(), u"A"_s), u"T1"_s, quantity);
        const resultatDto single = PortaDto(myapp(), request);
        EXPECT_EQ(single, PortaDto(readAllPriceRows(myapp()).value(u"A"_s),
                                   DiscountRows::readAll(myapp(), u"C1"_s), request));
        return single;
    }
};

TEST_F(DiscountsTest, EachSourceYieldsOnlyToThoseRankedAboveIt)
{
    // Each percentage is its source's rank; the rows at 50 % apply to nobody here.
    app.sql(R"(
        INSERT INTO tarixprodu (codic_tarifa, codic_article, dto) VALUES ('T2', 'A', 50), ('T1', 'A', 1);
        INSERT INTO DescxClixPro (descuento, codic_client, grupo_descuento, codic_article,
                                  codic_familia, codic_subfamilia) VALUES
            (12, 'G', 1, '@', '', ''), (11, 'C1', 0, '@', '', ''), (10, '@', 0, 'A', '', ''),
            (9, 'G', 1, 'AG', '', ''), (8, 'C1', 1, 'AG', '', ''), (7, 'G', 1, '', 'F', NULL),
            (6, 'G', 1, '', 'F', 'S'), (5, 'G', 1, 'A', '', ''), (4, 'C1', 0, NULL, 'F', ''),
            (3, 'C1', 0, '', 'F', 'S'), (2, 'C1', NULL, 'A', NULL, NULL),
            (50, 'G', 0, 'A', '', ''), (50, 'G2', 1, 'A', '', ''), (50, 'C1', 0, 'AG', '', ''),
            (50, 'C1', 0, '', 'F', 'S2'), (50, '@', 0, '@', 'F', ''), (50, '', 1, 'A', '', '');
        UPDATE DescxClixPro SET CANT_MINIMA = 0;)");
    // Each round sets the winning percentage to 0, which must let the next source through instead
    // of ending the search with no discount.
    for (int rank = 1; rank <= 12; ++rank) {
        myapp().dbCliente.grupo_descuento = u"G"_s;
        EXPECT_EQ(discount().dto, rank);
        if (rank == 5) {
            // Without a group the rows of G at 5, 6 and 7 drop out and 8 is next. The row with an
            // empty customer code must not match the empty group, or 50 would come back.
            myapp().dbCliente.grupo_descuento.clear();
            EXPECT_EQ(discount().dto, 8);
        }
        myapp().dbConn.execute("UPDATE tarixprodu SET dto = 0 WHERE dto = ?", {rank});
        myapp().dbConn.execute("UPDATE DescxClixPro SET descuento = 0 WHERE descuento = ?", {rank});
    }
    EXPECT_EQ(discount(), resultatDto{});
}

TEST_F(DiscountsTest, ASourceGivesItsBestRowWhoseMinimumIsReached)
{
    addDiscounts(
        "('C1','A',5,1), ('C1','A',8,10), ('C1','A',8,10), ('C1','A',30,NULL), ('C1','A',40,'')");
    // descuento2 numbers the rows, so the result tells which of the two equal 8 % rows was taken:
    // the first.
    app.sql("UPDATE DescxClixPro SET descuento2 = rowid, importe = 4");
    // Even a quantity of 0 does not reach the rows whose minimum is NULL or empty.
    EXPECT_EQ(discount(0).dto, 0);
    EXPECT_EQ(discount(5).dto, 5);
    EXPECT_EQ(discount(10), (resultatDto{.dto = 8, .dto2 = 2, .importe = 4}));
}

} // namespace
} // namespace vendora

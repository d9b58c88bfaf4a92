/*
 * Checks that gifts from "buy so many, get some" promotions agree on two routes: the gift line
 * that a cart change leaves behind, and what giftUnits(), currentPromotions() and
 * leadingPromotion() report for display. The tests build on the fixture's promotion 10 for article
 * B and edit the promotion tables or the lists in memory first, because the gift is expected right
 * after add() or changeLine().
 */
#include "pricing/cart_figures.h"
#include "pricing/pricing_test.h"
#include "pricing/promotions.h"
#include "pricing/sales.h"

namespace vendora {
namespace {

using PromotionsTest = PricingTest;

TEST_F(PromotionsTest, TheCartGivesWhatTheOverlayAnnounces)
{
    app.sql("UPDATE LINPROMOCIONES SET CANTIDAD = 2 WHERE TIPO_LINEA = 'R'");
    // The gift is 2 for each time the buy quantity counts. MULTIPLO 1 counts whole multiples: 13
    // holds two sixes, so 4. MULTIPLO 2 wants an exact multiple: 12 gives 4, 13 nothing. The rows
    // of 0.1 and 0.3 guard the division, which in doubles is 2.9999999999999996 and cut off would
    // give 4, not 6. A buy quantity of 0 gives nothing.
    const struct {
        SqlValue MULTIPLO;
        double buy;
        double quantity;
        double units;
    } cases[] = {
        {0, 6, 6, 2},     {0, 6, 7, 0},     {1, 6, 5, 0},  {1, 6, 13, 4},
        {2, 6, 12, 4},    {2, 6, 13, 0},    {3, 6, 13, 6}, {{}, 6, 7, 6},
        {1, 0.1, 0.3, 6}, {2, 0.1, 0.3, 6}, {1, 0, 5, 0},  {3, 0, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        myapp().dbConn.execute(
            "UPDATE LINPROMOCIONES SET MULTIPLO = ?, CANTIDAD = ? WHERE TIPO_LINEA = 'O'",
            {c.MULTIPLO, c.buy});
        // The count of two lines below, a line and its gift, holds only in a cart without the
        // lines of the case before.
        emptyCart(myapp());
        add(u"B"_s, c.quantity);
        EXPECT_EQ(lines().size() == 2 ? lines()[1].Cantidad : 0, c.units);
        EXPECT_EQ(giftUnits(myapp(), u"B"_s, c.quantity).value_or(0), c.units);
    }
}

TEST_F(PromotionsTest, TheOverlayAnnouncesNoGiftThatTheCartWouldNotGive)
{
    // B's buy line of 12 belongs to another promotion than its running one of 6.
    app.sql(R"(
        INSERT INTO CAPPROMOCIONES (CODIGO, FECHA_INICIO, FECHA_FINAL)
            VALUES ('11', 20260101, 20260102), ('12', 20260301, 20260305);
        INSERT INTO LINPROMOCIONES (CODIGO, TIPO_LINEA, CODIC_ARTICLE, CANTIDAD, MULTIPLO, CODIGO_LINEA)
            VALUES ('', 'O', 'B', 12, 1, 3), ('', 'R', 'B', 5, 1, 3);)");
    const struct {
        const char* promotion; ///< of the gift row of the buy line of 12
        double units;
    } cases[] = {{"12", 5}, {"11", 0}, {"0", 0}, {"", 0}, {"13", 0}};
    // Thirteen also holds two sixes of promotion 10, which alone would give 2. The 0 expected in
    // four cases shows that the reached buy line of 12 decides even when its own promotion has
    // ended, is unknown or has no code.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.promotion);
        myapp().dbConn.execute("UPDATE LINPROMOCIONES SET CODIGO = ? WHERE CODIGO_LINEA = 3",
                               {QString::fromUtf8(c.promotion)});
        emptyCart(myapp());
        add(u"B"_s, 13);
        EXPECT_EQ(lines().size() == 2 ? lines()[1].Cantidad : 0, c.units);
        EXPECT_EQ(giftUnits(myapp(), u"B"_s, 13).value_or(0), c.units);
    }
}

TEST_F(PromotionsTest, TheGiftLineFollowsItsLine)
{
    const qint64 id = add(u"B"_s, 1);
    add(u"A"_s, 1);
    changeLine(myapp(), id, {.Cantidad = 6});
    changeLine(myapp(), id, {.Cantidad = 13});
    ASSERT_EQ(cart(), u"B:13 +B:2 A:1"_s);
    EXPECT_EQ(lines()[1].codigo_promocion, u"10"_s);
    // Two gifts at 3.40 are 6.80 of discount, and the base leaves them out: 13 x 3.40 + 10.00 =
    // 54.20.
    EXPECT_EQ(lines()[1].importe_descuento, 6.8);
    EXPECT_EQ(shownUnitPrice(myapp(), lines()[1]), 0);
    EXPECT_EQ(header().base, u"54.20"_s);
    EXPECT_EQ(changeLine(myapp(), lines()[1].idlinea, {.Cantidad = 9}), CartResult::Refused);

    changeLine(myapp(), id, {.Cantidad = 5});
    EXPECT_EQ(cart(), u"B:5 A:1"_s);
    // The new line is the one that reaches six, yet the gift stands behind the first line of B.
    const qint64 later = add(u"B"_s, 6);
    EXPECT_EQ(cart(), u"B:5 +B:1 A:1 B:6"_s);
    removeLine(myapp(), later);
    EXPECT_EQ(cart(), u"B:5 A:1"_s);
    EXPECT_EQ(header().base, u"27.00"_s);
}

TEST_F(PromotionsTest, TheGreatestBuyLineReachedDecidesWhileItsPromotionRuns)
{
    app.sql(R"(
        INSERT INTO CAPPROMOCIONES (CODIGO, FECHA_INICIO, FECHA_FINAL) VALUES ('11', 20260305, 20260305);
        INSERT INTO LINPROMOCIONES (CODIGO, TIPO_LINEA, CODIC_ARTICLE, CANTIDAD, MULTIPLO, CODIGO_LINEA)
            VALUES ('11', 'O', 'A', 12, 0, 2), ('11', 'O', 'B', 12, 1, 3), ('11', 'R', 'B', 5, 1, 3);)");
    const qint64 id = add(u"B"_s, 13);
    add(u"A"_s, 12);
    EXPECT_EQ(cart(), u"B:13 +B:5 A:12"_s);
    // The last day of a promotion still counts. One day later both 10 and 11 are over, so the next
    // change of the line takes the gift away.
    app.device.time.advance(24h);
    changeLine(myapp(), id, {.Cantidad = 14});
    EXPECT_EQ(cart(), u"B:14 A:12"_s);
}

TEST_F(PromotionsTest, OnlyRunningEntriesGetABadge)
{
    myapp().dbCapPromociones = {{"1", "20260101", "20260304"}, {"2", "20260305", "20260305"}};
    myapp().dbLinPromociones = {{"B", "1"}, {"A", "2"}, {"B", "2"}, {"B", "3"}};
    EXPECT_THAT(currentPromotions(myapp(), u"B"_s),
                testing::ElementsAre(testing::Field(&PromotionLine::CODIGO, u"2"_s)));
    // B has promotion 2 running, but between entries of an ended and an unknown one, so it has no
    // leading promotion; the only entry of A is running.
    EXPECT_FALSE(leadingPromotion(myapp(), u"B"_s));
    EXPECT_TRUE(leadingPromotion(myapp(), u"A"_s));
}

TEST_F(PromotionsTest, AddingAPromotionRaisesTheLineToTheNextMultiple)
{
    app.sql("UPDATE articles SET unidadmedida = 'UD', unidadmedidaventa = 'CAJ'");
    EXPECT_EQ(AfegeixPromocio(myapp(), u"B"_s), CartResult::Done);
    EXPECT_EQ(cart(), u"B:6 +B:1"_s);
    EXPECT_EQ(lines()[0].unidadmedida, u"UD"_s);

    app.sql("INSERT INTO LINPROMOCIONES (TIPO_LINEA, CODIC_ARTICLE, CANTIDAD, CODIGO_LINEA) VALUES "
            "('O', 'B', 50, 2)");
    // The last argument picks the buy line with CODIGO_LINEA 1, so the step stays 6 beside the new
    // row of 50. A quantity that is already a multiple still goes up: 6 becomes 12.
    for (const auto& [from, to] : {std::pair{4, 6}, {6, 12}, {13, 18}}) {
        changeLine(myapp(), lines()[0].idlinea, {.Cantidad = static_cast<double>(from)});
        AfegeixPromocio(myapp(), u"B"_s, u"1"_s);
        EXPECT_EQ(lines()[0].Cantidad, to);
    }
}

TEST_F(PromotionsTest, NothingIsAddedForAGuestOrWithoutABuyQuantityOrArticle)
{
    myapp().usuario.clear();
    EXPECT_EQ(AfegeixPromocio(myapp(), u"B"_s), CartResult::Refused);
    logIn();
    EXPECT_EQ(AfegeixPromocio(myapp(), u"A"_s), CartResult::Refused);
    app.sql("DELETE FROM articles");
    EXPECT_EQ(AfegeixPromocio(myapp(), u"B"_s), CartResult::Refused);
    EXPECT_EQ(cart(), QString());
}

} // namespace
} // namespace vendora

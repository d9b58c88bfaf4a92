#include "pricing/paid_mark.h"
#include "pricing/pricing_test.h"

namespace vendora {
namespace {

class PaidMarkTest : public PricingTest {
protected:
    void pay() { EXPECT_TRUE(markOrderPaid(myapp(), header().Importe_total)); }
};

TEST_F(PaidMarkTest, AnOrderIsPaidOnlyAtTheTotalThatWasPaid)
{
    add(u"A"_s, 1);
    pay();
    const qint64 extra = add(u"B"_s, 1);
    EXPECT_FALSE(header().facturat);
    restart();
    EXPECT_FALSE(isOrderPaid(myapp()));
    EXPECT_EQ(amountPaid(myapp()), u"12.10"_s);
    removeLine(myapp(), extra);
    EXPECT_TRUE(header().facturat);
}

TEST_F(PaidMarkTest, NeitherASyncNorARestartMovesAPaidTotal)
{
    offerOrderDiscount();
    add(u"A"_s, 10);
    setPrice(u"A"_s, 20);
    myapp().settings.DescuentoAplicado = 5;

    myapp().payingOrder = true;
    CheckProductesCarrito(myapp());
    RecalculaTotals(myapp());
    myapp().payingOrder = false;
    pay();
    restart();
    CheckProductesCarrito(myapp());
    EXPECT_EQ(header().Importe_total, u"108.90"_s);
    EXPECT_EQ(header().TPC_descCIAL, 10);
    EXPECT_TRUE(isOrderPaid(myapp()));
}

TEST_F(PaidMarkTest, TheOrderOfARestoredCartDoesNotMoveItsTotal)
{
    // 0.1 + 0.1 + 0.105 and 0.105 + 0.1 + 0.1 lie on different sides of the half cent.
    app.sql("DELETE FROM grupiva");
    for (const auto& [article, price] : {std::pair{u"A"_s, 0.1}, {u"A"_s, 0.1}, {u"B"_s, 0.105}}) {
        setPrice(article, price);
        add(article, 1);
    }
    pay();
    restart();
    EXPECT_TRUE(isOrderPaid(myapp()));
}

TEST_F(PaidMarkTest, TheMarkEndsWithTheCart)
{
    const std::vector<std::function<void()>> endings{
        [&] { emptyCart(myapp()); },
        [&] { closeOrder(myapp()); },
        [&] { removeLine(myapp(), lines()[0].idlinea); },
    };
    add(u"A"_s, 1);
    for (const auto& end : endings) {
        pay();
        end();
        add(u"A"_s, 1);
        EXPECT_EQ(amountPaid(myapp()), std::nullopt);
    }
}

TEST_F(PaidMarkTest, TheMarkOutlastsALogoutButPaysForNoOtherOrder)
{
    add(u"A"_s, 1);
    pay();
    lines().clear();
    header() = {};
    RecalculaTotals(myapp());
    ReadTemp(myapp());
    EXPECT_TRUE(isOrderPaid(myapp()));

    app.sql("DELETE FROM LinVentaTemp");
    app.device.time.advance(1s);
    restart();
    add(u"A"_s, 1);
    EXPECT_FALSE(isOrderPaid(myapp()));
}

TEST_F(PaidMarkTest, APaymentThatCannotBeStoredStillCounts)
{
    add(u"A"_s, 1);
    myapp().directoriCache += u"/missing"_s;
    EXPECT_FALSE(markOrderPaid(myapp(), u"12.10"_s));
    RecalculaTotals(myapp());
    EXPECT_TRUE(isOrderPaid(myapp()));
}

} // namespace
} // namespace vendora

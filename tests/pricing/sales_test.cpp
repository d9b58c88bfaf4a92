#include "pricing/cart_figures.h"
#include "pricing/pricing_test.h"
#include "pricing/quantity.h"
#include "pricing/sales.h"
#include "pricing/stock.h"

namespace vendora {
namespace {

using SalesTest = PricingTest;

resultatVenta sale(const char* article, double quantity)
{
    return {.article = article, .cantidad = quantity};
}

/// One cell for each quantity, in the columns "0", "1", ...
resultatVenta grid(const std::vector<std::optional<double>>& quantities)
{
    resultatVenta result{.article = u"B"_s, .teGrid = true};
    for (const auto& quantity : quantities) {
        result.variants.push_back({.v1 = {QString::number(result.variants.size())},
                                   .v2 = {u"L"_s},
                                   .cantidad = quantity});
    }
    return result;
}

TEST_F(SalesTest, ASaleChangesOneLineOfItsArticle)
{
    EXPECT_EQ(AfegeixProducte(myapp(), sale("A", 0), SaleOrigin::ListRow), CartResult::Refused);
    add(u"A"_s, 0);
    add(u"A"_s, 1);
    add(u"A"_s, 1);
    AfegeixProducte(myapp(), sale("A", 0.1), SaleOrigin::Replenishment);
    AfegeixProducte(myapp(), sale("A", 0.2), SaleOrigin::ListRow);
    AfegeixProducte(myapp(), sale("B", 6), SaleOrigin::Overlay);
    EXPECT_EQ(cart(), u"A:0 A:0.1 A:0.2 B:6 +B:1"_s);
    EXPECT_EQ(cartQuantity(myapp(), u"A"_s), 0.3);
    EXPECT_EQ(cartQuantity(myapp(), u"B"_s), 6);

    AfegeixProducte(myapp(), sale("B", 0), SaleOrigin::ListRow);
    EXPECT_EQ(cart(), u"A:0 A:0.1 A:0.2"_s);
    EXPECT_EQ(header().base, u"3.00"_s);
}

TEST_F(SalesTest, TheHookVetoesOnlyNewLinesThatNobodyHasAskedItAbout)
{
    myapp().dbCliente.estado = 2;
    EXPECT_EQ(AfegeixProducte(myapp(), sale("A", 1), SaleOrigin::ListRow), CartResult::Refused);
    EXPECT_EQ(AfegeixProducte(myapp(), grid({1, 2}), SaleOrigin::Overlay), CartResult::Refused);
    EXPECT_EQ(cart(), QString());
    AfegeixProducte(myapp(), sale("A", 1), SaleOrigin::Overlay);
    AfegeixProducte(myapp(), sale("A", 2), SaleOrigin::ListRow);
    applySheetSale(myapp(), grid({1}), std::nullopt);
    EXPECT_EQ(cart(), u"A:2 B:1"_s);
    EXPECT_EQ(app.ui.alerts.size(), 2);
}

TEST_F(SalesTest, AGridChangesItsFilledCellsWithoutRepricingOrTouchingTheGift)
{
    AfegeixProducte(myapp(), grid({2, std::nullopt, 6}), SaleOrigin::Overlay);
    setPrice(u"B"_s, 1);
    AfegeixProducte(myapp(), grid({0, std::nullopt, 8}), SaleOrigin::Overlay);
    EXPECT_EQ(cart(), u"B:2 +B:1 B:8"_s);
    EXPECT_EQ(header().base, u"34.00"_s);
}

TEST_F(SalesTest, TheSheetEditsItsOwnLineWhileThatExists)
{
    InsertemLinia(myapp(), {.num_producto = u"A"_s, .observacions = u"sliced"_s});
    const qint64 id = lines()[0].idlinea;
    add(u"A"_s, 2);
    applySheetSale(myapp(), {.article = u"A"_s, .cantidad = 5, .unidadmedida = u"CAJ"_s}, id);
    EXPECT_EQ(cart(), u"A:5 A:2"_s);
    EXPECT_EQ(lines()[0].unidadmedida, u"CAJ"_s);
    EXPECT_EQ(lines()[0].observacions, QString());
    removeLine(myapp(), id);
    applySheetSale(myapp(), sale("A", 7), id);
    EXPECT_EQ(cart(), u"A:2 A:7"_s);
}

TEST_F(SalesTest, MadeToOrderArticlesPassTheStockBlockButNotThePurge)
{
    myapp().dbArticles = {{.codic_article = u"A"_s}};
    myapp().settings.bloquearVentaSinStock = true;
    app.sql("UPDATE articles SET CampoLibre1 = '-1'");
    add(u"A"_s, 2);
    add(u"B"_s, 6);
    EXPECT_TRUE(storeStock(myapp(), u"A"_s, 1.5));
    EXPECT_EQ(myapp().dbArticles[0].existencias, 1.5);
    EXPECT_TRUE(hasLinesWithoutStock(myapp()));

    myapp().settings.nomEmpresa = u"Dunor"_s;
    EXPECT_FALSE(hasLinesWithoutStock(myapp()));
    EXPECT_FALSE(isShort(myapp(), lines()[0]));
    myapp().stockRevisado = true;
    EXPECT_TRUE(isShort(myapp(), lines()[0]));

    storeStock(myapp(), u"B"_s, 7);
    purgeLinesWithoutStock(myapp());
    EXPECT_EQ(cart(), u"B:6 +B:1"_s);
    storeStock(myapp(), u"B"_s, 6);
    purgeLinesWithoutStock(myapp());
    EXPECT_EQ(cart(), QString());
}

TEST(QuantityTest, StepsDoNotDrift)
{
    EXPECT_EQ(stepUp(0.1, 0.2), 0.3);
    EXPECT_EQ(stepDown(100.1, 100), 0.1);
    EXPECT_EQ(stepDown(2, 3), 0);
    EXPECT_TRUE(canStepUp(999998));
    EXPECT_FALSE(canStepUp(999999));
}

TEST(QuantityTest, AMultipleIsAWholeNumberOfSteps)
{
    for (const auto& [quantity, step] :
         {std::pair{0.3, 0.1}, {0.75, 0.25}, {0.12, 0.04}, {999999.9, 0.1}, {3, 0}}) {
        EXPECT_TRUE(isMultipleOf(quantity, step)) << quantity;
    }
    for (const auto& [quantity, step] : {std::pair{0.4, 0.25}, {10, 6}, {0.13, 0.04}}) {
        EXPECT_FALSE(isMultipleOf(quantity, step)) << quantity;
    }
}

} // namespace
} // namespace vendora

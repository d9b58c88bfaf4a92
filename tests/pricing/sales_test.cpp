/*
 * Checks how a sale from a list row, the overlay, the sheet or a replenishment turns into cart
 * lines, and that a preview foretells the same line without leaving a trace. AfegeixProducte() and
 * applySheetSale() either change an existing line or add one, then gift and totals follow. The
 * stock test covers the block and the purge, and the quantity tests the decimal steps beneath them
 * all. Expected amounts rest on the fixture's prices, which PreviewTest replaces for article A.
 */
#include "core/helpers/format_number.h"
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
    // The running number keeps the cells apart as variants; a cell without a quantity is one that
    // nobody filled in.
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
    // Unlike a sale, InsertemLinia() takes a quantity of 0 and makes a separate line each time,
    // which gives three lines of A to choose from.
    add(u"A"_s, 0);
    add(u"A"_s, 1);
    add(u"A"_s, 1);
    // The origin decides which line changes: a replenishment takes the second, passing over the
    // one of 0, and a list row takes the last.
    AfegeixProducte(myapp(), sale("A", 0.1), SaleOrigin::Replenishment);
    AfegeixProducte(myapp(), sale("A", 0.2), SaleOrigin::ListRow);
    AfegeixProducte(myapp(), sale("B", 6), SaleOrigin::Overlay);
    EXPECT_EQ(cart(), u"A:0 A:0.1 A:0.2 B:6 +B:1"_s);
    // Added as plain doubles, 0.1 and 0.2 give 0.30000000000000004, so the sum has to be rounded
    // for this to hold. The quantity of B below leaves its gift out.
    EXPECT_EQ(cartQuantity(myapp(), u"A"_s), 0.3);
    EXPECT_EQ(cartQuantity(myapp(), u"B"_s), 6);

    // A quantity of 0 removes the line of B, and its gift with it.
    AfegeixProducte(myapp(), sale("B", 0), SaleOrigin::ListRow);
    EXPECT_EQ(cart(), u"A:0 A:0.1 A:0.2"_s);
    EXPECT_EQ(header().base, u"3.00"_s);
}

TEST_F(SalesTest, TheHookVetoesOnlyNewLinesThatNobodyHasAskedItAbout)
{
    // With this estado new lines are refused. A single sale from the overlay, a change of an
    // existing line and a sale from the sheet still pass. The refused grid has two cells but
    // raises one alert, hence two alerts in all.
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
    // The cell of 0 leaves its line at 2, and the one of 8 raises the 6. The base stays at the old
    // price: 10 x 3.40 = 34.00, where the new price would make it 10.00.
    AfegeixProducte(myapp(), grid({0, std::nullopt, 8}), SaleOrigin::Overlay);
    EXPECT_EQ(cart(), u"B:2 +B:1 B:8"_s);
    EXPECT_EQ(header().base, u"34.00"_s);
}

TEST_F(SalesTest, TheSheetEditsItsOwnLineWhileThatExists)
{
    InsertemLinia(myapp(), {.num_producto = u"A"_s, .observacions = u"sliced"_s});
    const qint64 id = lines()[0].idlinea;
    add(u"A"_s, 2);
    // The id outranks the position: the first line changes although a later one has the same
    // article. The sale replaces the unit and the remark too, so a sale without a remark clears
    // it.
    applySheetSale(myapp(), {.article = u"A"_s, .cantidad = 5, .unidadmedida = u"CAJ"_s}, id);
    EXPECT_EQ(cart(), u"A:5 A:2"_s);
    EXPECT_EQ(lines()[0].unidadmedida, u"CAJ"_s);
    EXPECT_EQ(lines()[0].observacions, QString());
    removeLine(myapp(), id);
    // An id whose line is gone adds a new line and does not fall back on the other line of A.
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
    // Two of A are wanted and 1.5 are there, so the line is short. The new stock must reach the
    // article list in memory as well as the table.
    EXPECT_TRUE(storeStock(myapp(), u"A"_s, 1.5));
    EXPECT_EQ(myapp().dbArticles[0].existencias, 1.5);
    EXPECT_TRUE(hasLinesWithoutStock(myapp()));

    // Under this nomEmpresa the -1 in CampoLibre1 exempts an article from the block, until
    // stockRevisado is set; from then on the line counts as short again.
    myapp().settings.nomEmpresa = u"Dunor"_s;
    EXPECT_FALSE(hasLinesWithoutStock(myapp()));
    EXPECT_FALSE(isShort(myapp(), lines()[0]));
    myapp().stockRevisado = true;
    EXPECT_TRUE(isShort(myapp(), lines()[0]));

    // The gift needs stock too: 6 + 1 fit into 7, but not into the 6 stored next, and then line
    // and gift both go.
    storeStock(myapp(), u"B"_s, 7);
    purgeLinesWithoutStock(myapp());
    EXPECT_EQ(cart(), u"B:6 +B:1"_s);
    storeStock(myapp(), u"B"_s, 6);
    purgeLinesWithoutStock(myapp());
    EXPECT_EQ(cart(), QString());
}

/// Article A sold by the box of 24 at 0.83 a unit, as drinks are to a hotel: three boxes are
/// 59.76 less 5 %, which is 56.772 and not three times the rounded 18.92 of one box.
class PreviewTest : public SalesTest {
protected:
    PreviewTest()
    {
        app.sql(R"(
            UPDATE articles SET unidadmedida = 'UD', unidadmedidaventa = 'CAJ' WHERE codic_article = 'A';
            UPDATE tarixprodu SET unidadmedida = 'UD', preu = 0.83 WHERE codic_article = 'A';
            INSERT INTO unidadmedida_producto (codic_article, unidadmedida, unidadmedidabase, cantidad)
                VALUES ('A', 'CAJ', 'UD', 24), ('A', 'UD', 'UD', 1);)");
        addDiscounts("('C1','A',5,0)");
    }

    /// What the cart holds, in memory and on the device, down to the last digit.
    QString state()
    {
        QStringList parts{header().Importe_total,
                          header().TPC_descCIAL.value_or(-1) == 0
                              ? u"0"_s
                              : QString::number(*header().TPC_descCIAL),
                          myapp().num_Pedido, QString::number(myapp().linDoc),
                          QString::number(myapp().stockRevisado)};
        for (const liniaCarrito& line : lines()) {
            // Seventeen significant digits tell any two doubles apart, so even a change in the
            // last bit of an amount shows.
            parts.append(
                u"%1 %2 %3"_s.arg(line.idlinea).arg(line.Importe, 0, 'g', 17).arg(line.precioud));
        }
        // total() gives 0.0 for an empty table, where sum() would give null and turn the whole
        // text into null.
        parts.append(app.myapp()
                         .dbConn
                         .value("SELECT count(*) || ' ' || total(Importe) FROM "
                                "LinVentaTemp")
                         .toText());
        return parts.join(u'|');
    }
};

TEST_F(PreviewTest, APreviewIsTheLineThatTheSaleMakesAndLeavesTheCartAsItWas)
{
    struct Case {
        const char* what;
        double quantity;
        QString unit;
        std::function<void()> before;
    };
    // The loop does not undo the settings that a case makes, so a case added at the end runs under
    // those of the cases before it.
    const std::vector<Case> cases{
        {"boxes at a discount", 3, u"CAJ"_s, [] {}},
        {"units", 7, u"UD"_s, [] {}},
        {"a change of the line's quantity and unit", 2, u"UD"_s, [&] { add(u"A"_s, 3, u"CAJ"_s); }},
        {"prompt payment, net in the price", 3, u"CAJ"_s,
         [&] {
             myapp().tpcdtoPP = 2;
             myapp().settings.preuNetPP = true;
         }},
        {"an order discount that the sale earns, from a price of many decimals", 4, u"CAJ"_s,
         [&] {
             app.sql("INSERT INTO tarifes (codic_tarifa, preu_iva) VALUES ('T1', 1);"
                     "UPDATE tarixprodu SET preu = 12.1 WHERE codic_article = 'A'");
             myapp().dbCliente.codic_ivaneg = u"RE"_s;
             offerOrderDiscount();
             // Twenty of B are at most 68.00, short of the 100 that the discount asks for; the
             // four boxes of A previewed next carry the order over it.
             add(u"B"_s, 20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyCart(myapp());
        // Set so that state() would show a preview that clears it.
        myapp().stockRevisado = true;
        c.before();
        // The pointer serves only to copy the id. Without a line of A there is no id, and the
        // preview is of a new line.
        const liniaCarrito* changed = lastLineOf(myapp(), u"A"_s);
        const auto id = changed ? std::optional(changed->idlinea) : std::nullopt;
        const QString before = state();
        // The address, not just the content, must survive: a preview that rebuilt the list of
        // lines would leave such a pointer dangling.
        const liniaCarrito* held = lines().empty() ? nullptr : &lines().front();
        const auto preview = previewLine(myapp(), u"A"_s, c.quantity, c.unit, id);
        EXPECT_EQ(state(), before);
        if (held != nullptr) {
            EXPECT_EQ(&lines().front(), held) << "a screen may hold a line across a preview";
        }
        ASSERT_TRUE(preview);

        AfegeixProducte(myapp(),
                        {.article = u"A"_s, .cantidad = c.quantity, .unidadmedida = c.unit},
                        SaleOrigin::Overlay);
        // Looked up again because the sale may have added a line and moved the others. The ids
        // below agree only if the preview foretells the next id without using it up.
        const liniaCarrito& line = *lastLineOf(myapp(), u"A"_s);
        EXPECT_EQ(preview->idlinea, line.idlinea);
        EXPECT_EQ(preview->Importe, line.Importe);
        EXPECT_EQ(preview->Importe_DtoPP, line.Importe_DtoPP);
        EXPECT_EQ(preview->Precio_unitario, line.Precio_unitario);
        EXPECT_EQ(preview->precioud, line.precioud);
        EXPECT_EQ(preview->Tpc_DtoCliProd, line.Tpc_DtoCliProd);
    }
}

TEST_F(PreviewTest, ThreeBoxesAmountToWhatTheCartCharges)
{
    const auto boxes = previewLine(myapp(), u"A"_s, 3, u"CAJ"_s);
    ASSERT_TRUE(boxes);
    // Three times the rounded 18.92 would be 56.76, so the total has to come from the unrounded
    // 56.772.
    EXPECT_EQ(FormatNumber(myapp(), NumberKind::Total, shownAmount(myapp(), *boxes)), u"56.77"_s);
    EXPECT_EQ(FormatNumber(myapp(), NumberKind::Total, shownUnitPrice(myapp(), *boxes)),
              u"18.92"_s);
    EXPECT_FALSE(previewLine(myapp(), u"unknown"_s, 1, {}));
}

TEST_F(PreviewTest, AVariantPairIsPricedInTheSaleUnitAndItsGridAsItsLinesAddUp)
{
    // This price stands in when no tariff row fits. The only row of A is by the unit, so a lookup
    // without a unit would give 15 and not the 24 x 0.83 = 19.92 of a box.
    app.sql("UPDATE articles SET tarifa1 = 15 WHERE codic_article = 'A'");
    resultatVenta shirts = grid({2, std::nullopt, 3});
    shirts.article = u"A"_s;
    const double previewed = previewGridAmount(myapp(), u"A"_s, shirts.variants);
    EXPECT_TRUE(lines().empty());
    AfegeixProducte(myapp(), shirts, SaleOrigin::Overlay);
    ASSERT_EQ(cart(), u"A:2 A:3"_s);
    for (const liniaCarrito& line : lines()) {
        EXPECT_EQ(line.unidadmedida, u"CAJ"_s);
        EXPECT_EQ(line.Precio_unitario, u"19.92"_s);
        EXPECT_EQ(line.precioud, u"0.83"_s);
    }
    EXPECT_EQ(previewed, lines()[0].Importe + lines()[1].Importe);

    // Now the cells have lines in the cart, so the preview must price a change of the first and
    // still count the second.
    shirts.variants[0].cantidad = 4;
    const double changed = previewGridAmount(myapp(), u"A"_s, shirts.variants);
    AfegeixProducte(myapp(), shirts, SaleOrigin::Overlay);
    EXPECT_EQ(changed, lines()[0].Importe + lines()[1].Importe);
}

TEST(QuantityTest, StepsDoNotDrift)
{
    // Plain doubles would give 0.30000000000000004 here and a little less than 0.1 below. Stepping
    // down stops at 0, and stepping up at 999999.
    EXPECT_EQ(stepUp(0.1, 0.2), 0.3);
    EXPECT_EQ(stepDown(100.1, 100), 0.1);
    EXPECT_EQ(stepDown(2, 3), 0);
    EXPECT_TRUE(canStepUp(999998));
    EXPECT_FALSE(canStepUp(999999));
}

TEST(QuantityTest, AMultipleIsAWholeNumberOfSteps)
{
    // Remainders of binary fractions mislead: 0.3 / 0.1 falls just short of 3. A step of 0 sets no
    // condition, so any quantity passes.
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

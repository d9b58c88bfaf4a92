/*
 * Checks the entry of a sale from the keypad up to the finished overlay. The first tests call the
 * quantity logic and the variant query directly. The overlay tests put a receiving screen beneath
 * the overlay, operate it by taps, and read what the receiver was handed. An empty answer means
 * that the overlay was closed without a sale, which differs from no answer yet.
 */
#include "core/screens/app_screen.h"
#include "ordering/sale/quantity_entry.h"
#include "ordering/sale/sale_article.h"
#include "pricing/cart.h"
#include "support/rig/app_test.h"
#include "support/test_app.h"

namespace vendora {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(QuantityEntryTest, KeysReplaceExtendAndStopAtSixDigits)
{
    struct Case {
        double start;
        double step;
        QString keys;
        QString shown;
    };
    // The first digit replaces the start value and later ones extend it, so 12 then "34" shows 34.
    // A step down stops at zero: 2 - 3 gives 0. Two steps of 0.1 from 0.1 must read 0.3, without
    // the rounding error of binary fractions. The limit of 999999 is tested before a step, not
    // after: 999998 + 6 passes it and gives 1000004, after which both the next step and the digit
    // are ignored.
    const std::vector<Case> cases{
        {12, 1, u"34"_s, u"34"_s},         {1, 1, u"1234567"_s, u"123456"_s},
        {1, 1, u"999999+"_s, u"999999"_s}, {1, 1, u"7C5"_s, u"5"_s},
        {1, 1, u"1-5"_s, u"5"_s},          {2, 3, u"-"_s, u"0"_s},
        {0.1, 0.1, u"++"_s, u"0.3"_s},     {999998, 6, u"++1"_s, u"1000004"_s},
    };
    for (const Case& c : cases) {
        QuantityEntry entry(c.start, c.step);
        for (const QChar key : c.keys) {
            if (key == u'+') {
                entry.increase();
            } else if (key == u'-') {
                entry.decrease();
            } else if (key == u'C') {
                entry.clear();
            } else {
                entry.typeDigit(key);
            }
        }
        EXPECT_EQ(entry.text(), c.shown) << c.keys.toStdString();
    }
}

TEST(VariantsTest, ListedCombinationsNarrowEachAxisAlone)
{
    TestApp app;
    // The rows are inserted out of their ORDEN, and X belongs to another group, so the expected
    // "AB" proves both sorting and filtering. The third combination names other groups, which
    // keeps C and 2 out of the results for G and H.
    app.sql("INSERT INTO VARIANTES (CODIGO, GRUPO_VARIANTE, TIPO, ORDEN) VALUES ('B', 'G', 1, 2), "
            "('A', 'G', 1, 1), ('C', 'G', 1, 3), ('X', 'other', 1, 0), ('1', 'H', 2, 1), "
            "('2', 'H', 2, 2), ('3', 'H', 2, 3);"
            "INSERT INTO VARIANTES_PRODUCTO (CODIGO, VARIANTE1, VARIANTE2, Codigo_GrupoVariante1, "
            "Codigo_GrupoVariante2) VALUES ('P', 'A', '1', 'G', 'H'), ('P', 'B', '3', 'G', 'H'), "
            "('P', 'C', '2', 'other', 'other')");
    const auto codes = [&](const QString& article, VariantAxis axis, const QString& group) {
        QString joined;
        for (const Variant& variant : readVariants(app.myapp(), article, axis, group)) {
            joined += variant.CODIGO;
        }
        return joined;
    };
    // Each axis is narrowed on its own: the pairs A/1 and B/3 yield columns A, B and rows 1, 3, so
    // a grid built from them also has the unlisted A/3 and B/1.
    EXPECT_EQ(codes(u"P"_s, VariantAxis::Columns, u"G"_s), u"AB"_s);
    EXPECT_EQ(codes(u"P"_s, VariantAxis::Rows, u"H"_s), u"13"_s);
    // An article without combinations gets the whole group.
    EXPECT_EQ(codes(u"unlisted"_s, VariantAxis::Columns, u"G"_s), u"ABC"_s);
}

using Sales = std::vector<std::optional<resultatVenta>>;

/// Stands for the catalogue beneath the overlay.
class SaleReceiver : public AppScreen {
public:
    SaleReceiver(MyApp& myapp, Sales& sales) : AppScreen(myapp), m_sales(sales) {}

    // Empty answers are recorded too, so that waiting for an answer also ends when the overlay is
    // merely dismissed.
    void popupVenta(const std::optional<resultatVenta>& sale) override { m_sales.push_back(sale); }

private:
    Sales& m_sales;
};

class SaleOverlayTest : public AppTest {
protected:
    void SetUp() override
    {
        constexpr Route<> kReceiver{"receiver"};
        startAs(sample::kPlain.code, sample::kPlain.password);
        // Lets the downloads begun at the start finish, so that they do not run on during the
        // test.
        waitUntil([&] { return !myapp().downloads.queueRunning; });
        stage().screens().add<SaleReceiver>(kReceiver, "Probe.qml", myapp(), m_sales);
        myapp().ui.gotoScreen(kReceiver, {});
    }

    void open(const SaleParameters& parameters)
    {
        // Drops the answers of an earlier opening, since `handedBack()` expects exactly one.
        m_sales.clear();
        myapp().ui.showOverlay(routes::popVenta, {Effect::SlideUp, 200ms}, parameters);
        expectOverlay(routes::popVenta);
    }

    QString quantity() { return find(u"quantity"_s).property("text").toString(); }
    void add() { tap(u"Añadir al carrito"_s); }

    std::optional<resultatVenta> handedBack()
    {
        waitUntil([&] { return !m_sales.empty(); }, u"the overlay's answer"_s);
        // Gives a mistaken second answer time to arrive before the count is checked.
        settle();
        EXPECT_EQ(m_sales.size(), 1);
        return m_sales.front();
    }

private:
    Sales m_sales;
};

TEST_F(SaleOverlayTest, ShowsThePriceAndTheGiftOfTheQuantityAndHandsItOver)
{
    open({.codi = sample::kRice.code});
    EXPECT_THAT(texts(), testing::IsSupersetOf({u"2.00 €"_s, u"0 unidades de regalo"_s}));
    // With the quantity cleared, adding hands over nothing and the overlay stays open; an answer
    // here would make the count in `handedBack()` two.
    tap(u"C"_s);
    add();
    tap(u"6"_s);
    expectText(u"1 unidad de regalo"_s);
    screenshot(u"sale-gift-one"_s);
    // Typing 12 and stepping up once gives 13, hence 13 x 2.00 = 26.00 € and a second gift unit.
    tap(u"C"_s);
    tap(u"1"_s);
    tap(u"2"_s);
    tap(u"Más"_s);
    EXPECT_THAT(texts(), testing::IsSupersetOf({u"26.00 €"_s, u"2 unidades de regalo"_s}));
    screenshot(u"sale-gift"_s);
    add();

    const resultatVenta sale = handedBack().value();
    EXPECT_EQ(sale.article, sample::kRice.code);
    EXPECT_EQ(sale.cantidad, 13);
    EXPECT_FALSE(sale.teGrid);
    // The overlay only reports the sale; writing the cart line is left to the screen that receives
    // it.
    EXPECT_TRUE(myapp().dbLineas.empty());
}

TEST_F(SaleOverlayTest, StartsFromTheCartLineAndPricesThePickedUnit)
{
    InsertemLinia(myapp(),
                  {.num_producto = sample::kMilk.code, .Cantidad = 3, .unidadmedida = u"CAJ"_s});
    open({.codi = sample::kMilk.code});
    EXPECT_EQ(quantity(), u"3"_s);
    screenshot(u"sale-units"_s);
    // Picking another unit changes the price as well: seven single units cost 7.00 €, and the unit
    // handed back is UD, not the CAJ of the cart line.
    tap(u"Unidad (1)"_s);
    tap(u"7"_s);
    EXPECT_THAT(texts(), Contains(testing::Truly(
                             [](const QString& text) { return text.startsWith(u"7.00 €"); })));
    add();
    EXPECT_EQ(handedBack().value().unidadmedida, u"UD"_s);
}

TEST_F(SaleOverlayTest, HandsOverNothingThatTheStockOrTheHookRefuses)
{
    open({.codi = sample::kHam.code});
    tap(u"4"_s);
    add();
    answer(u"Añadir"_s, u"Producto no disponible"_s);
    // One less than the refused 4 gets past the stock check, so from here on it is the hook that
    // refuses. The overlay must then stay open, and closing it from outside gives an empty answer.
    tap(u"Menos"_s);
    myapp().hooks.PreSaveProd = [](const resultatVenta&) { return false; };
    add();
    expectOverlay(routes::popVenta);
    tapAt({5, 5});
    EXPECT_FALSE(handedBack());
}

TEST_F(SaleOverlayTest, AQuantityThatIsNoMultipleStaysPendingOnlyWhenMultiplesAreNotEnforced)
{
    for (const bool enforced : {true, false}) {
        myapp().settings.bloquearMultiplos = enforced;
        open({.codi = sample::kWater.code});
        tap(u"8"_s);
        add();
        answer(u"Añadir"_s, u"Cantidad vendida no múltiple de 6"_s);
        // The quantity is raised after the refused 8, yet 8 is what closing hands over when
        // multiples are not enforced: the pending sale is the one that was added, not what the
        // display shows last. When they are enforced the answer is empty, which `value_or` turns
        // into 0.
        tap(u"Más"_s);
        // Not twice on one spot, which the window would take for a double tap.
        tapAt({5, enforced ? 5 : 60});
        EXPECT_EQ(handedBack().value_or(resultatVenta{}).cantidad, enforced ? 0 : 8);
    }
}

TEST_F(SaleOverlayTest, TheGridEditsOneCellAtATimeAndIsCheckedByItsTotal)
{
    myapp().settings.conVariantes = true;
    // The stock equals the 5 already in the cart line plus the 3 typed below, so one more unit in
    // any cell exceeds it.
    sql("UPDATE articles SET existencias = 8 WHERE codic_article = 'TEX001'");
    InsertemLinia(myapp(), {.num_producto = sample::kShirt.code,
                            .Cantidad = 5,
                            .variante1 = u"M"_s,
                            .variante2 = u"NE"_s});
    open({.codi = sample::kShirt.code, .idlinea = myapp().dbLineas.front().idlinea});
    expectText(u"15.00 €"_s);

    tap(u"S Blanco"_s);
    tap(u"3"_s);
    // The price covers the whole grid, not the edited cell: (5 + 3) x 15.00.
    expectText(u"120.00 €"_s);
    screenshot(u"sale-grid"_s);
    // Opening this cell takes the total above the stock, and a single step down brings it back to
    // 8.
    tap(u"XL Granate"_s);
    screenshot(u"sale-grid-editor"_s);
    add();
    answer(u"Añadir"_s, u"Producto no disponible"_s);
    tap(u"Menos"_s);
    add();

    const resultatVenta sale = handedBack().value();
    EXPECT_TRUE(sale.teGrid);
    QStringList filled;
    for (const VariantCell& cell : sale.variants) {
        // Tests whether a quantity is present, not whether it is other than zero. The cell stepped
        // down again must therefore hold none at all, or it would be listed with 0.
        if (cell.cantidad) {
            filled.append(u"%1/%2 %3"_s.arg(cell.v1.CODIGO, cell.v2.CODIGO).arg(*cell.cantidad));
        }
    }
    EXPECT_THAT(filled, ElementsAre(u"S/BL 3"_s, u"M/NE 5"_s));
}

} // namespace
} // namespace vendora

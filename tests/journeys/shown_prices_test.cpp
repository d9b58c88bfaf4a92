/*
 * Follows prices from the catalogue through the sale popup and the cart into the uploaded order
 * lines, to show that the customer pays what was announced. One fixture sells variants and
 * discounted boxes to a customer with special terms; the other changes the unit of a line already
 * in the cart. Both wait for the downloads before reading a price, and then compare texts on
 * screen with the columns the back office receives.
 */
#include "platform/crypto/digest.h"
#include "pricing/cart.h"
#include "support/rig/app_test.h"
#include "support/rig/payments.h"

#include <QRegularExpression>

namespace vendora {
namespace {

using testing::Contains;
using testing::SizeIs;

// Both the catalogue's cells and the popup bear this caption, so the catalogue needs tapNear with
// the article's description.
const QString kBag = u"Añadir al carrito"_s;

/// "Cerveza tostada 33 cl", sold to the hotel by the box of 24 at 0.83 a can less 5 % for drinks.
const sample::Article kDarkBeer{u"CER002"_s, u"Cerveza tostada 33 cl"_s, 0.92, 21, 500};

/// The second edition, which sells by variants, to the hotel with its own tariff and discounts.
class ShownPricesTest : public AppTest {
protected:
    ShownPricesTest() : AppTest(u"marisol"_s) {}

    void SetUp() override
    {
        startAs(sample::kHashed.code, sha256Hex(sample::kHashed.password));
        // Waits for a quiet download queue as well as for articles, since a sync still running
        // could change prices between two checks.
        waitUntil([&] { return !myapp().dbArticles.empty() && !myapp().downloads.queueRunning; });
    }

    void openCatalogueAt(const sample::Article& article)
    {
        myapp().ui.gotoScreen(routes::catalogo, {},
                              CatalogueParameters{CatalogueFilter::filtroarticulo, article.code});
        expectScreen(routes::catalogo);
        expectText(article.description);
    }

    /// A grid cell's price line, which names the article's code where the cell is wide.
    void expectPriceLine(const QString& price)
    {
        waitUntil(
            [&] {
                // Anchored at the start only, so that a code after the price does no harm; the
                // escape keeps the decimal point literal.
                return !texts()
                            .filter(QRegularExpression(u"^"_s + QRegularExpression::escape(price)))
                            .isEmpty();
            },
            price);
    }
};

TEST_F(ShownPricesTest, EveryPriceShownBeforeAnAddIsWhatTheCartChargesAndTheBackOfficeGets)
{
    openCatalogueAt(sample::kShirt);
    expectPriceLine(u"13.5 € / Unidad"_s);
    tapNear(kBag, sample::kShirt.description);
    expectOverlay(routes::popVenta);
    expectText(u"13.50 €"_s);
    tap(u"S Blanco"_s);
    tap(u"3"_s);
    expectText(u"40.50 €"_s);
    tap(u"M Negro"_s);
    tap(u"2"_s);
    // The popup sums over the variants: 3 x 13.50 = 40.50 plus 2 x 13.50 = 27.00. The cart lists
    // the two as separate lines.
    expectText(u"67.50 €"_s);
    screenshot(u"shown-prices-grid"_s);
    tap(kBag);
    expectScreen(routes::catalogo);

    openCatalogueAt(kDarkBeer);
    expectPriceLine(u"18.92 € / Caja"_s);
    tapNear(kBag, kDarkBeer.description);
    expectOverlay(routes::popVenta);
    tap(u"3"_s);
    // Rounding comes last: 24 x 0.83 = 19.92, less 5 % is 18.924, shown as 18.92, and three boxes
    // make 56.772, shown as 56.77. Multiplying the rounded price would give 56.76.
    expectText(u"56.77 €"_s);
    tap(kBag);
    expectScreen(routes::catalogo);

    tap(u"Cesta"_s);
    expectScreen(routes::finpedido);
    for (const QString& amount : {u"40.50 €"_s, u"27.00 €"_s, u"56.77 €"_s}) {
        expectText(amount);
    }
    screenshot(u"shown-prices-cart"_s);
    tap(u"CONTINUAR"_s);
    expectOverlay(routes::entrega);
    tap(u"REALIZAR PEDIDO"_s);
    expectScreen(routes::pagoPedido);
    tap(u"CONTRAREEMBOLSO"_s);
    tap(u"CONTINUAR"_s);
    answer(u"Marisol Hostelería"_s, kSent);

    // The beer's unit price goes out before the discount, 19.92, while the amount includes it and
    // is not rounded.
    EXPECT_EQ(backOffice.sentOrderLines("num_producto || ' ' || unidadmedida || ' ' || Cantidad || "
                                        "' ' || Precio_unitario || ' ' || Importe"),
              QStringList({u"TEX001 UD 3 13.5 40.5"_s, u"TEX001 UD 2 13.5 27"_s,
                           u"CER002 CAJ 3 19.92 56.772"_s}));
}

/// The first edition, where the plain customer buys milk by the box of 12 or by the unit.
class UnitChangeTest : public AppTest {};

TEST_F(UnitChangeTest, TheBackOfficeGetsThePriceOfABaseUnitInTheLinesLastUnit)
{
    startAs(sample::kPlain.code, sample::kPlain.password);
    waitUntil([&] { return !myapp().dbArticles.empty() && !myapp().downloads.queueRunning; });
    // A box that costs less than its twelve units; the oil reaches the minimum order.
    sql("INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, preu, dto) "
        "VALUES ('T1', 'LAC001', 'CAJ', 10.80, 0)");
    // Added directly, as its own price plays no part in the test.
    InsertemLinia(myapp(), {.num_producto = sample::kOil.code, .Cantidad = 5});
    myapp().ui.gotoScreen(routes::catalogo, {},
                          CatalogueParameters{CatalogueFilter::filtroarticulo, sample::kMilk.code});
    expectScreen(routes::catalogo);
    waitUntil([&] { return !texts().filter(QRegularExpression(u"^10.8 € / Caja"_s)).isEmpty(); });

    tapNear(kBag, sample::kMilk.description);
    expectOverlay(routes::popVenta);
    expectText(u"10.80 €"_s);
    tap(kBag);
    expectScreen(routes::catalogo);
    tapNear(kBag, sample::kMilk.description);
    expectOverlay(routes::popVenta);
    // The line already holds a box. Adding units must turn it into 5 UD at the unit's price, not
    // mix the two.
    tap(u"Unidad (1)"_s);
    tap(u"5"_s);
    expectText(u"5.00 €"_s);
    tap(kBag);
    expectScreen(routes::catalogo);

    tap(u"Cesta"_s);
    expectScreen(routes::finpedido);
    tap(u"REALIZAR PEDIDO"_s);
    answer(u"Valdoria Fogones"_s, kSent);
    // A twelfth of the box would be 10.80 / 12 = 0.90, so 1.00 in both columns shows that the
    // price followed the change of unit. The oil has a line too, hence Contains.
    EXPECT_THAT(
        backOffice.sentOrderLines("num_producto || ' ' || Cantidad || ' ' || unidadmedida || "
                                  "' ' || printf('%.2f %.2f', Precio_unitario, precioud)"),
        Contains(u"LAC001 5 UD 1.00 1.00"_s));
}

} // namespace
} // namespace vendora

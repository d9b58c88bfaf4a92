/*
 * Checks that the catalogue and the product sheet hide prices while the customer's data is
 * awaited, and show them again once it is there. The fixture loads a customer normally and then
 * raises the flag by hand, so the prices are still in memory and the flag alone must hide them.
 */
#include "pricing/cart.h"
#include "support/rig/app_test.h"

namespace vendora {
namespace {

using enum CatalogueLayout;

/// A customer whose data has not come yet, after a change of user: the device's prices are
/// nobody's.
class AwaitedPricesTest : public AppTest {
protected:
    void SetUp() override
    {
        startAs(sample::kPlain.code, sample::kPlain.password);
        waitUntil([&] { return !myapp().dbArticles.empty() && !myapp().downloads.queueRunning; });
        // Added while prices are still known, so the layouts are also tried with an article
        // already in the cart.
        InsertemLinia(myapp(), {.num_producto = sample::kCoffee.code, .Cantidad = 2});
        myapp().awaitingCustomerData = true;
    }

    QString shownOn(CatalogueLayout layout, const sample::Article& article)
    {
        myapp().settings.TipoCatalogo = layout;
        myapp().ui.gotoScreen(routes::catalogo, {},
                              CatalogueParameters{CatalogueFilter::filtroarticulo, article.code});
        expectScreen(routes::catalogo);
        // Waits for the row; texts read before it appeared would hold no price either.
        expectText(article.description);
        return texts().join(u'|');
    }
};

TEST_F(AwaitedPricesTest, NoLayoutShowsAPriceUntilTheCustomersDataHasCome)
{
    for (const CatalogueLayout layout : {List, ImageGrid, Replenishment}) {
        for (const sample::Article& article : {sample::kCoffee, sample::kMilk}) {
            const QString shown = shownOn(layout, article);
            EXPECT_FALSE(shown.contains(u'€') || shown.contains(u'%'))
                << static_cast<int>(layout) << " " << shown.toStdString();
        }
    }
    tap(sample::kMilk.description);
    expectScreen(routes::fichaproducto);
    EXPECT_FALSE(texts().join(u'|').contains(u'€'));

    // The counterpart: with the flag down the same row shows 20 € less 10%, which is 18.00 €.
    myapp().awaitingCustomerData = false;
    EXPECT_TRUE(shownOn(List, sample::kCoffee).contains(u"18.00 €"));
}

} // namespace
} // namespace vendora

/*
 * Drives the catalogue screen as a user would, in its three layouts: list rows with a swipe strip,
 * a picture grid and replenishment rows with a stepper. A test logs in, opens a layout on a
 * filter, acts by touch and then compares the texts on screen with the cart in memory. The layout
 * and the cart live in the shared app state, so a test that opens several layouts carries its cart
 * from one to the next. Where geometry matters, items are compared in window coordinates, over
 * several devices and both orientations.
 */
#include "catalogue/browse/catalogue_screen.h"
#include "core/helpers/article_files.h"
#include "platform/files/files.h"
#include "pricing/cart.h"
#include "pricing/cart_figures.h"
#include "support/rig/app_test.h"

#include <QFont>
#include <QQuickWindow>

namespace vendora {
namespace {

using enum CatalogueLayout;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Also serves as the sign that a list row's strip is open, since the list shows this button there.
const QString kBag = u"Añadir al carrito"_s;

class CatalogueTest : public AppTest {
protected:
    void logIn(const sample::Customer& customer = sample::kPlain)
    {
        startAs(customer.code, customer.password);
        // Waits for the queue as well as the articles, so that no queued download is left to
        // replace the settings made below.
        waitUntil([&] { return !myapp().dbArticles.empty() && !myapp().downloads.queueRunning; });
        myapp().settings.TipoStock = u"1"_s;
        myapp().settings.bloquearVentaSinStock = true;
    }

    void open(CatalogueLayout layout, const CatalogueParameters& parameters = {})
    {
        // The layout is set before the screen is asked for, so that the catalogue comes up in it.
        myapp().settings.TipoCatalogo = layout;
        myapp().ui.gotoScreen(routes::catalogo, {}, parameters);
        expectScreen(routes::catalogo);
    }

    void open(CatalogueLayout layout, const sample::Article& article)
    {
        open(layout, {CatalogueFilter::filtroarticulo, article.code});
        // Returns once the article is on screen, so callers can tap or swipe it straight away.
        expectText(article.description);
    }

    /// Replaces the catalogue by "Producto 001" and so on, as a sync would.
    void syncNumberedArticles(int count)
    {
        myapp().dbArticles.clear();
        for (int number = 1; number <= count; ++number) {
            myapp().dbArticles.push_back(
                {.codic_article = QString::number(number),
                 .desc_article = QString::asprintf("Producto %03d", number)});
        }
        // Clearing the vector invalidated every pointer into it; the new version is how a list
        // learns that it must search again.
        ++myapp().catalogueVersion;
    }

    CatalogueScreen& screen()
    {
        // Call this after open(), since the cast result is used as it is and needs the catalogue
        // to be on the stage.
        return *qobject_cast<CatalogueScreen*>(stage().screens().find(routes::catalogo.name()));
    }
    QQuickItem& list() { return *findAll(u"articles"_s).constFirst(); }
    double offset() { return list().property("offset").toDouble(); }
    double rowHeight() { return list().property("cellHeight").toDouble(); }
    void scrollTo(double distance)
    {
        screen().rows()->scrollTo(distance);
        pump();
    }
    double inCart(const sample::Article& article) { return cartQuantity(myapp(), article.code); }
};

TEST_F(CatalogueTest, EachLayoutShowsTheCustomersPricesInItsOwnWords)
{
    logIn();
    // Coffee costs 20 € less 10%, so 18.00 €; milk comes in cases of 12 at 1.00 €, so 12.00 €.
    // Other texts may appear beside the ones named here.
    const std::tuple<CatalogueLayout, sample::Article, QStringList> cases[] = {
        {List, sample::kCoffee, {u"(10%)"_s, u"20 €"_s, u"18.00 €"_s, u"EN STOCK"_s}},
        {List, sample::kMilk, {u"LAC001 12 Unidad/CAJ, Unidad a: 1.00€"_s, u"12.00 €"_s}},
        {ImageGrid, sample::kMilk, {u"12 Unidad/CAJ, Unidad a: 1.00€"_s}},
        {ImageGrid, sample::kSaffron, {u"NO DISPONIBLE"_s}},
        {Replenishment,
         sample::kCoffee,
         {u"CAF001 UD"_s, u"( 10 % )"_s, u"20 €"_s, u"18.00 € / Unidad"_s, u"0.00 €"_s}},
    };
    for (const auto& [layout, article, shown] : cases) {
        open(layout, article);
        EXPECT_THAT(texts(), IsSupersetOf(shown));
    }
    open(ImageGrid, sample::kSaffron);
    // The tile that says the article is unavailable offers no way to add it.
    EXPECT_FALSE(sees(kBag));

    for (const CatalogueLayout layout : {ImageGrid, List, Replenishment}) {
        open(layout, {CatalogueFilter::buscar, u"ca"_s});
        screenshot(u"catalogue-%1"_s.arg(static_cast<int>(layout)));
    }
}

TEST_F(CatalogueTest, ATabletFillsItsCellsWithPicturesAndKeepsPricesBesideTheStock)
{
    // Items have different parents, so their own coordinates cannot be compared until they are
    // mapped to the window.
    const auto inWindow = [](const QQuickItem& item) {
        return item.mapRectToScene({0, 0, item.width(), item.height()});
    };
    const QString note = u"12 Unidad/CAJ, Unidad a: 1.00€"_s;
    for (const QString& tablet : {u"android-tablet"_s, u"ipad"_s}) {
        deviceName = tablet;
        logIn();
        for (const QString& shape : {u"upright"_s, u"turned"_s}) {
            SCOPED_TRACE((tablet + u' ' + shape).toStdString());
            open(ImageGrid, sample::kMilk);
            const QQuickItem& picture = find(u"thumbnail"_s);
            const QQuickItem& image = *picture.childItems().constFirst();
            // The painted size says nothing until the picture has loaded.
            waitUntil([&] { return picture.property("ready").toBool(); }, u"the picture"_s);
            // The drawn picture, not just its frame, must cover 98% of the cell both ways, so
            // neither side may show a wide margin.
            EXPECT_GE(image.property("paintedWidth").toDouble(), 0.98 * picture.width());
            EXPECT_GE(image.property("paintedHeight").toDouble(), 0.98 * picture.height());
            EXPECT_GE(find(note).property("font").value<QFont>().pixelSize(), 12);
            EXPECT_FALSE(find(note).property("truncated").toBool());
            screenshot(u"catalogue-tablet-grid-"_s + shape);

            open(List, sample::kMilk);
            const QRectF price = inWindow(find(u"12.00 €"_s));
            const QRectF stock = inWindow(find(u"EN STOCK"_s));
            // The gap from the price's right edge to the stock's left edge must stay below a fifth
            // of the window: under 200 in a window 1000 wide.
            EXPECT_LT(stock.left() - price.right(), 0.2 * stage().window().width());
            EXPECT_FALSE(find(u"LAC001 "_s + note).property("truncated").toBool());
            screenshot(u"catalogue-tablet-list-"_s + shape);
            // Turns the device for the second pass; the second turn puts it back.
            rotate();
        }
    }
}

TEST_F(CatalogueTest, AListRowKeepsItsMarkClearOfItsPriceAndStockAndItsUnitNoteWholeOnAnyDevice)
{
    const auto inWindow = [](const QQuickItem& item) {
        return item.mapRectToScene({0, 0, item.width(), item.height()});
    };
    for (const QString& device :
         {u"android-phone"_s, u"iphone"_s, u"android-tablet"_s, u"ipad"_s}) {
        deviceName = device;
        logIn();
        for (const QString& shape : {u"upright"_s, u"turned"_s}) {
            SCOPED_TRACE((device + u' ' + shape).toStdString());
            open(List, sample::kMilk);
            // On the turned pass the mark is still there from the upright one, so the article is
            // not added again.
            if (!sees(u"AÑADIDO"_s)) {
                swipe(sample::kMilk.description, {-150, 0});
                tap(kBag);
            }
            const QRectF added = inWindow(find(u"AÑADIDO"_s));
            for (const QString& neighbour : {u"12.00 €"_s, u"EN STOCK"_s}) {
                // A text is drawn as wide as its letters, a tag as wide as itself.
                const QQuickItem& item = find(neighbour);
                const QVariant letters = item.property("contentWidth");
                // Moves the right edge to the end of the letters: a text 100 wide with letters 60
                // wide loses 40. An item without a contentWidth gives an invalid value and keeps
                // its full width.
                const QRectF inked = inWindow(item).adjusted(
                    0, 0, letters.isValid() ? letters.toDouble() - item.width() : 0, 0);
                EXPECT_FALSE(added.intersects(inked)) << neighbour.toStdString();
            }
            screenshot(u"catalogue-added-%1-%2"_s.arg(device, shape));

            open(List, {CatalogueFilter::buscar, u"girasol"_s});
            const QStringList notes = texts().filter(u"Unidad/CAJ, Unidad a:"_s);
            // Without a note on screen the loop below would check nothing.
            ASSERT_THAT(notes, Not(testing::IsEmpty()));
            for (const QString& note : notes) {
                EXPECT_FALSE(find(note).property("truncated").toBool()) << note.toStdString();
            }
            screenshot(u"catalogue-notes-%1-%2"_s.arg(device, shape));
            rotate();
        }
    }
}

TEST_F(CatalogueTest, AGuestSeesNoPricesAndIsAskedToLogInByTheStepper)
{
    startAsGuest();
    waitUntil([&] { return !myapp().dbArticles.empty(); });
    // Stock labels are switched on, so their absence below is due to the guest and not to the
    // setting.
    myapp().settings.TipoStock = u"1"_s;
    for (const CatalogueLayout layout : {List, ImageGrid, Replenishment}) {
        open(layout, sample::kCoffee);
        const QString shown = texts().join(u'|');
        EXPECT_FALSE(shown.contains(u'€') || shown.contains(u'%') || shown.contains(u"STOCK"))
            << shown.toStdString();
        EXPECT_FALSE(sees(kBag));
    }
    // The loop ended on the replenishment layout, whose stepper is in view without a swipe.
    tap(u"Más"_s);
    expectOverlay(routes::validateuser);
    EXPECT_TRUE(myapp().dbLineas.empty());
}

TEST_F(CatalogueTest, ASwipedListRowAddsItsQuantityWithinTheStockAndRemovesItAtZero)
{
    logIn();
    open(List, sample::kHam);
    swipe(sample::kHam.description, {-150, 0});
    // The stepper starts at 1, so three taps make 4, one more than the stock allows. The refusal
    // must leave the cart empty rather than add the 3 that would fit.
    for (int taps = 0; taps < 3; ++taps) {
        tap(u"Más"_s);
    }
    screenshot(u"catalogue-swiped"_s);
    tap(kBag);
    answer(u"Añadir"_s, u"Producto no disponible"_s);
    EXPECT_EQ(inCart(sample::kHam), 0);

    // Down from 4 to 3, which the stock covers. The strip is still open after the refusal.
    tap(u"Menos"_s);
    tap(kBag);
    expectText(u"AÑADIDO"_s);
    expectGone(kBag);
    EXPECT_EQ(inCart(sample::kHam), 3);

    swipe(sample::kHam.description, {-150, 0});
    // One tap more than the three needed to come down from 3, so the stepper has to stop at zero.
    for (int taps = 0; taps < 4; ++taps) {
        tap(u"Menos"_s);
    }
    tap(kBag);
    expectGone(u"AÑADIDO"_s);
    EXPECT_TRUE(myapp().dbLineas.empty());
}

TEST_F(CatalogueTest, AListRowShowsThePriceOfTheQuantityOnItsStepper)
{
    logIn();
    open(List, sample::kCheese);
    expectText(u"10.00 €"_s);
    swipe(sample::kCheese.description, {-150, 0});
    // From 1 to 10, where the unit price has fallen from 10.00 € to 9.50 €; the line then comes to
    // 10 × 9.50 = 95.
    for (int taps = 0; taps < 9; ++taps) {
        tap(u"Más"_s);
    }
    expectText(u"9.50 €"_s);
    tap(kBag);
    expectText(u"AÑADIDO"_s);
    ASSERT_EQ(myapp().dbLineas.size(), 1U);
    EXPECT_EQ(shownAmount(myapp(), myapp().dbLineas[0]), 95);
}

TEST_F(CatalogueTest, ATapOnAListRowOnlyClosesAnOpenStripAndNoSwipeIsATap)
{
    // Gives a late change of screen time to happen, since a check made at once would pass too
    // early.
    const auto expectStillHere = [&] {
        advance(500ms);
        settle();
        EXPECT_EQ(stage().screens().currentScreen(), routes::catalogo.name());
    };
    // A point near the row's left end, as far in as the item is high: (40, 20) for a height of 40.
    // This keeps the touch on the row and away from the strip's buttons.
    const auto leftPartOf = [&](const QString& row) {
        const QQuickItem& item = find(row);
        return item.mapToScene({item.height(), item.height() / 2}).toPoint();
    };
    logIn();
    open(List, {CatalogueFilter::buscar, u"extra"_s});
    // The strip is open on the oil row both times; the tap lands first on another row, then on
    // that same row.
    for (const QString& tapped : {sample::kRice.description, sample::kOil.description}) {
        SCOPED_TRACE(tapped.toStdString());
        swipe(sample::kOil.description, {-150, 0});
        expectText(kBag);
        tapAt(leftPartOf(tapped));
        expectStillHere();
        expectGone(kBag);
    }

    // Sideways, too short to bring the strip in.
    drag(leftPartOf(sample::kRice.description), {-20, 0});
    expectStillHere();
    swipe(sample::kOil.description, {-150, 0});
    expectText(kBag);
    swipe(sample::kOil.description, {150, 0});
    expectGone(kBag);
    // With no strip open, the same tap does open the sheet, which shows that the earlier taps were
    // real ones.
    tapAt(leftPartOf(sample::kRice.description));
    expectScreen(routes::fichaproducto);

    startAsGuest();
    open(List, {CatalogueFilter::buscar, u"extra"_s});
    // A guest's full swipe must not be taken for a tap either.
    drag(leftPartOf(sample::kRice.description), {-150, 0});
    expectStillHere();
}

TEST_F(CatalogueTest, TheReplenishmentStepperChangesItsOwnLineAfterAGiftHasShiftedIt)
{
    logIn();
    open(Replenishment, sample::kRice);
    tap(u"Más"_s);
    open(Replenishment, sample::kHam);
    tap(u"Más"_s);
    // Six of rice earn a gift, which becomes a line of its own and moves the ham line. The ham row
    // on screen was drawn before that, so its stepper must find its line by something other than
    // the old position.
    ASSERT_EQ(changeLine(myapp(), myapp().dbLineas.front().idlinea, {.Cantidad = 6}),
              CartResult::Done);

    // The cart holds one ham: two taps reach the stock of 3 and the third is refused.
    for (int taps = 0; taps < 3; ++taps) {
        tap(u"Más"_s);
    }
    answer(u"Añadir"_s, u"Producto no disponible"_s);
    // The total of three hams; with the rice still at 6, no tap has reached the wrong line.
    expectText(u"300.00 €"_s);
    EXPECT_EQ(inCart(sample::kRice), 6);
    // Rice, its gift and the ham.
    EXPECT_EQ(find(u"Cesta"_s).property("count"), 3);
}

TEST_F(CatalogueTest, ABadgeAddsItsOnlyPromotionAndOffersAChoiceOfSeveral)
{
    logIn();
    open(ImageGrid, sample::kRice);
    tap(u"Promoción 6+1"_s);
    answer(u"Promoción añadida"_s, u"Promoción añadida al carrito"_s);
    // The gift is not part of this quantity, but it is the second line in the basket's count.
    EXPECT_EQ(inCart(sample::kRice), 6);
    EXPECT_EQ(find(u"Cesta"_s).property("count"), 2);

    open(List, sample::kBeer);
    expectText(u"Promoción PROMOS"_s);
}

TEST_F(CatalogueTest, ABlockedCustomerNeitherOpensASheetNorAdds)
{
    logIn(sample::kBlocked);
    open(Replenishment, sample::kOil);
    // Opening the sheet and adding are both refused with the same alert, which has to be answered
    // before the next tap.
    for (const QString& control : {sample::kOil.description, u"Más"_s}) {
        tap(control);
        answer(u"Estado"_s, myapp().settings.txtClienteBloqueado);
    }
    expectScreen(routes::catalogo);
    EXPECT_TRUE(myapp().dbLineas.empty());
}

TEST_F(CatalogueTest, AFilterGoesByItsBarOrByFindingNothing)
{
    logIn();
    open(ImageGrid, sample::kWine);
    tap(u"QUITAR FILTRO"_s);
    expectText(sample::kOil.description);
    expectScreen(routes::catalogo);
    EXPECT_FALSE(sees(u"QUITAR FILTRO"_s));

    myapp().ui.gotoScreen(routes::menu, {});
    // Drops the hidden catalogue, so that the next open() does not come back to the one left
    // above.
    myapp().ui.removeHidden();
    // A category that no sample article has, so the filter finds nothing.
    myapp().filtreCategoria = u"none"_s;
    open(ImageGrid, {CatalogueFilter::categoria});
    answer(u"Filtro catálogo"_s,
           u"No se han encontrado productos para el filtro introducido, se mostrará todo el "
           "catálogo"_s,
           u"DE ACUERDO"_s);
    expectText(sample::kOil.description);
    EXPECT_FALSE(stage().alerts().isOpen());
    EXPECT_FALSE(sees(u"QUITAR FILTRO"_s));
    // The category is cleared as well, or the next visit would find nothing again.
    EXPECT_EQ(myapp().filtreCategoria, QString());
}

TEST_F(CatalogueTest, TheListStaysInPlaceThroughANewPageARedrawATurnAndASync)
{
    logIn();
    syncNumberedArticles(500);
    open(ImageGrid);
    // Far beyond the end, so the list stops at its last row. Of the 500 articles the first page
    // places 150, hence no "Producto 151" yet.
    scrollTo(1e6);
    screenshot(u"catalogue-more"_s);
    const double end = offset();
    EXPECT_FALSE(sees(u"Producto 151"_s));
    tap(u"Cargar más productos"_s);
    expectText(u"Producto 151"_s);
    // The new page is added below, without moving what the user was looking at.
    EXPECT_EQ(offset(), end);

    // Seventy rows of three tiles are 210 articles, so "Producto 211" is the first tile at the top
    // edge.
    scrollTo(70 * rowHeight());
    // The guarded pointer turns null if the tile is destroyed, so finding it again proves that the
    // redraw kept the item instead of building a new one.
    const QPointer<QQuickItem> tile = findAll(u"Producto 211"_s).value(0);
    screen().validateUser(resultatValidacio{});
    pump();
    EXPECT_TRUE(tile && findAll(u"Producto 211"_s).contains(tile));
    EXPECT_EQ(offset(), 70 * rowHeight());

    for (int turns = 0; turns < 2; ++turns) {
        rotate();
        advance(100ms);
        // The row height is read afresh after each turn: the list must stay at the same row,
        // whatever that is in pixels.
        EXPECT_EQ(offset(), 70 * rowHeight());
        EXPECT_NEAR(findAll(u"Producto 211"_s).constFirst()->mapToItem(&list(), {}).y(), 0, 10);
    }

    syncNumberedArticles(3);
    // Three articles cannot fill the old position, so the list has to return to the top, and with
    // one page there is nothing more to load.
    screen().onRecordsReloaded();
    waitUntil([&] { return offset() == 0; });
    EXPECT_THAT(texts(), Contains(u"Producto 003"_s));
    EXPECT_THAT(texts(), Not(Contains(u"Cargar más productos"_s)));
}

TEST_F(CatalogueTest, AThumbnailArrivesAndABrokenOneLeavesItsPlaceEmpty)
{
    logIn();
    // Looks the thumbnail up on each call, since opening another article may replace the item.
    const auto picture = [&](const char* name) {
        return findAll(u"thumbnail"_s).constFirst()->property(name);
    };
    open(ImageGrid, sample::kFlour);
    // A local source means the picture has reached the device; ready means it could be decoded.
    waitUntil([&] { return picture("source").toUrl().isLocalFile() && picture("ready").toBool(); });

    const QString rice = *articleImageFolder(myapp(), sample::kRice.code);
    QDir().mkpath(rice);
    // A file that exists but is no image. It is in place before the screen opens, so the failure
    // comes from decoding it.
    writeFile(rice + u"/thumb.jpg"_s, "<html>");
    open(ImageGrid, sample::kRice);
    waitUntil([&] { return picture("broken").toBool(); });
    // The promotion badge is absent while the picture is broken, but the article can still be
    // bought.
    EXPECT_FALSE(sees(u"Promoción 6+1"_s));
    EXPECT_TRUE(sees(kBag));
}

} // namespace
} // namespace vendora

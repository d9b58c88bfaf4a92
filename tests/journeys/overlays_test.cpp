/*
 * Opens overlays by touch and sends them away by a tap beside them, their close button, the back
 * key or a call from code, then taps the same control again at once. A shared helper does this for
 * a list of controls, and each test brings a screen to the front and names the controls it has. An
 * overlay that fails to open again makes the helper's wait fail.
 */
#include "core/favourites/favourites.h"
#include "pricing/cart.h"
#include "support/rig/app_test.h"

#include <QQuickWindow>

namespace vendora {
namespace {

/// A control of the current screen that opens an overlay.
struct Opener {
    // The text to tap; the field after it is the name that the stage reports while the overlay is
    // open.
    QString control;
    QString overlay;
    /// The search panel stands at the left; every other overlay leaves the top left corner free.
    bool panelAtLeft = false;
};

/// However an overlay goes, a screen must not spend the next tap on it.
class OverlaysTest : public AppTest {
protected:
    void SetUp() override
    {
        // Set before startAs, so that the change is in place when the app starts.
        changeSettings = [](Settings& settings) { settings.VALES = true; };
        startAs(sample::kPlain.code, sample::kPlain.password);
        waitUntil([&] { return !myapp().downloads.queueRunning; });
        createFavouritesList(myapp(), u"Bodega"_s);
    }

    /// Opens each overlay, sends it away in each way that it offers, and opens it again at once.
    void expectEachOpensAfterEachDismissal(const std::vector<Opener>& openers)
    {
        for (const Opener& opener : openers) {
            SCOPED_TRACE(opener.control.toStdString());
            // Remembered before anything opens, since each dismissal must lead back to this very
            // screen.
            const QString screen = stage().screens().currentScreen();
            const auto open = [&] {
                tap(opener.control);
                waitUntil([&] { return stage().screens().currentOverlay() == opener.overlay; },
                          opener.overlay);
                settle();
            };
            const auto expectGoneBack = [&] {
                // The overlay must be gone and the movement over. The next tap then follows
                // directly, which is the moment under test.
                waitUntil([&] { return !myapp().ui.esOverlay() && !stage().screens().isMoving(); },
                          u"the overlay to go"_s);
                EXPECT_EQ(stage().screens().currentScreen(), screen);
            };

            open();
            const int width = stage().window().width();
            // The tap has to land outside the overlay: 5 pixels from the right edge for the panel
            // at the left, otherwise in the top left corner.
            tapAt({opener.panelAtLeft ? width - 5 : 5, 5});
            expectGoneBack();

            open();
            // Not every overlay has this button, and not every run has a back key. Each branch
            // ends by opening the overlay again, so the next way out finds it open.
            if (sees(u"Cerrar"_s)) {
                tap(u"Cerrar"_s);
                expectGoneBack();
                open();
            }
            if (hasBackKey()) {
                pressBack();
                expectGoneBack();
                open();
            }
            // The last way out is by code and needs no reopening; the next control starts from the
            // bare screen.
            myapp().ui.hideOverlay({});
            expectGoneBack();
        }
    }
};

TEST_F(OverlaysTest, TheHomeScreenOpensEachOverlayAfterAnyDismissal)
{
    expectEachOpensAfterEachDismissal({{u"Buscar"_s, u"searchmenu"_s, true},
                                       {u"Favoritos"_s, u"popup"_s},
                                       {u"Menú"_s, u"settings"_s}});
}

TEST_F(OverlaysTest, TheCatalogueOpensEachOverlayAndTheSheetAfterAnyDismissal)
{
    // The layout is fixed and the filter leaves one article, so "Añadir al carrito" can mean only
    // that article's button.
    myapp().settings.TipoCatalogo = CatalogueLayout::ImageGrid;
    myapp().ui.gotoScreen(routes::catalogo, {},
                          CatalogueParameters{CatalogueFilter::filtroarticulo, sample::kOil.code});
    expectScreen(routes::catalogo);
    expectEachOpensAfterEachDismissal({{u"Buscar"_s, u"searchmenu"_s, true},
                                       {u"Favoritos"_s, u"popup"_s},
                                       {u"Opciones"_s, u"popup"_s},
                                       {u"Añadir al carrito"_s, u"popVenta"_s}});

    // Here the tap after the dismissal goes to an article and not to the control that opened the
    // panel, and it must still reach the sheet.
    tap(u"Buscar"_s);
    expectOverlay(routes::searchmenu);
    tapAt({stage().window().width() - 5, 5});
    settle();
    tap(sample::kOil.description);
    expectScreen(routes::fichaproducto);
}

TEST_F(OverlaysTest, TheCartOpensEachOverlayAfterAnyDismissal)
{
    // The line is added by code before the cart is shown, so that the screen does not open empty.
    InsertemLinia(myapp(), {.num_producto = sample::kOil.code, .Cantidad = 2});
    myapp().ui.gotoScreen(routes::finpedido, {});
    expectScreen(routes::finpedido);
    expectEachOpensAfterEachDismissal({{u"Buscar"_s, u"searchmenu"_s, true},
                                       {u"Favoritos"_s, u"popup"_s},
                                       {u"Vale de descuento"_s, u"popupText"_s},
                                       {u"Opciones"_s, u"popup"_s}});
}

TEST_F(OverlaysTest, TheReceiptsAndTheHistoryOpenEachOverlayAfterAnyDismissal)
{
    // Both screens offer the same two controls, so one list serves them.
    for (const auto route : {routes::cobros, routes::docshistory}) {
        myapp().ui.gotoScreen(route, {});
        expectScreen(route);
        expectEachOpensAfterEachDismissal(
            {{u"Buscar"_s, u"searchmenu"_s, true}, {u"Fechas"_s, u"popup"_s}});
    }
}

TEST_F(OverlaysTest, TheProductSheetAndTheProfileOpenEachOverlayAfterAnyDismissal)
{
    myapp().ui.gotoScreen(routes::fichaproducto, {},
                          {.codi = sample::kCheese.code, .desc = sample::kCheese.description});
    expectScreen(routes::fichaproducto);
    // Three of these share the overlay name "popup", so the check tells that a popup opened, not
    // which one.
    expectEachOpensAfterEachDismissal({{u"Opciones"_s, u"popup"_s},
                                       {u"Favoritos"_s, u"popup"_s},
                                       {u"Precios por cantidad"_s, u"popup"_s},
                                       {u"Añadir al carrito"_s, u"popVenta"_s}});

    myapp().ui.gotoScreen(routes::fichausuario, {});
    expectScreen(routes::fichausuario);
    expectEachOpensAfterEachDismissal({{u"Opciones"_s, u"popup"_s}});
}

} // namespace
} // namespace vendora

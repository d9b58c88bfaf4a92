/*
 * Wanders through the app at random, on several devices, to find states that no scripted journey
 * reaches. Each walk starts the app once and visits a list of screens and overlays; at each it
 * performs a run of random acts and then has to bring the app to rest before going on. Cart,
 * settings and data carry over from one starting point to the next, so later ones meet whatever
 * earlier ones left. All chance comes from one seeded generator, and the walk ends with a check of
 * the database.
 */
#include "platform/crypto/digest.h"
#include "support/rig/app_test.h"
#include "support/rig/item_search.h"

#include <QQuickWindow>
#include <QRandomGenerator>

namespace vendora {
namespace {

// One walk: its name becomes the suffix of the test's name, and its seed sets it apart from the
// other walks.
struct Walk {
    const char* name;
    const char* device;
    bool everyFeature;
    quint32 seed;
};

/// Taps, swipes, types, turns the device and presses the back key at random. Any crash, QML
/// warning or busy box that stays fails it; $VENDORA_WALK_SEED and $VENDORA_WALK_STEPS vary it.
class RandomWalkTest : public AppTest, public testing::WithParamInterface<Walk> {
protected:
    // Gives 0 up to bound - 1. The bound must be above zero, so callers with a list that may be
    // empty have to check it first.
    int below(qsizetype bound) { return m_random.bounded(static_cast<int>(bound)); }

    QPoint anywhere()
    {
        const QSize size = stage().window().size();
        // Braces evaluate their elements from left to right, so a given seed always yields x
        // before y. On a window 400 wide, x runs from 0 to 399.
        return {below(size.width()), below(size.height())};
    }

    void tapSomeControl()
    {
        const QRect window({0, 0}, stage().window().size());
        QList<QQuickItem*> controls = controlsBelow(frontLayer());
        // Controls scrolled out of view are dropped, since a tap at their centre would miss the
        // window.
        controls.removeIf([&](QQuickItem* item) { return !window.contains(centreOf(*item)); });
        // Falls back on a random point when no control is left, which also keeps below from being
        // called with zero.
        tapAt(controls.isEmpty() ? anywhere() : centreOf(*controls[below(controls.size())]));
    }

    void act()
    {
        // Besides a customer code, a search word, a voucher and a number, one text mixes a tag, a
        // quote and a letter outside ASCII, for places that show it as markup or put it in a
        // query.
        static const QStringList kTexts{"1001", "aceite", "BIENVENIDA", "<b>'ñ", "12"};
        // The bounds are cumulative: of 100 throws, 68 tap a control, 8 tap anywhere, 7 swipe, 2
        // use two fingers, 6 type, 5 go back and 4 rotate.
        const int dice = below(100);
        if (dice < 68) {
            tapSomeControl();
        } else if (dice < 76) {
            tapAt(anywhere());
        } else if (dice < 83) {
            const QPoint from = anywhere();
            drag(from, anywhere() - from);
        } else if (dice < 85) {
            dragTwo({anywhere(), anywhere()}, {anywhere(), anywhere()});
        } else if (dice < 91) {
            type(kTexts[below(kTexts.size())]);
        } else if (dice < 96) {
            pressBack();
        } else {
            rotate();
        }
        // Often too soon for the transitions and delayed steps under way.
        advance(std::chrono::milliseconds(below(700)));
    }

    /// Answers alerts and closes overlays, as a person who wants out would.
    void comeToRest()
    {
        waitUntil(
            [this] {
                // Each poll clears one layer and reports failure, so the wait looks again after
                // the app has reacted. An alert comes before an overlay, as it has to be answered
                // first.
                if (stage().alerts().isOpen() || myapp().ui.esOverlay()) {
                    stage().alerts().isOpen() ? tapSomeControl() : myapp().ui.hideOverlay();
                    return false;
                }
                // At rest means nothing busy, no transition under way and no overlay left. A busy
                // box that stays up lets the wait run out, which is how the walk notices it.
                return !stage().busyIndicator().isUp() && !stage().screens().isMoving() &&
                       stage().screens().currentOverlay().isEmpty();
            },
            "the app to come to rest");
    }

    /// Chance alone would seldom get far from the home screen.
    std::vector<std::function<void()>> startingPoints()
    {
        Presenter& ui = myapp().ui;
        const auto screen = [&ui](auto route, auto... parameters) {
            // Route and parameters are copied, because the function runs after startingPoints has
            // returned. The presenter is held by reference, so the app must not be restarted while
            // the list is in use.
            return std::function<void()>([=, &ui] { ui.gotoScreen(route, {}, parameters...); });
        };
        const auto overlay = [&ui](auto beneath, auto route, auto... parameters) {
            return std::function<void()>([=, &ui] {
                // The screen beneath is opened first, so the overlay lies over the one it belongs
                // to and not over wherever the last walk ended.
                ui.gotoScreen(beneath, {});
                ui.showOverlay(route, {}, parameters...);
            });
        };
        return {
            screen(routes::catalogo),
            screen(routes::catalogo, CatalogueParameters{CatalogueFilter::habituales}),
            screen(routes::fichaproducto, ProductParameters{sample::kOil.code}),
            screen(routes::fichaproducto, ProductParameters{sample::kBeer.code}),
            overlay(routes::catalogo, routes::popVenta, SaleParameters{sample::kShirt.code}),
            overlay(routes::catalogo, routes::popVenta, SaleParameters{sample::kCoffee.code}),
            overlay(routes::catalogo, routes::searchmenu),
            screen(routes::finpedido),
            overlay(routes::finpedido, routes::entrega),
            overlay(routes::finpedido, routes::entrega_COPIASEGURIDAD),
            overlay(routes::finpedido, routes::calculadora),
            screen(routes::pagoPedido),
            screen(routes::cobros),
            screen(routes::docshistory),
            screen(routes::docscomerciales),
            screen(routes::fichausuario),
            screen(routes::about),
            screen(routes::contacto),
            screen(routes::consultas),
            overlay(routes::menu, routes::popup, ChooserParameters{ChooserMode::Favourites}),
            overlay(routes::menu, routes::validateuser),
            screen(routes::menu),
            overlay(routes::menu, routes::settings),
        };
    }

    // An unset variable reads as 0 and leaves the walk's own seed; with 5 in it, the first walk
    // uses 1005.
    QRandomGenerator m_random{GetParam().seed + qEnvironmentVariableIntValue("VENDORA_WALK_SEED")};
};

// Passed to the rig as changeSettings, so it must be assigned before the app is started.
void switchEverythingOn(Settings& settings)
{
    settings.nomEmpresa = "Otra";
    settings.TipoStock = "SI";
    settings.FormPreGuardar = "pagoPedido";
    for (bool* feature :
         {&settings.conVariantes, &settings.PagoTPVPedido, &settings.RevisarStockOnline,
          &settings.editEntrega, &settings.configurarDirecciones, &settings.ShowCopyLastDoc,
          &settings.ShowConsultas, &settings.ShowContacto, &settings.marcarHabituales}) {
        *feature = true;
    }
}

TEST_P(RandomWalkTest, NothingBreaksAndNothingStaysStuck)
{
    deviceName = GetParam().device;
    if (GetParam().everyFeature) {
        changeSettings = switchEverythingOn;
    }
    startAs(sample::kHashed.code, sha256Hex(sample::kHashed.password));

    // The variable can only lengthen the walk: unset, unreadable or below 15, it still gives 15
    // steps for each starting point.
    const int steps = std::max(qEnvironmentVariableIntValue("VENDORA_WALK_STEPS"), 15);
    for (const auto& begin : startingPoints()) {
        begin();
        settle();
        for (int step = 0; step < steps; ++step) {
            act();
        }
        comeToRest();
    }
    // SQLite answers with the single text "ok" when it finds no damage in the file.
    EXPECT_EQ(myapp().dbConn.value("PRAGMA integrity_check").toText(), "ok");
}

INSTANTIATE_TEST_SUITE_P(Devices, RandomWalkTest,
                         testing::Values(Walk{"Phone", "android-phone", false, 1000},
                                         Walk{"PhoneWithEveryFeature", "android-phone", true, 2000},
                                         Walk{"TabletWithEveryFeature", "android-tablet", true,
                                              3000},
                                         Walk{"Ipad", "ipad", false, 4000}),
                         [](const auto& walk) { return walk.param.name; });

} // namespace
} // namespace vendora

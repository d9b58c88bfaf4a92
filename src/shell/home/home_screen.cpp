/*
 * Runs the hub screen: it fills the carousel and the tile grid from the database and turns taps
 * into catalogue filters, screens, links or panels. `Refresh` loads the data before the screen
 * shows, on rotation, after a login and when records are reloaded. `follow` picks the destination
 * of a picture from the letter in `TIPO`. Two flags guard the overlays, `hihaPopup` for popups and
 * the login and `m_panelOpen` for the search panel and the side menu, and the callbacks that
 * receive a result release them.
 */
#include "shell/home/home_screen.h"

#include "core/diagnostics/usage.h"
#include "core/helpers/lookups.h"
#include "core/helpers/texts.h"
#include "shell/catalogue_jump.h"

namespace vendora {

namespace {

constexpr int kTallScreenPixels = 1500;

std::optional<CatalogueFilter> filterOf(const Feature& feature)
{
    static const QHash<QString, CatalogueFilter> filters{
        {u"T"_s, CatalogueFilter::filtroetiqueta},
        {u"A"_s, CatalogueFilter::filtroarticulo},
        {u"P"_s, CatalogueFilter::filtroproveedor},
        {u"M"_s, CatalogueFilter::filtromarca},
    };
    const auto found = filters.find(feature.TIPO);
    return found == filters.end() ? std::nullopt : std::optional(*found);
}

} // namespace

HomeScreen::HomeScreen(MyApp& myapp)
    : AppScreen(myapp),
      m_carousel(myapp.platform.scheduler),
      m_firstRun(myapp, [this] { askToLogIn(); })
{
}

// A portrait screen 1499 pixels high gets 2 columns and one of 1500 gets 3; landscape or an iPad
// gives 3 at any height. The result depends on the orientation, so `onRotate` has to call
// `Refresh` to announce it.
int HomeScreen::columns() const
{
    const DeviceFacts& device = myapp.device;
    const bool roomy = device.pixels.height() >= kTallScreenPixels || device.esIpad ||
                       device.orientation == Orientation::Landscape;
    return roomy ? 3 : 2;
}

int HomeScreen::cartCount() const
{
    return myapp.isLoggedIn() ? static_cast<int>(myapp.dbLineas.size()) : 0;
}

void HomeScreen::search()
{
    if (claimPanel()) {
        openSearch();
    }
}

void HomeScreen::showUsualProducts()
{
    if (requireLogin()) {
        myapp.ui.removeHidden();
        jumpToCatalogue(myapp, {CatalogueFilter::habituales}, {.delay = 150ms, .slide = 150ms});
    }
}

void HomeScreen::showFavourites()
{
    if (claimPopup()) {
        openChooser({.tipo = ChooserMode::Favourites});
    }
}

void HomeScreen::showCart()
{
    if (requireLogin()) {
        myapp.ui.removeHidden();
        myapp.ui.gotoScreen(routes::finpedido, kForward);
    }
}

void HomeScreen::showDocuments()
{
    myapp.ui.removeHidden();
    myapp.ui.gotoScreen(routes::docscomerciales, kForward);
}

void HomeScreen::showSideMenu()
{
    if (claimPanel()) {
        myapp.ui.showOverlay(routes::settings, {Effect::SlideLeft, 500ms});
    }
}

void HomeScreen::openHighlight(int page)
{
    // A copy, so that the record outlives a `Refresh` that replaces the pages while the tap is
    // followed.
    const Feature highlight = m_carousel.pages()->at(page);
    UserStat(myapp, UsageEvent::Highlight, highlight.CODIGO);
    follow(highlight);
}

void HomeScreen::openTile(int position)
{
    const Feature tile = m_tiles.at(position);
    UserStat(myapp, UsageEvent::FeaturedTile, tile.CODIGO);
    // `H` is handled here because it needs a login and `follow` has no case for it.
    if (tile.TIPO != u"H") {
        follow(tile);
    } else if (requireLogin()) {
        jumpToCatalogue(myapp, {CatalogueFilter::habituales});
    }
}

// The result is ignored: the popup flag is released however the login ended, and the data are read
// again because `cartCount` depends on the session.
void HomeScreen::validateUser(const std::optional<resultatValidacio>& /*result*/)
{
    hihaPopup = false;
    Refresh();
    m_carousel.play();
    m_firstRun.resumeAfterLogin();
}

void HomeScreen::popupSelect(const std::optional<resultatSeleccio>& result)
{
    hihaPopup = false;
    if (result && result->tipo == ChooserMode::Favourites && !result->value.isEmpty() &&
        jumpToFavourites(myapp, result->value)) {
        myapp.ui.removeHidden();
    }
}

void HomeScreen::resumeSearch(const resultatCerca& result)
{
    m_panelOpen = false;
    jumpToSearchResult(myapp, result);
}

void HomeScreen::onCreate()
{
    myapp.ui.removeHidden();
    m_firstRun.begin();
}

void HomeScreen::onWillShow()
{
    // Drops the category that `openCategory` left behind, so that it does not narrow a later visit
    // to the catalogue.
    myapp.filtreCategoria.clear();
    Refresh();
}

void HomeScreen::onDidShow()
{
    myapp.ui.removeScreen(routes::finpedido.name());
    myapp.ui.removeScreen(myapp.ui.previousScreen());
    m_carousel.play();
    // The login that the first run offered may have reported to another screen.
    m_firstRun.resumeAfterLogin();
    if (myapp.settings.isObradorNiveo() && !myapp.selectedCategoria.isEmpty()) {
        browseSelectedCategory();
    }
}

void HomeScreen::onRotate()
{
    Refresh();
    m_carousel.play();
}

void HomeScreen::onOverlayWillHide()
{
    AppScreen::onOverlayWillHide();
    // Released here too, so that a panel dismissed without a result does not make `claimPanel`
    // refuse the next tap.
    m_panelOpen = false;
}

void HomeScreen::Refresh()
{
    std::vector<Feature> tiles = readTiles(myapp);
    for (Feature& tile : tiles) {
        tile.DESCRIPCION = leftBytes(tile.DESCRIPCION, columns() == 2 ? 35 : 28);
    }
    m_tiles.setFeatures(std::move(tiles));
    m_carousel.setPages(readHighlights(myapp));
    emit refreshed();
}

// Flips the flag, so a second call while a panel is open returns false and clears it: from false,
// three calls give true, false, true.
bool HomeScreen::claimPanel()
{
    m_panelOpen = !m_panelOpen;
    return m_panelOpen;
}

void HomeScreen::askToLogIn()
{
    hihaPopup = true;
    openLogin();
}

// The refused action is not kept, so the user chooses it again after logging in.
bool HomeScreen::requireLogin()
{
    if (myapp.isLoggedIn()) {
        return true;
    }
    askToLogIn();
    return false;
}

void HomeScreen::follow(const Feature& feature)
{
    if (feature.TIPO == u"W") {
        myapp.platform.system.openUrl(QUrl(feature.CODIGO));
    } else if (feature.TIPO == u"F") {
        openCategory(feature.CODIGO);
    } else if (const auto filter = filterOf(feature)) {
        // For example, `TIPO` "M" with `CODIGO` "12" opens the catalogue with `filtromarca` and
        // 12.
        jumpToCatalogue(myapp, {*filter, feature.CODIGO});
    } else {
        myapp.ui.removeHidden();
        myapp.ui.gotoScreen(routes::catalogo, {Effect::SlideLeft, 250ms});
    }
}

// A category with subcategories opens the search panel when `MenuToSearch` is on; otherwise it
// filters the catalogue. Under an open overlay the first case does nothing and leaves
// `selectedCategoria` untouched, since `onDidShow` may act on it.
void HomeScreen::openCategory(const QString& category)
{
    if (!myapp.settings.MenuToSearch || !hasSubcategories(myapp, category)) {
        myapp.filtreCategoria = category;
        jumpToCatalogue(myapp, {CatalogueFilter::categoria, category});
    } else if (!myapp.ui.esOverlay()) {
        myapp.selectedCategoria = category;
        browseSelectedCategory();
    }
}

void HomeScreen::browseSelectedCategory()
{
    // Set outright, because `claimPanel` would clear a flag that is already set and refuse.
    m_panelOpen = true;
    openSearch({.categoria = myapp.selectedCategoria});
}

} // namespace vendora

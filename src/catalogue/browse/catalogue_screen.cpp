/*
 * Decides at each showing whether the rows are filtered, rebuilt or just redrawn, and turns taps
 * on the bars and rows into cart changes, popups or other screens. Filters pass through
 * applyFilter() or clearFilter(), which set the article list first and then make the model start
 * from its first page. The handlers that receive a popup's result clear hihaPopup before anything
 * else. After a cart change, redraw() brings both the rows and the bars up to date.
 */
#include "catalogue/browse/catalogue_screen.h"

#include "core/favourites/favourites.h"
#include "core/helpers/lookups.h"
#include "pricing/promotions.h"
#include "pricing/sales.h"

namespace vendora {

// The model keeps references to the article list and the thumbnail loader, so both must stay
// declared ahead of it: members are built in that order and destroyed in reverse.
CatalogueScreen::CatalogueScreen(MyApp& myapp, SearchIndex& index)
    : AppScreen(myapp),
      m_articles(myapp, index),
      m_thumbnails(myapp),
      m_rows(myapp, m_articles, m_thumbnails)
{
}

void CatalogueScreen::onWillShow()
{
    // Each exchange reads a flag and updates it at once: isNew holds for the first showing only,
    // and fromSheet only if a product sheet was opened since the last one.
    const bool isNew = !std::exchange(m_shownBefore, true);
    const bool fromSheet = std::exchange(m_wentToSheet, false);
    const auto given = parameters(routes::catalogo);
    hihaPopup = false;
    // Started before any row is drawn, or rows without a stored picture would get the placeholder
    // and request no download.
    m_thumbnails.start();
    if (given) {
        // The category is left alone here, because the category filter reads it from myapp.
        myapp.valorSearch.clear();
    }

    if (given && given->tipofiltro != CatalogueFilter::None) {
        openFiltered(*given);
    } else if (isNew && !myapp.filtreCategoria.isEmpty()) {
        applyFilter();
    } else if (isNew) {
        m_rows.OmpleList();
        // rememberPosition() stores the offset negated, so a stored -240 scrolls to 240. The rows
        // must be placed before there is anything to scroll.
        m_rows.scrollTo(-myapp.tableViewPosition);
    } else if (fromSheet || (given && given->refresh)) {
        // Redrawing in place keeps the pages already opened, so the user comes back to the same
        // rows.
        m_rows.redraw();
    } else {
        // Starts again from the first page, with whatever filter the article list still has.
        m_rows.OmpleList();
    }
    emit changed();
}

void CatalogueScreen::openFiltered(const CatalogueParameters& given)
{
    switch (given.tipofiltro) {
    case CatalogueFilter::categoria:
        applyFilter();
        break;
    case CatalogueFilter::buscar:
        myapp.valorSearch = given.valor;
        applyFilter();
        break;
    case CatalogueFilter::habituales:
        // Set ahead of the filter, since applyFilter() rebuilds the rows in the layout that the
        // settings name.
        myapp.settings.TipoCatalogo = CatalogueLayout::Replenishment;
        applyFilter(CatalogueFilter::habituales);
        break;
    default:
        applyFilter(given.tipofiltro, given.valor);
    }
}

void CatalogueScreen::applyFilter(CatalogueFilter kind, const QString& value)
{
    m_filterBarShown = !myapp.settings.isObradorNiveo();
    // Category and search text come from myapp whatever the kind, so a caller that does not want
    // them has to clear them first.
    m_articles.setFilter({.categoria = myapp.filtreCategoria,
                          .tipusFiltre = kind,
                          .valorFiltre = value,
                          .valorSearch = myapp.valorSearch});
    m_rows.OmpleList();
    emit changed();

    // Without an active filter an empty result raises no alert, as there is nothing to lift.
    // Otherwise the rows stay empty until the alert is answered, and clearFilter() then brings
    // back the whole catalogue.
    if (m_articles.filtreActiu() && m_articles.size() == 0) {
        myapp.ui.ask({.title = u"Filtro catálogo"_s,
                      .message = u"No se han encontrado productos para el filtro introducido, "
                                 "se mostrará todo el catálogo"_s,
                      .buttons = {u"DE ACUERDO"_s}},
                     this, [this](Alert::Answer) { clearFilter(); });
    }
}

void CatalogueScreen::clearFilter()
{
    myapp.filtreCategoria.clear();
    myapp.valorSearch.clear();
    m_filterBarShown = false;
    m_articles.setFilter({});
    m_rows.OmpleList();
    emit changed();
}

void CatalogueScreen::removeFilter()
{
    myapp.ui.showBusy();
    // The delay gives the event loop a chance to paint the busy sign before the rows are rebuilt.
    after(100ms, [this] { clearFilter(); });
    myapp.ui.hideBusy(300ms);
}

void CatalogueScreen::showUsualProducts()
{
    myapp.filtreCategoria.clear();
    myapp.valorSearch.clear();
    applyFilter(CatalogueFilter::habituales);
}

void CatalogueScreen::showFavourites(const QString& list)
{
    if (list == u"Productos habituales") {
        applyFilter(CatalogueFilter::habituales);
    } else if (confirmListHasEntries(myapp, list)) {
        myapp.filtreCategoria.clear();
        myapp.valorSearch.clear();
        applyFilter(CatalogueFilter::favoritos, list);
    }
}

void CatalogueScreen::goBack()
{
    myapp.ui.gotoScreen(routes::menu, {Effect::SlideRight, 150ms});
}

void CatalogueScreen::search()
{
    if (claimPopup()) {
        openSearch();
    }
}

void CatalogueScreen::chooseFavourites()
{
    if (claimPopup()) {
        openChooser({.tipo = ChooserMode::Favourites});
    }
}

void CatalogueScreen::chooseLayout()
{
    if (claimPopup()) {
        openChooser({.tipo = ChooserMode::Layouts});
    }
}

void CatalogueScreen::openCart()
{
    if (loggedIn()) {
        myapp.ui.gotoScreen(routes::finpedido, {Effect::SlideLeft, 150ms});
    } else {
        openLogin();
    }
}

void CatalogueScreen::tapPicture(const QString& code)
{
    // Like a tap on the top bar, this one is spent on a flag that the search panel has left set.
    if (!std::exchange(hihaPopup, false)) {
        openSheet(code);
    }
}

void CatalogueScreen::openSheet(const QString& code)
{
    if (!confirmNotBlocked(myapp)) {
        return;
    }
    const liniaCarrito* line = firstLineOf(myapp, code);
    // Makes onWillShow() redraw in place on the way back. It is set after the check above, so a
    // refused tap leaves no trace.
    m_wentToSheet = true;
    myapp.ui.gotoScreen(
        routes::fichaproducto, {Effect::Fade, 200ms},
        {.codi = code,
         .desc = Dlookup(myapp, "desc_article", "articles", "codic_article = ?", {code}).toText(),
         .idlinea = line ? std::optional(line->idlinea) : std::nullopt});
}

void CatalogueScreen::step(const QString& code, StepDirection direction)
{
    // The row names its article by code, and a sync may have taken that article off the list since
    // it was drawn.
    const articleCataleg* article = m_articles.find(code);
    if (!article) {
        return;
    }
    if (!loggedIn()) {
        openLogin();
    } else if (m_rows.style() == CatalogueModel::List) {
        // This changes only the figure on the stepper, and the model announces it by itself. The
        // branch below changes the cart, so the count on the bars has to be refreshed as well.
        m_rows.setQuantity(*article,
                           steppedQuantity(*article, m_rows.quantity(*article), direction));
    } else {
        replenish(myapp, *article, direction);
        redraw();
    }
}

void CatalogueScreen::addToCart(const QString& code)
{
    const articleCataleg* article = m_articles.find(code);
    if (!article) {
        return;
    }
    // A list row offers only a quantity, so an article with both variants goes to the sale overlay
    // even in that layout.
    const bool inVariants = myapp.settings.conVariantes && !article->traits->variante1.isEmpty() &&
                            !article->traits->variante2.isEmpty();
    if (!loggedIn()) {
        openLogin();
    } else if (m_rows.style() != CatalogueModel::List || inVariants) {
        openSale(code);
    } else if (addFromList(myapp, *article, m_rows.quantity(*article))) {
        redraw();
    }
}

void CatalogueScreen::openSale(const QString& code)
{
    const liniaCarrito* line = lastLineOf(myapp, code);
    const std::optional<qint64> idlinea = line ? std::optional(line->idlinea) : std::nullopt;
    hihaPopup = true;
    // Drops the quantities chosen on the steppers and closes a row that is slid open, before the
    // overlay comes up.
    m_rows.redraw();
    myapp.ui.showOverlay(routes::popVenta, {Effect::SlideUp, 200ms},
                         {.codi = code, .idlinea = idlinea});
}

void CatalogueScreen::onClickPromoButton(const QString& code, QPointF anchor)
{
    // With one buy line or none there is nothing to choose, so the promotion is applied directly.
    // From two lines on, a menu opens at the anchor.
    if (buyLines(myapp, code).size() <= 1) {
        reportPromotion(myapp, AfegeixPromocio(myapp, code));
        redraw();
    } else if (claimPopup()) {
        openChooser({.tipo = ChooserMode::filtresPromo, .filtro1 = code, .anchor = anchor});
    }
}

void CatalogueScreen::validateUser(const std::optional<resultatValidacio>& result)
{
    // Cleared even when no result came back; left set, it would swallow the next tap on a picture.
    hihaPopup = false;
    if (result) {
        redraw();
    }
}

void CatalogueScreen::popupSelect(const std::optional<resultatSeleccio>& result)
{
    hihaPopup = false;
    if (!result) {
        return;
    }
    if (result->tipo == ChooserMode::filtresPromo) {
        redraw();
    } else if (result->tipo == ChooserMode::Layouts) {
        // Stored before the rebuild, because OmpleList() takes its layout from the settings.
        myapp.settings.TipoCatalogo = static_cast<CatalogueLayout>(result->option);
        m_rows.OmpleList();
    } else if (result->tipo == ChooserMode::Favourites && !result->value.isEmpty()) {
        showFavourites(result->value);
    }
}

void CatalogueScreen::popupVenta(const std::optional<resultatVenta>& result)
{
    hihaPopup = false;
    if (result) {
        reportUnsaved(myapp, AfegeixProducte(myapp, *result, SaleOrigin::Overlay));
        redraw();
    }
}

void CatalogueScreen::resumeSearch(const resultatCerca& result)
{
    hihaPopup = false;
    // A brand travels as the filter's value, whereas a search text goes through myapp.valorSearch,
    // where applyFilter() picks it up.
    if (result.tipofiltro == resultatCerca::Kind::marca) {
        applyFilter(CatalogueFilter::filtromarca, result.valor);
        return;
    }
    if (result.tipofiltro == resultatCerca::Kind::buscar) {
        myapp.valorSearch = result.valor;
    }
    applyFilter();
}

void CatalogueScreen::redraw()
{
    m_rows.redraw();
    // The model's own signals do not reach the login state, the cart count or the other properties
    // of the screen.
    emit changed();
}

} // namespace vendora

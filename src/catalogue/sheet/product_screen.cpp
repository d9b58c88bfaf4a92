/*
 * Shows one article and starts what can be done with it: sharing, favourites, promotions, stock
 * and sale. `onWillShow` keeps the parameters and the opener, on which the other methods rely.
 * `redraw` reads the sheet and the media anew, and is called after events that may have changed
 * them, so no part is updated in place. Popups report back through `popupSelect` and `popupVenta`,
 * which clear `hihaPopup` before they look at the result.
 */
#include "catalogue/sheet/product_screen.h"

#include "catalogue/media/media_sync.h"
#include "catalogue/media/share_mail.h"
#include "catalogue/sheet/stock_refresh.h"
#include "core/diagnostics/usage.h"
#include "core/favourites/favourites.h"
#include "pricing/sales.h"

namespace vendora {

void ProductScreen::onWillShow()
{
    m_given = parameters(routes::fichaproducto).value_or(ProductParameters{});
    // Kept at the start so that `goBack` and a finished sale return to the same screen, whatever
    // overlays open in between.
    m_opener = myapp.ui.previousScreen();
    UserStat(myapp, UsageEvent::ProductSheet, m_given.codi);
    // The sheet is drawn at once from what the device holds, and again when the media have been
    // synchronised.
    redraw();

    myapp.ui.showBusy();
    syncArticleMedia(myapp, m_given.codi, this, [this] {
        // The answer may come after the screen has gone; `onWillHide` has then already taken the
        // busy sign away.
        if (isShown()) {
            redraw();
            myapp.ui.hideBusy(1000ms);
        }
    });
}

void ProductScreen::onRotate()
{
    // People turn the device in order to watch a video.
    if (myapp.ui.currentOverlay() != routes::videoPlayer) {
        myapp.ui.hideOverlay({Effect::SlideDown, 200ms});
    }
    redraw();
}

void ProductScreen::onWillHide()
{
    myapp.ui.hideBusy();
    myapp.ui.removeScreen(name());
}

void ProductScreen::goBack()
{
    myapp.ui.changeScreen(m_opener, {Effect::Fade, 150ms});
}

void ProductScreen::showOptions()
{
    if (claimPopup()) {
        openChooser({.tipo = ChooserMode::optionsficha});
    }
}

void ProductScreen::showTiers()
{
    if (claimCustomerPopup()) {
        openChooser({.tipo = ChooserMode::infopreus, .filtro1 = m_given.codi});
    }
}

void ProductScreen::chooseFavourites()
{
    if (claimPopup()) {
        openChooser({.tipo = ChooserMode::Favourites, .filtro1 = m_given.codi});
    }
}

void ProductScreen::addToCart()
{
    if (claimCustomerPopup()) {
        myapp.ui.showOverlay(
            routes::popVenta, {Effect::SlideUp, 200ms},
            {.codi = m_given.codi, .unidadmedida = m_sheet.saleUnit, .idlinea = m_given.idlinea});
    }
}

bool ProductScreen::claimCustomerPopup()
{
    // Tested before `claimPopup`, so that a guest is sent to the login without a popup being
    // claimed.
    if (!myapp.isLoggedIn()) {
        openLogin();
        return false;
    }
    return claimPopup();
}

void ProductScreen::refreshStock()
{
    offerStockRefresh(myapp, m_given.codi, this, [this] { redraw(); });
}

void ProductScreen::addPromotion(int choice)
{
    // `promotionLines` runs parallel to the choices on show, so choice 1 takes the code at index
    // 1. The default of -1 passes no line, and an index past the end gives an empty code.
    const auto line =
        choice < 0 ? std::nullopt : std::optional(m_sheet.promotionLines.value(choice));
    reportPromotion(myapp, AfegeixPromocio(myapp, m_given.codi, line));
    redraw();
}

void ProductScreen::viewPicture(const QString& file)
{
    myapp.ui.showOverlay(routes::imgView, {Effect::ZoomFade, 250ms},
                         {.codi = m_given.codi, .file = file});
}

void ProductScreen::openMedia(const QString& name)
{
    const auto file = m_media.find(name);
    if (!file) {
        return;
    }
    // A picture goes to its viewer by name and is looked up there again; a video is passed by its
    // path.
    switch (file->kind) {
    case MediaFile::Kind::Image:
        viewPicture(name);
        break;
    case MediaFile::Kind::Video:
        myapp.ui.showOverlay(routes::videoPlayer, {Effect::Fade, 200ms}, {.path = file->path});
        break;
    case MediaFile::Kind::Document:
        openDocument(myapp, *file);
        break;
    }
}

void ProductScreen::validateUser(const std::optional<resultatValidacio>& result)
{
    if (result) {
        // Prices and the cart mark depend on who is logged in, so the sheet is read again.
        redraw();
    }
}

void ProductScreen::popupSelect(const std::optional<resultatSeleccio>& result)
{
    // Cleared before the early return, so that a popup closed without a choice does not leave the
    // flag set. For the price tiers this is all that happens, as neither branch below takes them.
    hihaPopup = false;
    if (!result) {
        return;
    }
    if (result->tipo == ChooserMode::optionsficha) {
        share();
    } else if (result->tipo == ChooserMode::Favourites && !result->value.isEmpty()) {
        if (!fileInFavourites(myapp, result->value, m_given.codi, m_given.desc)) {
            myapp.ui.alert({u"Favoritos"_s, u"No se ha podido guardar el producto en la lista"_s});
        }
        redraw();
    }
}

void ProductScreen::popupVenta(const std::optional<resultatVenta>& result)
{
    hihaPopup = false;
    if (!result) {
        return;
    }
    // The sheet stays open when the cart refuses the sale, as it does not when there was nothing
    // to do.
    const CartResult outcome =
        reportUnsaved(myapp, applySheetSale(myapp, *result, m_given.idlinea));
    if (outcome != CartResult::NotSaved && outcome != CartResult::Final) {
        // Unlike `goBack`, this asks the opener to refresh, because the cart may have changed
        // under it.
        myapp.ui.changeScreen(m_opener, {Effect::Fade, 250ms},
                              CatalogueParameters{.refresh = true});
    }
}

void ProductScreen::share()
{
    // The attachments are read afresh from the article's files, not taken from the media model.
    myapp.platform.system.composeMail(shareMail(myapp.settings.nomEmpresa, m_given.desc,
                                                m_sheet.text, mediaFiles(myapp, m_given.codi)));
}

void ProductScreen::redraw()
{
    m_sheet = readProductSheet(myapp, m_given.codi, m_given.desc, m_given.idlinea);
    m_media.setFiles(mediaFiles(myapp, m_given.codi));
    // Comes last because the bound properties are read again on this signal and must find the new
    // sheet.
    emit changed();
}

} // namespace vendora

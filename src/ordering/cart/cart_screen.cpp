/*
 * Runs the screen of the open order, or of a past document whose rows are read once. A row action
 * looks up the line by its `idlinea`, changes it through the cart functions, and refresh() then
 * rebuilds rows and totals. Choosers answer later through popupSelect(), so m_optionsLine and
 * m_choosingListForLine keep what the answer will refer to. Sending the order is left to
 * m_checkout, which signals back when it is busy, has changed the cart or wants the delivery
 * overlay.
 */
#include "ordering/cart/cart_screen.h"

#include "core/favourites/favourites.h"
#include "core/helpers/euros.h"
#include "ordering/cart/delivery_address.h"
#include "ordering/cart/voucher_entry.h"
#include "platform/numbers.h"
#include "pricing/paid_mark.h"
#include "pricing/quantity.h"
#include "pricing/stock.h"
#include "shell/catalogue_jump.h"

namespace vendora {

namespace {

// The wait between a chooser's answer and the overlay that follows it.
constexpr auto kOverlayPause = 500ms;
// These must match the numbers the line options chooser puts in `option`; applyLineOption()
// ignores others.
constexpr int kRemoveOption = 1;
constexpr int kFavouriteOption = 2;

/// Screens that lead to the cart, but make no sense to go back to.
bool isDeadEnd(const QString& screen)
{
    // An empty name counts too, so that leave() goes to the menu and not to a screen without a
    // name.
    return screen.isEmpty() || screen == routes::fichaproducto || screen == routes::pagoPedido ||
           screen == routes::pagoWeb;
}

} // namespace

CartScreen::CartScreen(MyApp& myapp) : AppScreen(myapp), m_checkout(myapp)
{
    // isLocked() reads the checkout's state, so a change there must go out as this screen's
    // changed(), or QML would keep the old `locked`.
    connect(&m_checkout, &Checkout::busyChanged, this, &CartScreen::changed);
    connect(&m_checkout, &Checkout::cartChanged, this, &CartScreen::refresh);
    connect(&m_checkout, &Checkout::deliveryWanted, this, &CartScreen::openDelivery);
}

void CartScreen::onCreate()
{
    // Decides between cart and document before QML relies on it: isCart and title are CONSTANT
    // properties. A document's rows and totals are filled in here because refresh() passes
    // documents over.
    m_document = parameters(routes::finpedido);
    if (m_document) {
        m_rows.update(documentRows(myapp, *m_document));
        m_totals = documentTotals(myapp, *m_document);
    }
    applyDeliveryDefaults(myapp);
}

void CartScreen::onWillShow()
{
    myapp.ui.removeScreen(routes::docshistory.name());
    refresh();
}

void CartScreen::onRotate()
{
    // Forgets the change of quantity, so continueLabel() goes back from SIGUIENTE to CONTINUAR or
    // REALIZAR PEDIDO.
    m_quantityChanged = false;
    emit changed();
}

void CartScreen::onWillHide()
{
    // A waiting overlay would otherwise open over the next screen, and the checkout would go on
    // without its view.
    m_nextOverlay.reset();
    m_checkout.cancel();
}

QString CartScreen::title() const
{
    return m_document ? u"Documento "_s + m_document->num : u"Cesta"_s;
}

QString CartScreen::delivery() const
{
    if (!isCart() || !myapp.settings.selEntrega) {
        return {};
    }
    const QString& street = myapp.dbCabecera.dom_entrega;
    return street.isEmpty() ? u"Seleccione una dirección de entrega"_s : street;
}

QString CartScreen::banner() const
{
    const Settings& settings = myapp.settings;
    // An order that is held earns no discount any more.
    if (!isCart() || settings.DescuentoAplicado <= 0 || !notice().isEmpty()) {
        return {};
    }
    return u"%1% de descuento en compras superiores a %2"_s.arg(
        plainPercent(settings.DescuentoAplicado), plainEurosInWords(settings.ImporteParaDescuento));
}

QString CartScreen::notice() const
{
    // An empty cart shows no notice, whatever orderHold() would say of it.
    if (!isCart() || myapp.dbLineas.empty()) {
        return {};
    }
    switch (orderHold(myapp)) {
    case OrderHold::Paid:
        return u"Pedido pagado, pendiente de envío"_s;
    case OrderHold::AwaitingConfirmation:
        return u"Pedido enviado, pendiente de confirmación"_s;
    default:
        return {};
    }
}

QString CartScreen::continueLabel() const
{
    // The first case that fits wins. A held order comes first because the checkout sends it
    // without the usual steps, even if a quantity was changed before.
    if (isCart() && !myapp.dbLineas.empty() && orderHold(myapp) != OrderHold::None) {
        return u"ENVIAR PEDIDO"_s;
    }
    if (m_quantityChanged) {
        return u"SIGUIENTE"_s;
    }
    return myapp.settings.selEntrega ? u"CONTINUAR"_s : u"REALIZAR PEDIDO"_s;
}

void CartScreen::increase(int row)
{
    if (const liniaCarrito* line = findLine(myapp, m_rows.lineAt(row))) {
        const double quantity = stepUp(line->Cantidad, line->cant_defecto);
        // The stock is asked about the new quantity, not the present one; a refusal leaves the
        // line as it was.
        if (confirmStockAllows(myapp, line->num_producto, quantity)) {
            setQuantity(line->idlinea, quantity);
        }
    }
}

void CartScreen::decrease(int row)
{
    // The id is kept instead of the row, since rows can move before the question below is
    // answered.
    const qint64 idlinea = m_rows.lineAt(row);
    const liniaCarrito* line = findLine(myapp, idlinea);
    if (!line || line->Cantidad == 0) {
        return;
    }
    const double quantity = stepDown(line->Cantidad, line->cant_defecto);
    // The zero is stored before the question is asked, so NO leaves the line in the order with
    // quantity 0. From there a further decrease does nothing, while an increase works as usual. If
    // the change could not be saved, no question follows.
    if (setQuantity(idlinea, quantity) && quantity == 0) {
        myapp.ui.ask({.title = u"Mi pedido"_s,
                      .message = u"¿Quiere eliminarlo del pedido?"_s,
                      .buttons = {u"SI"_s, u"NO"_s}},
                     this, [this, idlinea](Alert::Answer answer) {
                         if (answer == 0) {
                             remove(idlinea);
                         }
                     });
    }
}

void CartScreen::openProduct(int row)
{
    if (const liniaCarrito* line = findLine(myapp, m_rows.lineAt(row))) {
        myapp.ui.gotoScreen(
            routes::fichaproducto, {Effect::Fade, 200ms},
            {.codi = line->num_producto, .desc = line->Descripcion, .idlinea = line->idlinea});
    }
}

void CartScreen::openLineOptions(int row, QPointF anchor)
{
    if (claimPopup()) {
        // An overlay still waiting from an earlier choice would open on top of this one, and its
        // favourites answer would be applied to the line set next.
        m_nextOverlay.reset();
        m_optionsLine = m_rows.lineAt(row);
        openChooser({.tipo = ChooserMode::opcionslinia, .anchor = anchor});
    }
}

void CartScreen::goBack()
{
    // Read before `pagoWeb` is removed, so that coming from there still counts as a dead end.
    const QString previous = myapp.ui.previousScreen();
    myapp.ui.removeScreen(routes::pagoWeb.name());
    leave(isDeadEnd(previous) || previous == routes::docshistory);
}

void CartScreen::enterVoucher()
{
    if (claimPopup()) {
        askForVoucher(myapp);
    }
}

void CartScreen::search()
{
    if (claimPopup()) {
        openSearch();
    }
}

void CartScreen::browseFavourites()
{
    if (claimPopup()) {
        // A favourites chooser opened for a line and closed without an answer leaves this set; the
        // list picked now would then be filled instead of browsed.
        m_choosingListForLine = false;
        openChooser({.tipo = ChooserMode::Favourites});
    }
}

void CartScreen::empty()
{
    if (myapp.dbLineas.empty()) {
        return;
    }
    // Only an order that may already have arrived needs the question; in the other states
    // emptyCart() is tried at once and its result is reported in afterEmptying().
    if (orderHold(myapp) != OrderHold::AwaitingConfirmation) {
        afterEmptying(emptyCart(myapp));
        return;
    }
    myapp.ui.ask({.title = u"Mi pedido"_s,
                  .message = u"Este pedido puede haber llegado ya a la central. ¿Quiere "
                             "descartarlo?"_s,
                  .buttons = {u"SI"_s, u"NO"_s}},
                 this, [this](Alert::Answer answer) {
                     if (answer == 0) {
                         afterEmptying(discardUnconfirmedOrder(myapp));
                     }
                 });
}

void CartScreen::afterEmptying(CartResult result)
{
    // Unless the cart was really emptied, the screen stays open with its rows as they are.
    if (reportUnsaved(myapp, result) != CartResult::Done) {
        return;
    }
    refresh();
    leave(isDeadEnd(myapp.ui.previousScreen()));
    // The next cart needs its delivery data filled in and confirmed anew.
    myapp.ui.removeScreen(name());
}

void CartScreen::checkOut()
{
    // An address or favourites overlay that is still waiting must not open over the checkout.
    m_nextOverlay.reset();
    m_checkout.start();
}

void CartScreen::popupSelect(const std::optional<resultatSeleccio>& result)
{
    // Lowered before the result is looked at, because a popup closed without a choice ends here
    // too.
    hihaPopup = false;
    if (!result) {
        return;
    }
    switch (result->tipo) {
    case ChooserMode::opcionslinia:
        applyLineOption(result->option);
        break;
    case ChooserMode::Favourites:
        useFavouritesList(result->value);
        break;
    case ChooserMode::Addresses:
        chooseDeliveryAddress(myapp, result->value);
        emit changed();
        // Returns to the delivery data after the address chooser. This goes through the checkout,
        // which refuses a held order and otherwise answers with deliveryWanted, and that opens the
        // overlay.
        m_nextOverlay = myapp.platform.scheduler.once(kOverlayPause, [this] { editDelivery(); });
        break;
    case ChooserMode::fin:
        emit changed();
        // The confirmation resumes the checkout from its first step, not from the place where it
        // stopped.
        m_checkout.confirmDelivery();
        break;
    default:
        break;
    }
}

void CartScreen::popupTextSelect(const std::optional<resultatText>& result)
{
    hihaPopup = false;
    if (result) {
        redeemVoucher(myapp, result->value);
        refresh();
    }
}

void CartScreen::resumeSearch(const resultatCerca& result)
{
    hihaPopup = false;
    jumpToSearchResult(myapp, result, {.busyText = u"Cargando"_s});
}

void CartScreen::refresh()
{
    if (isCart()) {
        m_rows.update(cartRows(myapp));
        m_totals = totalsPanel(myapp);
        emit changed();
    }
}

bool CartScreen::setQuantity(qint64 idlinea, double quantity)
{
    // The price is worked out anew with the quantity, so the whole panel is rebuilt after a
    // successful change and not just this row.
    const LineChange change{.Cantidad = quantity, .repricing = Repricing::ByQuantity};
    if (reportUnsaved(myapp, changeLine(myapp, idlinea, change)) != CartResult::Done) {
        return false;
    }
    m_quantityChanged = true;
    refresh();
    return true;
}

void CartScreen::remove(qint64 idlinea)
{
    reportUnsaved(myapp, removeLine(myapp, idlinea));
    refresh();
}

void CartScreen::applyLineOption(int option)
{
    // Null if the line has gone since its options were opened. Removing needs only the id; filing
    // needs the line's article.
    const liniaCarrito* line = findLine(myapp, m_optionsLine);
    if (option == kRemoveOption) {
        remove(m_optionsLine);
    } else if (option == kFavouriteOption && line) {
        // The article is copied into the callback, as the pointer to the line may not outlive the
        // pause.
        m_nextOverlay =
            myapp.platform.scheduler.once(kOverlayPause, [this, article = line->num_producto] {
                openChooser({.tipo = ChooserMode::Favourites, .filtro1 = article});
                m_choosingListForLine = true;
                // This chooser opens without claimPopup(), so the flag is raised by hand.
                hihaPopup = true;
            });
    }
}

void CartScreen::useFavouritesList(const QString& list)
{
    // Read and cleared in one step, so that an empty answer also ends the filing and the next list
    // is browsed.
    const bool forLine = std::exchange(m_choosingListForLine, false);
    if (list.isEmpty()) {
        return;
    }
    if (!forLine) {
        jumpToFavourites(myapp, list);
    } else if (const liniaCarrito* line = findLine(myapp, m_optionsLine)) {
        // The line is looked up again, since it may have been removed while the chooser was open;
        // then nothing is filed.
        fileInFavourites(myapp, list, line->num_producto, line->Descripcion);
    }
}

void CartScreen::openDelivery()
{
    myapp.ui.showOverlay(routes::entrega, {Effect::SlideRight, 500ms});
    hihaPopup = true;
}

void CartScreen::leave(bool toHome)
{
    myapp.ui.changeScreen(toHome ? routes::menu.name() : myapp.ui.previousScreen(),
                          {Effect::SlideRight, 250ms});
}

} // namespace vendora

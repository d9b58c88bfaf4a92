/*
 * Turns key presses and unit choices into a priced sale of one article, and hands it to the screen
 * beneath as the overlay hides. Once the overlay is set up, each change of quantity, unit or grid
 * goes through `reprice` before `changed` is emitted, so that whoever listens reads the new price.
 * `add` does not report the sale itself: it leaves it in `m_pending`, which `onWillHide` passes
 * on, empty if no sale was accepted.
 */
#include "ordering/sale/sale_overlay.h"

#include "core/helpers/euros.h"
#include "core/helpers/lookups.h"
#include "platform/numbers.h"
#include "pricing/cart_figures.h"
#include "pricing/promotions.h"
#include "pricing/quantity.h"
#include "pricing/sales.h"
#include "pricing/stock.h"

namespace vendora {

// The order counts: the article gives the step that the quantity needs, a changed line overrides
// the unit that was asked for, and the first price needs quantity, unit and grid settled.
void SaleOverlay::onCreate()
{
    const SaleParameters given = parameters(routes::popVenta).value_or(SaleParameters{});
    m_code = given.codi;
    m_article = readSaleArticle(myapp, m_code);
    m_quantity = QuantityEntry(m_article.step, m_article.step);
    m_unit = given.unidadmedida;
    if (!m_article.expeditionUnit.isEmpty() && m_article.expeditionUnit != given.unidadmedida) {
        m_priceSuffix = u" / "_s + unitDescription(myapp, m_article.expeditionUnit);
    }

    // If the line is no longer found, the overlay goes on as for a new sale.
    const liniaCarrito* changedLine = given.idlinea ? findLine(myapp, *given.idlinea) : nullptr;
    if (changedLine) {
        m_changedLine = changedLine->idlinea;
        startFrom(*changedLine);
    }
    if (m_unit.isEmpty()) {
        m_unit = m_article.saleUnit;
    }

    if (myapp.settings.conVariantes && !m_article.variante1.isEmpty() &&
        !m_article.variante2.isEmpty()) {
        openGrid(changedLine != nullptr);
    } else {
        // An article already in the cart opens with its line's quantity and unit, but
        // `m_changedLine` stays empty, as the caller did not ask to change that line.
        if (const liniaCarrito* line = firstLineOf(myapp, m_code); line && !changedLine) {
            startFrom(*line);
        }
        if (myapp.settings.UnidadesMedida) {
            m_units = readSaleUnits(myapp, m_code);
        }
    }
    // Setting the value, even to 0, is what marks a promotion as running: `gift` then shows a text
    // and later changes of quantity refresh it.
    if (!currentPromotions(myapp, m_code).empty()) {
        m_giftUnits = giftUnits(myapp, m_code, m_quantity.value()).value_or(0);
    }
    reprice();
}

void SaleOverlay::onWillHide()
{
    beneath().popupVenta(m_pending);
}

QStringList SaleOverlay::units() const
{
    QStringList labels;
    for (const SaleUnit& unit : m_units) {
        labels.append(unit.label);
    }
    return labels;
}

int SaleOverlay::currentUnit() const
{
    const auto found = std::ranges::find(m_units, m_unit, &SaleUnit::unidadmedida);
    return found == m_units.end() ? -1 : static_cast<int>(found - m_units.begin());
}

QString SaleOverlay::price() const
{
    if (myapp.awaitingCustomerData) {
        return {};
    }
    return euros(m_amount) + m_priceSuffix;
}

QString SaleOverlay::gift() const
{
    if (!m_giftUnits) {
        return {};
    }
    const QString units = *m_giftUnits == 1 ? u"unidad"_s : u"unidades"_s;
    return u"%1 %2 de regalo"_s.arg(plainNumber(*m_giftUnits), units);
}

void SaleOverlay::increase()
{
    if (m_quantity.increase()) {
        onQuantityChanged();
    }
}

void SaleOverlay::decrease()
{
    if (m_quantity.decrease()) {
        onQuantityChanged();
    }
}

void SaleOverlay::typeDigit(const QString& digit)
{
    // Only the first character counts, and there must be one: `front` may not be called on an
    // empty string.
    if (m_quantity.typeDigit(digit.front())) {
        onQuantityChanged();
    }
}

void SaleOverlay::clear()
{
    m_quantity.clear();
    onQuantityChanged();
}

void SaleOverlay::pickUnit(int position)
{
    // `position` must come from `units`; `at` throws on any other, including the -1 of
    // `currentUnit`.
    m_unit = m_units.at(position).unidadmedida;
    reprice();
    emit changed();
}

void SaleOverlay::add()
{
    const resultatVenta wanted = sale();
    if (wanted.cantidad == 0 || !confirmStockAllows(myapp, m_code, wanted.cantidad)) {
        return;
    }
    // The hook can turn the sale down. A sale left pending by an earlier `add` is then dropped
    // too, or closing would still report it.
    if (!myapp.hooks.PreSaveProd(wanted)) {
        m_pending.reset();
        return;
    }
    // Set before the multiples rule is checked, since breaking that rule does not always block.
    // With a step of 6, a quantity of 8 raises the alert and leaves the overlay open; the sale is
    // dropped under `bloquearMultiplos`, and otherwise stays pending and is reported on closing.
    m_pending = wanted;
    if (passesMultiplesRule()) {
        dismiss();
    } else if (myapp.settings.bloquearMultiplos) {
        m_pending.reset();
    }
}

void SaleOverlay::dismiss()
{
    close({Effect::SlideDown, 200ms});
}

void SaleOverlay::startFrom(const liniaCarrito& line)
{
    // A new entry rather than a changed one, so that the next digit typed replaces the cart's
    // quantity instead of extending it.
    m_quantity = QuantityEntry(line.Cantidad, m_article.step);
    m_unit = line.unidadmedida;
}

void SaleOverlay::openGrid(bool withCartQuantities)
{
    m_grid = std::make_unique<VariantsGrid>(myapp, m_code, m_article);
    if (withCartQuantities) {
        m_grid->fillFromCart(myapp, m_code);
    }
    // Connected after the cart's quantities are in, so filling the grid does not trigger a price;
    // `onCreate` sets the first one at its end.
    connect(m_grid.get(), &VariantsGrid::changed, this, [this] {
        reprice();
        emit changed();
    });
}

void SaleOverlay::onQuantityChanged()
{
    if (m_giftUnits) {
        // When no figure comes back the last one stays, so the value is never emptied and the gift
        // text does not vanish.
        m_giftUnits = giftUnits(myapp, m_code, m_quantity.value()).value_or(*m_giftUnits);
    }
    reprice();
    emit changed();
}

void SaleOverlay::reprice()
{
    // An edited grid is priced as a whole from its cells. `m_unitPrice` is left as it was, at the
    // price of one from before the first edit.
    if (m_grid && m_grid->isTouched()) {
        m_amount = previewGridAmount(myapp, m_code, m_grid->cells());
        return;
    }
    // Until a cell has been edited the grid shows the price of one.
    const double quantity = m_grid ? 1 : m_quantity.value();
    const auto line =
        previewLine(myapp, m_code, quantity, m_unit, m_grid ? std::nullopt : m_changedLine);
    m_amount = line ? shownAmount(myapp, *line) : 0;
    m_unitPrice = line ? shownUnitPrice(myapp, *line) : 0;
}

resultatVenta SaleOverlay::sale() const
{
    resultatVenta record{.article = m_code,
                         .cantidad = m_quantity.value(),
                         .preu = m_unitPrice,
                         .unidadmedida = m_unit};
    // With a grid the quantity is the sum of its cells, and `m_quantity` plays no part.
    if (m_grid) {
        record.cantidad = m_grid->total();
        record.teGrid = true;
        record.variants = m_grid->cells();
    }
    return record;
}

bool SaleOverlay::passesMultiplesRule()
{
    // The rule covers single quantities only, not grids. With a step of 6, 12 passes and 8 does
    // not.
    if (m_grid || !m_article.solomultiplo || isMultipleOf(m_quantity.value(), m_article.step)) {
        return true;
    }
    QString message = myapp.settings.txtNoMultiplo;
    message.replace(u"xxx"_s, plainNumber(m_article.step));
    myapp.ui.alert({.title = u"Añadir"_s, .message = message});
    return false;
}

} // namespace vendora

/*
 * Looks up cart lines and works out the figures shown for them, without changing the cart. The
 * searches by article and cartQuantity share one test of what counts as a bought line, while the
 * badge and hasProducts apply their own. The pointers returned lead into dbLineas, so they must
 * not be kept across a cart operation.
 */
#include "pricing/cart_figures.h"

#include "core/helpers/format_number.h"
#include "core/myapp.h"
#include "pricing/engine/arithmetic.h"
#include "pricing/quantity.h"

namespace vendora {

namespace {

// A line may stay in the cart with a quantity of 0, and then does not count as bought. A negative
// quantity does.
bool buys(const liniaCarrito& line, const QString& article)
{
    return !line.es_promocion && line.Cantidad != 0 && line.num_producto == article;
}

// Takes forward and reverse iterators alike, and returns the address of the line itself, or null
// when none matches.
const liniaCarrito* findIn(const auto& begin, const auto& end, auto matches)
{
    const auto found = std::find_if(begin, end, matches);
    return found == end ? nullptr : &*found;
}

} // namespace

const liniaCarrito* findLine(const MyApp& myapp, qint64 idlinea)
{
    return findIn(myapp.dbLineas.begin(), myapp.dbLineas.end(),
                  [&](const liniaCarrito& line) { return line.idlinea == idlinea; });
}

const liniaCarrito* firstLineOf(const MyApp& myapp, const QString& article)
{
    return findIn(myapp.dbLineas.begin(), myapp.dbLineas.end(),
                  [&](const liniaCarrito& line) { return buys(line, article); });
}

const liniaCarrito* lastLineOf(const MyApp& myapp, const QString& article)
{
    // Searching from the back makes the first match the last line of the article.
    return findIn(myapp.dbLineas.rbegin(), myapp.dbLineas.rend(),
                  [&](const liniaCarrito& line) { return buys(line, article); });
}

const liniaCarrito* variantLineOf(const MyApp& myapp, const QString& article,
                                  const QString& variante1, const QString& variante2)
{
    return findIn(myapp.dbLineas.begin(), myapp.dbLineas.end(), [&](const liniaCarrito& line) {
        return buys(line, article) && line.VARIANTE1 == variante1 && line.VARIANTE2 == variante2;
    });
}

double cartQuantity(const MyApp& myapp, const QString& article)
{
    double quantity = 0;
    // Adds up the lines whatever their variant or unit: quantities of 2 and 3 in two variants give
    // 5.
    for (const liniaCarrito& line : myapp.dbLineas) {
        if (buys(line, article)) {
            quantity += line.Cantidad;
        }
    }
    return tidyQuantity(quantity);
}

int cartBadgeCount(const MyApp& myapp)
{
    // Counts lines, not units, with gift lines and lines of quantity 0 included.
    return myapp.isLoggedIn() ? static_cast<int>(myapp.dbLineas.size()) : 0;
}

bool hasProducts(const MyApp& myapp)
{
    return std::ranges::any_of(myapp.dbLineas,
                               [](const liniaCarrito& line) { return line.Cantidad > 0; });
}

bool reachesMinimumAmount(const MyApp& myapp)
{
    const double minimum = myapp.settings.bloquearVentaImporteMinimo;
    // Rounded, because in binary 64.02 less 14.02 falls short of 50.
    const QString amount =
        FormatNumber(myapp, NumberKind::Total,
                     amountOf(myapp.dbCabecera.base) - amountOf(myapp.dbCabecera.total_descPP));
    // A minimum of 0 or less sets no limit, and an amount equal to the minimum is enough.
    return minimum <= 0 || minimum <= amountOf(amount);
}

double shownUnitPrice(const MyApp& myapp, const liniaCarrito& line)
{
    // Keeps the divisions below from a quantity of 0, and shows a line without an amount as 0
    // rather than at its list price.
    if (line.Cantidad == 0 || line.Importe == 0) {
        return 0;
    }
    // The discounts are for the whole line, so they are spread over its quantity. A price of 12
    // with a line discount of 20 on 10 units shows 10; with preuNetPP, an amount of 100 less 5 on
    // 10 units shows 9.5.
    return myapp.settings.preuNetPP
               ? shownAmount(myapp, line) / line.Cantidad
               : amountOf(line.Precio_unitario) - line.Importe_DtoCliPro / line.Cantidad;
}

double shownAmount(const MyApp& myapp, const liniaCarrito& line)
{
    return myapp.settings.preuNetPP ? line.Importe - line.Importe_DtoPP : line.Importe;
}

TotalsPanel totalsPanel(const MyApp& myapp)
{
    // The figures depend on the customer's data, as long as it is awaited.
    if (myapp.awaitingCustomerData) {
        // The texts stay empty instead of showing zeros.
        return {};
    }
    const cabeceraPedido& header = myapp.dbCabecera;
    const double base = amountOf(header.total);
    // The header's total already has the discounts taken off, so the subtotal adds them back: a
    // total of 90 with discounts of 4 and 6 shows a subtotal of 100.
    const double discounts = amountOf(header.total_descPP) + amountOf(header.total_descCIAL);
    const auto text = [&](double value) { return FormatNumber(myapp, NumberKind::Total, value); };
    return {.subtotal = text(base + discounts),
            .discounts = text(discounts),
            .base = text(base),
            .taxes = text(amountOf(header.total_iva)),
            .total = text(amountOf(header.Importe_total))};
}

} // namespace vendora

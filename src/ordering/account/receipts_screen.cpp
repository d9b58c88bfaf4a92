/*
 * Lists the pending receipts that pass the filter and starts the card payment of the one chosen.
 * `select` refreshes the receipts and keeps a filtered copy in step with the rows, `choose` copies
 * one out of it, and `act` pays that copy.
 */
#include "ordering/account/receipts_screen.h"

#include "core/database/loaders.h"
#include "core/helpers/dates.h"
#include "core/helpers/euros.h"
#include "core/helpers/texts.h"
#include "ordering/payment/card_payment.h"

namespace vendora {
namespace {

bool passes(const Receipt& receipt, const RecordFilter& filter)
{
    // The search text comes in capitals, so series and number are raised too before they are
    // compared. Either one may contain it.
    const QString number = filter.searchNumber();
    return filter.admitsDate(receipt.fecha) &&
           (number.isEmpty() || asciiUpper(receipt.serie).contains(number) ||
            asciiUpper(receipt.num_factura).contains(number));
}

RecordRow rowOf(const Receipt& receipt)
{
    return {.date = RetornaData(receipt.fecha),
            .title = u"FACTURA  %1  %2"_s.arg(receipt.serie, receipt.num_factura),
            .detail = dueDateText(u"Vencimiento. "_s, receipt.fechavto),
            .amount = plainEuros(receipt.total)};
}

} // namespace

ReceiptsScreen::ReceiptsScreen(MyApp& myapp)
    : RecordListScreen(myapp, {.title = u"Mis pagos pendientes"_s,
                               .emptyText = u"No tiene pagos pendientes"_s,
                               .scope = SearchScope::cob,
                               .rowMenu = ChooserMode::opcionsrec})
{
}

std::vector<RecordRow> ReceiptsScreen::select(const RecordFilter& filter)
{
    // A login's import leaves the cached receipts as they were, and these may be charged.
    ReadCobros(myapp);
    m_listed = myapp.dbRecibos;
    // Filtering the copy leaves `dbRecibos` whole for the next filter, and the rows made from it
    // afterwards have matching positions.
    std::erase_if(m_listed, [&](const Receipt& receipt) { return !passes(receipt, filter); });
    std::vector<RecordRow> rows;
    std::ranges::transform(m_listed, std::back_inserter(rows), rowOf);
    return rows;
}

bool ReceiptsScreen::choose(int row)
{
    m_chosen = m_listed[row];
    // With card payment of receipts switched off, false keeps the menu from opening, so `act` is
    // not reached from a tap.
    return myapp.settings.PagoTPVCobros;
}

void ReceiptsScreen::act(int /*option*/)
{
    payReceipt(myapp, m_chosen);
}

} // namespace vendora

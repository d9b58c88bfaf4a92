/*
 * Carries one cart operation from snapshot to storage. The constructor copies the cart, the steps
 * then change `MyApp` directly, and `commit` refuses or settles the totals and writes the lines
 * that differ from the snapshot. Until `commit` succeeds, the destructor puts the snapshot back.
 * The edit must therefore exist before the first change, and the hold and the amount paid are
 * those of that moment.
 */
#include "pricing/engine/cart_edit.h"

#include "core/myapp.h"
#include "pricing/engine/arithmetic.h"
#include "pricing/engine/cart_store.h"
#include "pricing/paid_mark.h"

#include <QHash>

namespace vendora {

CartEdit::CartEdit(MyApp& myapp)
    : m_myapp(myapp),
      m_before{.lines = myapp.dbLineas,
               .header = myapp.dbCabecera,
               .num_Pedido = myapp.num_Pedido,
               .linDoc = myapp.linDoc},
      m_hold(orderHold(myapp)),
      m_amountPaid(amountPaid(myapp))
{
}

CartEdit::~CartEdit()
{
    if (!m_committed) {
        m_myapp.dbLineas = std::move(m_before.lines);
        m_myapp.dbCabecera = std::move(m_before.header);
        m_myapp.num_Pedido = m_before.num_Pedido;
        m_myapp.linDoc = m_before.linDoc;
    }
}

liniaCarrito* CartEdit::line(qint64 idlinea) const
{
    const auto found = std::ranges::find(m_myapp.dbLineas, idlinea, &liniaCarrito::idlinea);
    // The pointer goes into `dbLineas`: appending a line, or inserting or removing a gift, can
    // invalidate it.
    return found == m_myapp.dbLineas.end() ? nullptr : &*found;
}

void CartEdit::clear()
{
    // The order number and `linDoc` are kept. As the counter runs on, new lines get ids that the
    // snapshot's lines do not have, which `store` relies on.
    m_myapp.dbLineas.clear();
    m_myapp.dbCabecera = {};
    m_amountPaid.reset();
    m_cleared = true;
}

double CartEdit::writeTotals()
{
    cabeceraPedido& header = m_myapp.dbCabecera;
    const double amount = computeTotals(m_myapp);
    // An order counts as paid only while its total is the very text that was paid: paid "25.00",
    // it stops being so at "30.00". Without a payment the optional is empty and equals no text.
    header.facturat = m_amountPaid == header.Importe_total;
    return amount;
}

void CartEdit::settleTotals()
{
    cabeceraPedido& header = m_myapp.dbCabecera;
    const double amount = writeTotals();

    // An order keeps the terms at which it is paid, whatever a sync brings meanwhile.
    if ((header.facturat || m_myapp.payingOrder) && header.TPC_descCIAL) {
        // A header that has no commercial percentage yet goes on, even when paid, to be given its
        // terms.
        return;
    }
    header.TPC_descPP = m_myapp.tpcdtoPP;

    const Settings& settings = m_myapp.settings;
    const bool discountOffered = settings.DescuentoAplicado > 0;
    const bool discountEarned = discountOffered && settings.ImporteParaDescuento <= amount;
    // With a customer discount of 2, an offer of 3 and a threshold of 100, an amount of 120 gives
    // 5 and one of 90 gives 2. The amount is taken before the commercial discount, so the new
    // percentage does not itself move it across the threshold.
    const double percentage =
        m_myapp.dbCliente.dto_Cial + (discountEarned ? settings.DescuentoAplicado : 0);
    const bool changed = header.TPC_descCIAL != percentage;
    header.TPC_descCIAL = percentage;
    // `computeLine` reads the percentage from the header, so the header is set first; the totals
    // written above are then stale and are written again.
    if (discountOffered && changed) {
        for (liniaCarrito& line : m_myapp.dbLineas) {
            computeLine(m_myapp, line, amountOf(line.Precio_unitario));
        }
        writeTotals();
    }
}

bool CartEdit::store() const
{
    QHash<qint64, const liniaCarrito*> outdated;
    for (const liniaCarrito& line : m_before.lines) {
        outdated.insert(line.idlinea, &line);
    }
    std::vector<const liniaCarrito*> changed;
    for (const liniaCarrito& line : m_myapp.dbLineas) {
        const liniaCarrito* before = outdated.value(line.idlinea);
        if (before != nullptr && *before == line) {
            outdated.remove(line.idlinea);
        } else {
            changed.push_back(&line);
        }
    }
    if (!m_cleared && outdated.isEmpty() && changed.empty()) {
        return true;
    }

    Database& database = m_myapp.dbConn;
    Transaction transaction(database);
    // After a clear the whole table goes, yet a line equal to its snapshot is not inserted again.
    // Lines must not be carried over a clear under their old id.
    const bool deleted = m_cleared ? database.execute("DELETE FROM main.LinVentaTemp")
                                   : DeleteTEMP(database, {outdated.keyBegin(), outdated.keyEnd()});
    const auto insert = [&](const liniaCarrito* line) { return InsertTEMP(database, *line); };
    return deleted && std::ranges::all_of(changed, insert) && transaction.commit();
}

CartResult CartEdit::commit()
{
    const bool changesLines = m_cleared || m_myapp.dbLineas != m_before.lines ||
                              m_myapp.num_Pedido != m_before.num_Pedido;
    // A change to the header alone passes. The check comes before the totals are settled, and
    // returning here leaves the undoing to the destructor.
    if (m_hold != OrderHold::None && !m_released && changesLines) {
        return CartResult::Final;
    }
    // Removing the last line ends the order as `clear` does: the payment is dropped before the
    // totals compare it, and the paid mark goes below.
    if (m_myapp.dbLineas.empty() && !m_before.lines.empty()) {
        m_amountPaid.reset();
        m_cleared = true;
    }
    settleTotals();
    if (!store()) {
        return CartResult::NotSaved;
    }
    // The mark is cleared only once the rows are stored, so a failed store leaves it with the
    // restored cart.
    if (m_cleared) {
        clearPaidMark(m_myapp);
    }
    m_committed = true;
    return CartResult::Done;
}

} // namespace vendora

#include "pricing/cart.h"

#include "core/device/order_outbox.h"
#include "core/helpers/lookups.h"
#include "core/myapp.h"
#include "pricing/engine/arithmetic.h"
#include "pricing/engine/cart_edit.h"
#include "pricing/engine/cart_store.h"
#include "pricing/engine/gift_line.h"
#include "pricing/engine/lines.h"
#include "pricing/paid_mark.h"

#include <QDir>

namespace vendora {
namespace {

/// An empty file, which even a full disk has room for, whose name says that an order is closed
/// although its lines may still be stored.
QString closedMark(const MyApp& myapp, const QString& order)
{
    return myapp.dataPath(u"Docs/%1.closed"_s.arg(order));
}

void dropClosedOrders(MyApp& myapp, std::vector<liniaCarrito>& lines)
{
    const QDir folder(myapp.dataPath(u"Docs"_s));
    for (const QFileInfo& mark : folder.entryInfoList({u"*.closed"_s}, QDir::Files)) {
        const QString order = mark.completeBaseName();
        std::erase_if(lines, [&](const liniaCarrito& line) { return line.num_pedido == order; });
        if (myapp.dbConn.execute("DELETE FROM main.LinVentaTemp WHERE num_pedido = ?", {order})) {
            QFile::remove(mark.filePath());
        }
    }
}

} // namespace

CartResult InsertemLinia(MyApp& myapp, const liniaNova& request)
{
    CartEdit edit(myapp);
    return appendLine(edit, request) ? edit.commit() : CartResult::Refused;
}

CartResult changeLine(MyApp& myapp, qint64 idlinea, const LineChange& change)
{
    CartEdit edit(myapp);
    liniaCarrito* line = edit.line(idlinea);
    if (line == nullptr || line->es_promocion) {
        return CartResult::Refused;
    }
    applyChange(edit, *line, change);
    return edit.commit();
}

CartResult removeLine(MyApp& myapp, qint64 idlinea)
{
    CartEdit edit(myapp);
    const liniaCarrito* line = edit.line(idlinea);
    if (line == nullptr) {
        return CartResult::Refused;
    }
    const QString article = line->num_producto;
    std::erase_if(myapp.dbLineas,
                  [&](const liniaCarrito& other) { return other.idlinea == idlinea; });
    removeGiftLine(myapp, article);
    return edit.commit();
}

CartResult emptyCart(MyApp& myapp)
{
    CartEdit edit(myapp);
    edit.clear();
    return edit.commit();
}

CartResult discardUnconfirmedOrder(MyApp& myapp)
{
    const auto undelivered = undeliveredOrder(myapp, myapp.num_Pedido, myapp.usuario);
    if (orderHold(myapp) != OrderHold::AwaitingConfirmation || !undelivered) {
        return emptyCart(myapp);
    }
    CartEdit edit(myapp);
    edit.release();
    edit.clear();
    const CartResult result = edit.commit();
    if (result == CartResult::Done) {
        forgetUndelivered(myapp, *undelivered);
    }
    return result;
}

CartResult closeOrder(MyApp& myapp)
{
    QFile mark(closedMark(myapp, myapp.num_Pedido));
    const bool marked = !myapp.num_Pedido.isEmpty() && mark.open(QIODevice::WriteOnly);
    CartEdit edit(myapp);
    edit.release();
    edit.clear();
    const CartResult result = edit.commit();
    if (result == CartResult::NotSaved) {
        myapp.dbLineas.clear();
        myapp.dbCabecera = {};
    } else if (marked) {
        mark.remove();
    }
    myapp.num_Pedido.clear();
    return result;
}

void closeStoredOrder(MyApp& myapp, const QString& num_pedido)
{
    if (num_pedido.isEmpty() || num_pedido == myapp.num_Pedido) {
        return;
    }
    QFile mark(closedMark(myapp, num_pedido));
    mark.open(QIODevice::WriteOnly);
    if (myapp.dbConn.execute("DELETE FROM main.LinVentaTemp WHERE num_pedido = ?", {num_pedido})) {
        mark.remove();
    }
}

CartResult RecalculaTotals(MyApp& myapp)
{
    return CartEdit(myapp).commit();
}

CartResult ReadTemp(MyApp& myapp)
{
    // The stored cart is the last customer's, who finds it again at the next login: a guest has
    // none, and no order of a guest's session is that customer's open one.
    if (!myapp.isLoggedIn()) {
        myapp.dbLineas.clear();
        myapp.dbCabecera = {};
        myapp.num_Pedido.clear();
        return CartResult::Done;
    }
    auto lines = readStoredLines(myapp.dbConn);
    if (!lines) {
        return CartResult::NotSaved;
    }
    dropClosedOrders(myapp, *lines);
    cabeceraPedido& header = myapp.dbCabecera;
    myapp.dbLineas = std::move(*lines);
    myapp.linDoc = Dlookup(myapp, "max(idlinea)", "main.LinVentaTemp").toInteger() + 1;
    myapp.num_Pedido = myapp.dbLineas.empty()
                           ? QString()
                           : Dlookup(myapp, "num_pedido", "main.LinVentaTemp").toText();
    for (const liniaCarrito& line : myapp.dbLineas) {
        // A gift line is not re-priced, so its percentages may be out of date.
        if (!line.es_promocion) {
            header.TPC_descCIAL = line.TPC_DtoCom;
            header.TPC_descPP = line.TPC_DtoPP;
            myapp.tpcdtoPP = line.TPC_DtoPP;
        }
    }

    // The header must fit the lines even when settling it has something to store and cannot.
    const std::optional<QString> paid = amountPaid(myapp);
    computeTotals(myapp);
    header.facturat = paid == header.Importe_total;
    return RecalculaTotals(myapp);
}

CartResult CheckProductesCarrito(MyApp& myapp)
{
    // Without the customer's data a line would be priced as nobody's.
    if (myapp.dbLineas.empty() || !myapp.isLoggedIn() || myapp.awaitingCustomerData ||
        orderHold(myapp) != OrderHold::None) {
        return CartResult::Refused;
    }
    CartEdit edit(myapp);
    // First, so that the first line too gets a commercial discount that the import has changed.
    edit.settleTotals();
    for (liniaCarrito& line : myapp.dbLineas) {
        if (!line.es_promocion) {
            RecalculaLinea(edit, line, Repricing::Always);
        }
    }
    return edit.commit();
}

} // namespace vendora

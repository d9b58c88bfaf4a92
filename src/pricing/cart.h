#pragma once

#include <QString>

#include <optional>

namespace vendora {

struct MyApp;

/// How a cart operation ended. Each one is a single transaction that leaves the lines, their gift
/// lines, the totals and `LINVENTATEMP` in step; pointers into `dbLineas` do not survive it.
enum class CartResult {
    Done,
    Refused,  ///< there was nothing to do, no such line or article, or a hook said no
    NotSaved, ///< the device could not store it: the cart is as before, in memory and on disk
    Final,    ///< the order is paid, or waits for a confirmation, and stays as it is
};

/// Tells the user when `result` is `NotSaved` or `Final`, and hands it on.
CartResult reportUnsaved(MyApp& myapp, CartResult result);

/// What a new line is made from.
struct liniaNova {
    QString num_producto;
    double Cantidad = 1;
    QString unidadmedida;
    double kilos = 0;
    QString observacions;
    QString variante1;
    QString variante2;
    QString dvariante1;
    QString dvariante2;
};

enum class Repricing {
    Never,
    Always,
    ByQuantity, ///< only when there are prices or discounts by quantity, as for the cart's steppers
};

struct LineChange {
    double Cantidad = 0;
    std::optional<QString> unidadmedida; ///< unset keeps the line's unit
    Repricing repricing = Repricing::Always;
};

/// Appends a priced line, and its gift line when one is due. It never merges lines.
CartResult InsertemLinia(MyApp& myapp, const liniaNova& request);

/// Changes a line that is no gift; its gift line follows. A quantity of 0 keeps the line.
CartResult changeLine(MyApp& myapp, qint64 idlinea, const LineChange& change);

/// Removes a line together with its article's gift line.
CartResult removeLine(MyApp& myapp, qint64 idlinea);

/// Drops the lines, the header and the paid mark. The order number stays.
CartResult emptyCart(MyApp& myapp);

/// Empties the cart of an order that waits for a confirmation, and gives up its delivery, though
/// the back office may have it already.
CartResult discardUnconfirmedOrder(MyApp& myapp);

/// Empties the cart once its order has been sent, or when it belongs to a customer who has gone,
/// so that the next line starts a new order. Even after `NotSaved` the order is gone, now and at
/// the next start. A held order is still delivered from the device's outbox.
CartResult closeOrder(MyApp& myapp);

/// Makes sure that the stored lines of an order that is not open never come back, as after its
/// delivery from the outbox.
void closeStoredOrder(MyApp& myapp, const QString& num_pedido);

/// Brings the header's totals, the order-amount discount and `facturat` up to date.
CartResult RecalculaTotals(MyApp& myapp);

/// Restores the logged-in customer's cart and its paid mark from the device; a guest's is empty.
CartResult ReadTemp(MyApp& myapp);

/// Re-prices the cart after an import, unless it is paid or being paid.
CartResult CheckProductesCarrito(MyApp& myapp);

} // namespace vendora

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
};

/// Tells the user when `result` is `NotSaved`, and hands it on.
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

/// Empties the cart once its order has been sent, so that the next line starts a new order. Even
/// after `NotSaved` the order is gone, now and at the next start.
CartResult closeOrder(MyApp& myapp);

/// Brings the header's totals, the order-amount discount and `facturat` up to date.
CartResult RecalculaTotals(MyApp& myapp);

/// Restores the cart and its paid mark from the device.
CartResult ReadTemp(MyApp& myapp);

/// Re-prices the cart after an import, unless it is paid or being paid.
CartResult CheckProductesCarrito(MyApp& myapp);

} // namespace vendora

#pragma once

#include "core/records/cart_records.h"
#include "pricing/cart.h"
#include "pricing/paid_mark.h"

#include <vector>

namespace vendora {

/// One operation on the cart. Its steps change the cart in memory alone; `commit` then stores the
/// difference in one transaction. What is not committed is undone, and so is any change to an order
/// that is held (`orderHold`).
class CartEdit {
public:
    explicit CartEdit(MyApp& myapp);
    ~CartEdit();
    Q_DISABLE_COPY_MOVE(CartEdit)

    MyApp& myapp() const { return m_myapp; }

    /// Null when the cart has no such line.
    liniaCarrito* line(qint64 idlinea) const;

    /// Drops the lines, the header and the payment.
    void clear();

    /// Lets this edit close an order that is held, whose delivery no longer needs the cart.
    void release() { m_released = true; }

    /// Totals the order. When that changes the order-amount discount, every line is recomputed.
    void settleTotals();

    /// Settles the totals and stores the cart.
    CartResult commit();

private:
    struct Snapshot {
        std::vector<liniaCarrito> lines;
        cabeceraPedido header;
        QString num_Pedido;
        qint64 linDoc = 0;
    };

    /// Gives the sum of the lines' amounts.
    double writeTotals();
    bool store() const;

    MyApp& m_myapp;
    Snapshot m_before;
    OrderHold m_hold;
    bool m_released = false;
    std::optional<QString> m_amountPaid;
    bool m_cleared = false;
    bool m_committed = false;
};

} // namespace vendora

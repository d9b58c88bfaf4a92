#pragma once

#include "ordering/cart/order_rows.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace vendora {

/// The rows of the cart screen; its roles are named as the fields of `OrderRow`.
class OrderRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cart screen")

public:
    /// Touches only the rows that differ, so that the list neither flickers nor moves.
    void update(const std::vector<OrderRow>& rows);

    qint64 lineAt(int row) const { return m_rows.at(row).idlinea; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<OrderRow> m_rows;
};

} // namespace vendora

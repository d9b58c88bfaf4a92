#pragma once

#include "core/records/customer_records.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vendora {

/// A customer's data as labelled values under three headings.
class ProfileRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the profile screen")

public:
    enum Kind { Data, Heading, DeliveryHeading };
    Q_ENUM(Kind)

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void show(const Customer& customer);

private:
    enum Role { LabelRole = Qt::UserRole, ValueRole, KindRole };

    struct Row {
        QString label;
        QString value;
        Kind kind = Data;
    };

    static std::vector<Row> rowsOf(const Customer& customer);

    std::vector<Row> m_rows = rowsOf({});
};

} // namespace vendora

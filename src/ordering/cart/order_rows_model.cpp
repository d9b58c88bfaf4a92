/*
 * Offers the order's rows to QML and turns each new list into single removals, insertions and
 * changes. update() first drops the lines that are gone and then walks through the wanted list,
 * telling the view of each step. The table kRoles feeds both data() and roleNames(), so a role's
 * number is Qt::UserRole plus its place there.
 */
#include "ordering/cart/order_rows_model.h"

#include <array>

namespace vendora {

namespace {

struct Role {
    const char* name;
    QVariant (*read)(const OrderRow&);
};

// Makes one plain function for each member of OrderRow, so that the table can hold them as
// function pointers.
template <auto Field>
QVariant field(const OrderRow& row)
{
    return row.*Field;
}

constexpr std::array kRoles{
    Role{"picture", field<&OrderRow::picture>},
    Role{"description", field<&OrderRow::description>},
    Role{"reference", field<&OrderRow::reference>},
    Role{"unit", field<&OrderRow::unit>},
    Role{"unitPrice", field<&OrderRow::unitPrice>},
    Role{"discount", field<&OrderRow::discount>},
    Role{"amount", field<&OrderRow::amount>},
    Role{"quantity", field<&OrderRow::quantity>},
    Role{"gift", field<&OrderRow::gift>},
    Role{"shortOfStock", field<&OrderRow::shortOfStock>},
    Role{"editable", field<&OrderRow::editable>},
};

bool holdsLine(const std::vector<OrderRow>& rows, qint64 idlinea)
{
    return std::ranges::find(rows, idlinea, &OrderRow::idlinea) != rows.end();
}

} // namespace

void OrderRowsModel::update(const std::vector<OrderRow>& rows)
{
    // Goes backwards, so that a removal does not shift the rows still to be visited.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (!holdsLine(rows, lineAt(row))) {
            beginRemoveRows({}, row, row);
            m_rows.erase(m_rows.begin() + row);
            endRemoveRows();
        }
    }
    for (int row = 0; row < std::ssize(rows); ++row) {
        const OrderRow& wanted = rows[row];
        const bool isNew =
            rowCount() < std::ssize(rows) && (row == rowCount() || lineAt(row) != wanted.idlinea);
        if (isNew) {
            beginInsertRows({}, row, row);
            m_rows.insert(m_rows.begin() + row, wanted);
            endInsertRows();
        } else if (m_rows[row] != wanted) {
            m_rows[row] = wanted;
            emit dataChanged(index(row), index(row));
        }
    }
}

int OrderRowsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children of their own.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant OrderRowsModel::data(const QModelIndex& index, int role) const
{
    const int position = role - Qt::UserRole;
    // Built-in roles such as Qt::DisplayRole lie below Qt::UserRole and get an empty value.
    if (!index.isValid() || position < 0 || position >= std::ssize(kRoles)) {
        return {};
    }
    return kRoles.at(position).read(m_rows.at(index.row()));
}

QHash<int, QByteArray> OrderRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int position = 0; position < std::ssize(kRoles); ++position) {
        names.insert(Qt::UserRole + position, kRoles.at(position).name);
    }
    return names;
}

} // namespace vendora

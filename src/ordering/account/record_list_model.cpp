/*
 * Holds the rows of a record list and gives QML each text under a named role. The table `kRoles`
 * ties a role's name to a field of `RecordRow`, and both `data` and `roleNames` count through it
 * from `Qt::UserRole`, so the two cannot disagree.
 */
#include "ordering/account/record_list_model.h"

#include "core/helpers/dates.h"
#include "platform/literals.h"

#include <array>

namespace vendora {

QString dueDateText(const QString& words, const QString& fechavto)
{
    return fechavto.isEmpty() ? QString() : words + RetornaData(fechavto);
}

namespace {

/// In the order of their roles, from `Qt::UserRole`.
constexpr std::array kRoles{
    std::pair{"date", &RecordRow::date},     std::pair{"time", &RecordRow::time},
    std::pair{"title", &RecordRow::title},   std::pair{"detail", &RecordRow::detail},
    std::pair{"amount", &RecordRow::amount}, std::pair{"breakdown", &RecordRow::breakdown},
};

} // namespace

void RecordListModel::setRows(std::vector<RecordRow> rows)
{
    // A reset makes the view rebuild itself, so it is kept for rows that differ in some text or in
    // their order.
    if (rows != m_rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    const int position = role - Qt::UserRole;
    // Built-in roles such as `Qt::DisplayRole` lie below `Qt::UserRole`, give a negative position
    // and get an empty value. `Qt::UserRole + 2` gives position 2, the title.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || position < 0 ||
        position >= std::ssize(kRoles)) {
        return {};
    }
    return m_rows[index.row()].*kRoles[position].second;
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int position = 0; position < std::ssize(kRoles); ++position) {
        names.insert(Qt::UserRole + position, kRoles[position].first);
    }
    return names;
}

} // namespace vendora

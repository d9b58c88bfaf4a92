/*
 * Holds the search panel's entries and serves them to QML by row and role. The code is not among
 * the roles, so C++ looks it up through `at` and `rowOf`.
 */
#include "catalogue/search/search_entry_model.h"

namespace vendora {

void SearchEntryModel::setEntries(std::vector<Entry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int SearchEntryModel::rowOf(const QString& codigo) const
{
    // If several entries share a code, the first one's row is returned.
    const auto entry = std::ranges::find(m_entries, codigo, &Entry::codigo);
    return entry == m_entries.end() ? -1 : static_cast<int>(entry - m_entries.begin());
}

int SearchEntryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant SearchEntryModel::data(const QModelIndex& index, int role) const
{
    // A row outside the list makes `at` throw.
    const Entry& entry = at(index.row());
    switch (role) {
    case KindRole:
        return static_cast<int>(entry.kind);
    case LabelRole:
        return entry.label;
    case PictureRole:
        return entry.picture;
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchEntryModel::roleNames() const
{
    return {{KindRole, "kind"}, {LabelRole, "label"}, {PictureRole, "picture"}};
}

} // namespace vendora

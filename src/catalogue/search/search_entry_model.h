#pragma once

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vendora {

/// The rows or tiles of the search panel, with the roles `kind`, `label` and `picture`.
class SearchEntryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the search panel")

public:
    enum Kind {
        Plain,
        Subcategory,
        Expanded, ///< the category whose subcategories are listed
        BackTile,
        FilterTile,
    };
    Q_ENUM(Kind)

    struct Entry {
        Kind kind = Plain;
        QString codigo;
        QString label;
        QUrl picture;
    };

    void setEntries(std::vector<Entry> entries);
    const Entry& at(int row) const { return m_entries.at(static_cast<size_t>(row)); }
    /// The row of that code; -1 without one.
    int rowOf(const QString& codigo) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { KindRole = Qt::UserRole, LabelRole, PictureRole };

    std::vector<Entry> m_entries;
};

} // namespace vendora

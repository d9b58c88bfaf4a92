#pragma once

#include "core/screens/results.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vendora {

struct MyApp;

struct MenuEntry {
    resultatOpcio choice;
    QString label;
    QString icon;
    bool accented = false;
};

/// The rows of the side menu that the settings and the back office's queries call for.
std::vector<MenuEntry> menuDestinations(MyApp& myapp);

/// The social networks that have a link.
std::vector<MenuEntry> menuNetworks(const MyApp& myapp);

/// Entries for a view, with the roles `label`, `symbol` and `accented`.
class MenuEntryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the side menu")
    Q_PROPERTY(int count READ rowCount CONSTANT)

public:
    explicit MenuEntryModel(std::vector<MenuEntry> entries) : m_entries(std::move(entries)) {}

    const MenuEntry& at(int row) const { return m_entries.at(static_cast<size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { Label = Qt::UserRole, Symbol, Accented };

    std::vector<MenuEntry> m_entries;
};

} // namespace vendora

#pragma once

#include <QString>

#include <optional>

namespace vendora {

/// The device's private folders, as absolute paths without a final slash.
struct Folders {
    QString documents;
    QString temporary;
    QString caches;
};

/// The user's data location for the app.
QString defaultHome();

/// Makes the folders below `home`, private to the user; nothing when they cannot be written.
std::optional<Folders> createFolders(const QString& home);

} // namespace vendora

#pragma once

#include "core/device/device_files.h"
#include "core/myapp.h"

#include <array>

namespace vendora {

/// One of the archives that the back office publishes.
struct Archive {
    QLatin1StringView fileName;
    QLatin1StringView folder; ///< where its pictures go in the data directory
    int remoteLine;           ///< of the remote stamp list, from 1
    StampLine deviceLine;
    bool DownloadFlags::*due;

    bool operator==(const Archive& other) const { return due == other.due; }
};

inline constexpr Archive kSyncArchive{
    .fileName = "VENDORA2.zip"_L1,
    .remoteLine = 1,
    .deviceLine = StampLine::Sync,
    .due = &DownloadFlags::downSincro,
};
inline constexpr Archive kCategorias{
    .fileName = "categorias.zip"_L1,
    .folder = "categorias"_L1,
    .remoteLine = 2,
    .deviceLine = StampLine::Categorias,
    .due = &DownloadFlags::downCat,
};
inline constexpr Archive kDestacados{
    .fileName = "destacados.zip"_L1,
    .folder = "destacados"_L1,
    .remoteLine = 3,
    .deviceLine = StampLine::Destacados,
    .due = &DownloadFlags::downDes,
};
inline constexpr Archive kHighlights{
    .fileName = "highlights.zip"_L1,
    .folder = "highlights"_L1,
    .remoteLine = 4,
    .deviceLine = StampLine::Highlights,
    .due = &DownloadFlags::downHig,
};

/// In the order in which they are fetched.
inline constexpr std::array kArchives{kSyncArchive, kCategorias, kDestacados, kHighlights};

/// The folder below `FtpFolder` in which the back office publishes for `user`: the root for a
/// guest.
QString publishedFolder(const QString& user);

/// The folder of the data directory that the sync archive is extracted into, which holds nothing
/// else: no entry can reach a file that the app keeps, and none stays beside its payload.
QString syncInbox(const MyApp& myapp);

/// Where the sync archive's file `name` waits for its import.
QString inboxPath(const MyApp& myapp, QLatin1StringView name);

/// Whether the sync archive's entry of this name is taken from it: the sync database, the SQL-lines
/// file and the link files of documents, all at its root, under their exact names. A journal or a
/// log beside the sync database is not, nor any other entry.
bool mayExtract(const QString& entry);

/// Moves the link files that the commercial documents name from the inbox into the data
/// directory, each in place of the one it renews, and empties the inbox.
void adoptLinkFiles(MyApp& myapp);

/// Decrypts a downloaded archive in place; one that cannot be decrypted stays as it was.
bool DecryptFile(const MyApp& myapp, const QString& path);

} // namespace vendora

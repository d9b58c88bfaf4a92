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

/// Whether an entry of the sync archive may be written into the data directory, where the app
/// keeps files of its own.
bool mayExtract(const QString& entry);

/// Decrypts a downloaded archive in place; one that cannot be decrypted stays as it was.
bool DecryptFile(const MyApp& myapp, const QString& path);

} // namespace vendora

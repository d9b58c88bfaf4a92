#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <limits>

namespace vendora {

/// How an extraction ended.
struct Extraction {
    QString error;     ///< "" on success
    QStringList names; ///< the extracted files, relative to the folder

    bool ok() const { return error.isEmpty(); }
};

/// Whether to extract the file of this name, which is relative to the folder and holds no "." or
/// "..". It is asked on another thread, so it must hold copies of whatever it reads.
using EntryFilter = std::function<bool(const QString& name)>;

/// Extracts the zip file `archive` into `folder` in the background, replacing files of the same
/// name and leaving out those that `accepts`, when given, refuses.
///
/// A damaged archive, a full disk, a link, an entry that leads outside the folder, entries whose
/// files would take more than `maxBytes` of the disk together (counted in the blocks that they
/// take, not in their bytes) or leave less than `kFreeSpaceReserve` free on it, and the app's end
/// are errors, and leave the folder's files as they were. Entries that share their bytes or reach
/// into the archive's directory, and files whose declared sizes pass the bound together, fail
/// before anything is written; a file is held to its declared size as it inflates. `finished` runs
/// on the calling thread, never before this returns nor after `owner` has been destroyed.
void extractZip(const QString& archive, const QString& folder, QObject* owner,
                std::function<void(const Extraction&)> finished, EntryFilter accepts = {},
                qint64 maxBytes = std::numeric_limits<qint64>::max());

/// Removes what extractions into `folder` or into one of its folders left unfinished, should the
/// app have been killed in them.
void discardUnfinishedExtractions(const QString& folder);

/// What an extraction leaves free on the disk, so that the app can still save a cart.
inline constexpr qint64 kFreeSpaceReserve = qint64{64} * 1024 * 1024;

} // namespace vendora

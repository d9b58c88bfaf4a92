#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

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
/// A damaged archive, a full disk, a link and an entry that leads outside the folder are errors,
/// and leave the folder's files as they were. `finished` runs on the calling thread, never before
/// this returns nor after `owner` has been destroyed.
void extractZip(const QString& archive, const QString& folder, QObject* owner,
                std::function<void(const Extraction&)> finished, EntryFilter accepts = {});

} // namespace vendora

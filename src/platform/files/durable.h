#pragma once

#include <QByteArray>
#include <QString>

namespace vendora {

// For records that stand for money: once these return true, a power cut finds the new content
// under the new name, never the earlier name nor a part of it. Where the system offers no way to
// flush a folder, they do what the portable calls can, as the `Durability::Portable` forms do.

enum class Durability { Synced, Portable };

/// `moveOver`, with the moved file and its folder flushed to the disk.
bool moveOverDurably(const QString& source, const QString& destination,
                     Durability durability = Durability::Synced);

/// `writeFile`, with the file's folder flushed to the disk after the replacement.
bool writeFileDurably(const QString& path, const QByteArray& content,
                      Durability durability = Durability::Synced);

} // namespace vendora

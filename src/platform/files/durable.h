#pragma once

#include <QByteArray>
#include <QString>

namespace vendora {

// For records that stand for money. With `Durability::Synced`, once these return true a power cut
// finds the new content under the new name, and a moved file in one place only: the file and every
// folder whose names changed have been flushed to the disk. `Durability::Portable` is the form for
// a system that has no call to flush an open file or a folder: a written file's content is flushed
// as the save file writes it, but a power cut may still undo a move or a replacement. Either way a
// power cut never finds a part of a file under its name.

enum class Durability { Synced, Portable };

/// `moveOver`, with the moved file, its new folder and, when it is another, its old folder flushed
/// to the disk.
bool moveOverDurably(const QString& source, const QString& destination,
                     Durability durability = Durability::Synced);

/// `writeFile`, with the file's folder flushed to the disk after the replacement.
bool writeFileDurably(const QString& path, const QByteArray& content,
                      Durability durability = Durability::Synced);

} // namespace vendora

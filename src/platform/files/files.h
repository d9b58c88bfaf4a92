#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

class QSaveFile;

namespace vendora {

/// `folder` joined with a `name` that came from outside, which may hold sub-folders. Nothing for a
/// name that is empty or absolute, holds a NUL or a backslash, or would not stay strictly inside
/// the folder; callers treat that as a missing file. Every outside name goes through here.
std::optional<QString> pathInside(const QString& folder, const QString& name);

/// The whole file; nothing when it cannot be read.
std::optional<QByteArray> readFile(const QString& path);

/// Puts a file that has been written whole in its place. `QSaveFile::commit` alone overlooks that
/// a full disk has refused the buffered end, and installs what is left.
bool commitWhole(QSaveFile& file);

/// Replaces the file atomically: on failure the old content stays.
bool writeFile(const QString& path, const QByteArray& content);

/// Adds to the end of the file, creating it when missing.
bool appendToFile(const QString& path, const QByteArray& content);

/// The UTF-8 file's lines, split at LF; a final LF starts no new line. Empty when unreadable.
QStringList readLines(const QString& path);

/// In Unix seconds; nothing for a missing file.
std::optional<qint64> modificationTime(const QString& path);

/// Whether `name` stays inside `folder` and is a readable file.
bool fileExists(const QString& name, const QString& folder);

/// Puts `source` in the place of `destination`, atomically and without taking room on the disk.
bool moveOver(const QString& source, const QString& destination);

/// Replaces `destination` atomically by a copy of `source`.
bool copyFile(const QString& source, const QString& destination);

/// Deletes the plain files of the folder `name` in `base`; sub-folders stay.
void delFiles(const QString& name, const QString& base);

} // namespace vendora

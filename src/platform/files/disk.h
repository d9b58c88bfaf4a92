#pragma once

#include <QString>

#include <optional>

class QFile;

/// What files take on the disk, and how what is written reaches it. Each call has a form for
/// POSIX systems and a portable one, which the tests also run.
namespace vendora::disk {

/// The unit in which the filesystem of `folder` hands out room to a file.
qint64 allocationUnit(const QString& folder);

/// The room that a file of `bytes` bytes takes on a disk of `unit`: its blocks, and its inode and
/// name, which some filesystems take from the same room.
qint64 footprint(qint64 bytes, qint64 unit);

/// What may still be written on the filesystem of `folder`.
qint64 available(const QString& folder);

/// The room that the file takes on the disk, counted in its blocks.
qint64 used(const QFile& file);

/// Puts what has been written to `file` on the disk, and reports a write-back that failed.
std::optional<QString> sync(QFile& file);

/// Puts on the disk what has been written to the files under `folder`, and reports a write-back
/// that failed: in one flush of its whole filesystem where the system offers one, otherwise file by
/// file. One call costs far less than a sync of each of many small files.
std::optional<QString> syncTree(const QString& folder);

/// Puts what has been written to `file` on the disk, and lets the system drop its pages from
/// memory, so that a large file being written keeps only a bounded part of itself resident.
std::optional<QString> release(QFile& file);

/// The forms that need nothing of the system beyond Qt.
namespace portable {
qint64 allocationUnit(const QString& folder);
qint64 available(const QString& folder);
qint64 used(const QFile& file);
std::optional<QString> sync(QFile& file);
std::optional<QString> release(QFile& file);
std::optional<QString> syncTree(const QString& folder);
} // namespace portable

} // namespace vendora::disk

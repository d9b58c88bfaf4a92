/*
 * Measures room and flushes files in two forms. The portable one uses Qt alone and is compiled
 * everywhere; the outer functions ask the POSIX system where there is one, falling back to the
 * portable form when a measuring call fails, and elsewhere only forward to it. Flushing errors
 * come back as a message, and nothing means success.
 */
#include "platform/files/disk.h"

#include <QDirIterator>
#include <QFile>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#define VENDORA_POSIX_DISK 1
#endif

namespace vendora::disk {
namespace {

/// Most filesystems hand out room in pages of this size, and none in less.
constexpr qint64 kCommonUnit = 4096;
/// An inode and a name in a folder, where the filesystem takes them from the room of the files.
constexpr qint64 kFileOverhead = 512;
/// What `st_blocks` counts in.
constexpr qint64 kStatBlock = 512;

[[maybe_unused]] QString systemMessage(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/// Opens each file under `folder` and puts it on the disk with `syncFile`.
[[maybe_unused]] std::optional<QString> syncEach(const QString& folder,
                                                 std::optional<QString> (*syncFile)(QFile&))
{
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadWrite)) {
            return file.errorString();
        }
        if (auto error = syncFile(file)) {
            return error;
        }
    }
    return std::nullopt;
}

} // namespace

// Rounds up to whole blocks and adds the overhead: with a unit of 4096, 1 byte takes 4608, 4097
// bytes take 8704 and an empty file 512. The unit must not be 0.
qint64 footprint(qint64 bytes, qint64 unit)
{
    const qint64 blocks = (bytes + unit - 1) / unit;
    return blocks * unit + kFileOverhead;
}

namespace portable {

qint64 allocationUnit(const QString& folder)
{
    // The lower bound also covers the -1 that Qt gives for an unknown block size.
    return std::max(kCommonUnit, qint64{QStorageInfo(folder).blockSize()});
}

qint64 available(const QString& folder)
{
    return QStorageInfo(folder).bytesAvailable();
}

qint64 used(const QFile& file)
{
    // Only the blocks count here, so the overhead is taken off again: 5000 bytes give 8192.
    return footprint(file.size(), kCommonUnit) - kFileOverhead;
}

std::optional<QString> sync(QFile& file)
{
    // This hands Qt's buffer to the system, which may still hold it in memory.
    if (!file.flush()) {
        return file.errorString();
    }
    return std::nullopt;
}

std::optional<QString> release(QFile& file)
{
    return sync(file);
}

std::optional<QString> syncTree(const QString& folder)
{
    return syncEach(folder, &sync);
}

} // namespace portable

#if defined(VENDORA_POSIX_DISK)

qint64 allocationUnit(const QString& folder)
{
    struct statvfs info {};
    // A unit of 0 would make footprint divide by zero.
    if (statvfs(QFile::encodeName(folder).constData(), &info) != 0 || info.f_frsize == 0) {
        return portable::allocationUnit(folder);
    }
    return std::max(kCommonUnit, static_cast<qint64>(info.f_frsize));
}

qint64 available(const QString& folder)
{
    struct statvfs info {};
    if (statvfs(QFile::encodeName(folder).constData(), &info) != 0) {
        return portable::available(folder);
    }
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize.
    return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}

qint64 used(const QFile& file)
{
    struct stat info {};
    // A file that is not open has no handle, so it ends up in the portable estimate.
    if (fstat(file.handle(), &info) != 0) {
        return portable::used(file);
    }
    return static_cast<qint64>(info.st_blocks) * kStatBlock;
}

std::optional<QString> sync(QFile& file)
{
    if (!file.flush()) {
        return file.errorString();
    }
    // It sees only what the system has been given, so Qt's buffer must be flushed first.
    if (fdatasync(file.handle()) != 0) {
        return systemMessage(errno);
    }
    return std::nullopt;
}

std::optional<QString> release(QFile& file)
{
    // Pages not yet written back cannot be dropped, so the sync comes first.
    if (auto error = sync(file)) {
        return error;
    }
#if defined(POSIX_FADV_DONTNEED)
    // Only a hint: pages that cannot go yet simply stay.
    posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
#endif
    return std::nullopt;
}

std::optional<QString> syncTree(const QString& folder)
{
#if defined(Q_OS_LINUX)
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return systemMessage(errno);
    }
    const int result = syncfs(descriptor);
    // Closing may overwrite errno, so it is saved before.
    const int error = errno;
    ::close(descriptor);
    if (result != 0) {
        return systemMessage(error);
    }
    return std::nullopt;
#else
    return syncEach(folder, &sync);
#endif
}

#else

qint64 allocationUnit(const QString& folder)
{
    return portable::allocationUnit(folder);
}

qint64 available(const QString& folder)
{
    return portable::available(folder);
}

qint64 used(const QFile& file)
{
    return portable::used(file);
}

std::optional<QString> sync(QFile& file)
{
    return portable::sync(file);
}

std::optional<QString> release(QFile& file)
{
    return portable::release(file);
}

std::optional<QString> syncTree(const QString& folder)
{
    return portable::syncTree(folder);
}

#endif

} // namespace vendora::disk

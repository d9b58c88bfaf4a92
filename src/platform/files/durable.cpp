#include "platform/files/durable.h"

#include "platform/files/files.h"

#include <QFile>
#include <QFileInfo>

#if __has_include(<unistd.h>) && __has_include(<fcntl.h>)
#include <fcntl.h>
#include <unistd.h>
#define VENDORA_HAS_FSYNC 1
#endif

namespace vendora {
namespace {

#ifdef VENDORA_HAS_FSYNC
/// Flushes a file, or a folder's list of names, to the disk.
bool syncToDisk(const QString& path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) {
        return false;
    }
    const bool synced = ::fsync(handle) == 0;
    return ::close(handle) == 0 && synced;
}
#endif

/// What portable calls can do for a file: Qt's own flush to the disk, through a write of nothing.
bool syncPortably(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::ExistingOnly) &&
           file.flush();
}

bool syncFile(const QString& path, Durability durability)
{
#ifdef VENDORA_HAS_FSYNC
    if (durability == Durability::Synced) {
        return syncToDisk(path);
    }
#endif
    return syncPortably(path);
}

bool syncFolderOf(const QString& path, Durability durability)
{
#ifdef VENDORA_HAS_FSYNC
    if (durability == Durability::Synced) {
        return syncToDisk(QFileInfo(path).absolutePath());
    }
#endif
    // No portable call flushes a folder; the rename itself is atomic all the same.
    return QFileInfo(path).exists();
}

} // namespace

bool moveOverDurably(const QString& source, const QString& destination, Durability durability)
{
    return syncFile(source, durability) && moveOver(source, destination) &&
           syncFolderOf(destination, durability);
}

bool writeFileDurably(const QString& path, const QByteArray& content, Durability durability)
{
    // The save file flushes its content before it renames it into place.
    return writeFile(path, content) && syncFolderOf(path, durability);
}

} // namespace vendora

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

/// Flushes a file, or a folder's list of names, to the disk. In the portable form nothing can be
/// flushed; the file or folder must exist all the same.
bool syncToDisk(const QString& path, Durability durability)
{
#ifdef VENDORA_HAS_FSYNC
    if (durability == Durability::Synced) {
        const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (handle < 0) {
            return false;
        }
        const bool synced = ::fsync(handle) == 0;
        return ::close(handle) == 0 && synced;
    }
#endif
    return QFileInfo::exists(path);
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace

bool moveOverDurably(const QString& source, const QString& destination, Durability durability)
{
    const QString from = folderOf(source);
    const QString to = folderOf(destination);
    return syncToDisk(source, durability) && moveOver(source, destination) &&
           syncToDisk(to, durability) && (from == to || syncToDisk(from, durability));
}

bool writeFileDurably(const QString& path, const QByteArray& content, Durability durability)
{
    // The save file flushes its content to the disk before it renames it into place.
    return writeFile(path, content) && syncToDisk(folderOf(path), durability);
}

} // namespace vendora

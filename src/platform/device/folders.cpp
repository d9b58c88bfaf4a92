/*
 * Lays out three private folders below one home. The paths are made absolute first, so a later
 * change of the working directory does not move them; the first folder that fails ends the work
 * and leaves those already made.
 */
#include "platform/device/folders.h"

#include "platform/literals.h"

#include <QDir>
#include <QStandardPaths>

namespace vendora {
namespace {

bool createPrivateFolder(const QString& path)
{
    constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // mkdir fails on a folder that is there already, hence the test before it.
    if (!QFileInfo(path).isDir() && !QDir().mkdir(path, kOwnerOnly)) {
        return false;
    }
    // A folder that was made by hand is closed to others too, without opening it to its owner.
    QFile::setPermissions(path, QFile::permissions(path) & kOwnerOnly);
    return QFileInfo(path).isWritable();
}

} // namespace

QString defaultHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/vendora"_s;
}

std::optional<Folders> createFolders(const QString& home)
{
    const QDir root(QDir(home).absolutePath());
    const Folders folders{.documents = root.filePath(u"documents"_s),
                          .temporary = root.filePath(u"temporary"_s),
                          .caches = root.filePath(u"caches"_s)};
    // Only the three subfolders are closed to others; the root keeps its ordinary permissions.
    if (QDir().mkpath(root.path()) && createPrivateFolder(folders.documents) &&
        createPrivateFolder(folders.temporary) && createPrivateFolder(folders.caches)) {
        return folders;
    }
    return std::nullopt;
}

} // namespace vendora

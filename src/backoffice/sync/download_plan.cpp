#include "backoffice/sync/download_plan.h"

#include "backoffice/link/transfers.h"
#include "core/device/device_files.h"
#include "platform/files/files.h"
#include "platform/numbers.h"

#include <QFile>

namespace vendora {
namespace {

constexpr qsizetype kStampLength = 10;

std::optional<QStringList> fetchStampList(MyApp& myapp)
{
    const QString name = u"fileinfo.dll"_s;
    const QString copy = myapp.dataPath(name);
    if (!fetchFile(myapp, copy, publishedFolder(myapp.usuario) + name).isDone()) {
        return std::nullopt;
    }
    QStringList lines = readLines(copy);
    QFile::remove(copy);
    return lines;
}

} // namespace

bool planDownloads(MyApp& myapp)
{
    myapp.platform.system.keepAwake(true);
    myapp.downloads = {.downSincro = true};
    const std::optional<QStringList> remoteLines = fetchStampList(myapp);
    if (!remoteLines) {
        return false;
    }
    const DeviceStamps device = readDeviceStamps(myapp);
    for (const Archive& archive : kArchives) {
        const auto remote =
            parseNumber(remoteLines->value(archive.remoteLine - 1).left(kStampLength));
        const auto installed = parseNumber(device[archive.deviceLine]);
        const bool inDoubt = !remote || !installed || device.user != myapp.usuario;
        myapp.downloads.*archive.due =
            remote.value_or(0) > installed.value_or(0) || (archive == kSyncArchive && inDoubt);
    }
    return true;
}

void recordStamp(MyApp& myapp, const Archive& archive, qint64 stamp)
{
    // Every write names the current user, who must not inherit the sync stamp of another.
    if (archive != kSyncArchive && readDeviceStamps(myapp).user != myapp.usuario) {
        savefiledownload(myapp, StampLine::Sync, u"0"_s);
    }
    savefiledownload(myapp, archive.deviceLine, QString::number(stamp));
}

void forgetStamp(MyApp& myapp, const Archive& archive)
{
    recordStamp(myapp, archive, 0);
}

} // namespace vendora

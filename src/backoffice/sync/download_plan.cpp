#include "backoffice/sync/download_plan.h"

#include "backoffice/link/transfers.h"
#include "core/device/device_files.h"
#include "platform/files/files.h"
#include "platform/numbers.h"

#include <QFile>

namespace vendora {
namespace {

constexpr qsizetype kStampLength = 10;
/// Only ten digits of each of the first lines count; honest lists stay far below this.
constexpr qint64 kMaxStampListSize = 4096;

/// The list's lines, split at LF; it is read in memory and never stored.
std::optional<QStringList> fetchStampList(MyApp& myapp)
{
    QByteArray content;
    if (!fetchContent(myapp, publishedFolder(myapp.usuario) + u"fileinfo.dll"_s, kMaxStampListSize,
                      content)
             .isDone()) {
        return std::nullopt;
    }
    QStringList lines = QString::fromUtf8(content).split(u'\n');
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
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

/*
 * Reads and writes the small text files by which the app remembers its state between starts. The
 * stamp file holds the user on its first line and one stamp for each archive after it; a change
 * reads it all, alters one stamp and writes it all back. For the privacy and awaited customer
 * files, their existence is the answer, and their content is not read here.
 */
#include "core/device/device_files.h"

#include "core/helpers/dates.h"
#include "core/myapp.h"
#include "platform/console.h"
#include "platform/files/files.h"

#include <QFile>

namespace vendora {
namespace {

const QString kStampFile = u"devicefileinfo.txt"_s;
const QString kLastUserFile = u"lastuser.txt"_s;
const QString kInstallDateFile = u"installinfo.txt"_s;
const QString kPrivacyFile = u"privacy.txt"_s;
const QString kAwaitedCustomerFile = u"customerdata.txt"_s;

void writeLines(const MyApp& myapp, const QString& name, const QStringList& lines)
{
    writeFile(myapp.dataPath(name), lines.join(u'\n').toUtf8() + '\n');
}

// The first line comes from `myapp.usuario`, not from `installed.user`, so any write of the stamps
// also records the current user.
void writeStamps(const MyApp& myapp, const DeviceStamps& installed)
{
    writeLines(myapp, kStampFile,
               QStringList(myapp.usuario) +
                   QStringList(installed.stamps.begin(), installed.stamps.end()));
}

/// A marker file, where there is one, tells by its age how old the device's images are.
QString takeSeedStamp(const MyApp& myapp)
{
    for (const QString& name : {u"userfile.txt"_s, u"nouserfile.txt"_s}) {
        if (const std::optional<qint64> time = modificationTime(myapp.dataPath(name))) {
            // The marker is removed once its time is known, as the stamp file written next carries
            // that time from then on. The first marker found wins; without one, `dateinit` serves.
            QFile::remove(myapp.dataPath(name));
            return QString::number(*time);
        }
    }
    return myapp.settings.dateinit;
}

} // namespace

void initFileInfo(MyApp& myapp)
{
    // An existing file is left alone, or each start would forget which archives are installed.
    if (fileExists(kStampFile, myapp.directoriCache)) {
        return;
    }
    DeviceStamps installed;
    installed.stamps.fill(takeSeedStamp(myapp));
    // Must follow the fill, which gives all five stamps the age of the images; 0 then marks the
    // sync archive as older than any copy.
    installed[StampLine::Sync] = u"0"_s;
    writeStamps(myapp, installed);
}

DeviceStamps readDeviceStamps(const MyApp& myapp)
{
    const QStringList lines = readLines(myapp.dataPath(kStampFile));
    // `value` gives an empty text for a missing line, so a short file reads as blanks. Lines count
    // from 0 here and from 1 in `StampLine`: `Documents` is 6, thus `value(5)` and the last stamp.
    return {
        .user = lines.value(0),
        .stamps = {lines.value(1), lines.value(2), lines.value(3), lines.value(4), lines.value(5)}};
}

void savefiledownload(MyApp& myapp, StampLine line, const QString& stamp)
{
    qCInfo(console) << "savefiledownload" << static_cast<int>(line) << stamp;
    DeviceStamps installed = readDeviceStamps(myapp);
    installed[line] = stamp;
    writeStamps(myapp, installed);
}

void savefiledownload(MyApp& myapp)
{
    writeStamps(myapp, readDeviceStamps(myapp));
}

QString GetLastUser(const MyApp& myapp)
{
    const QStringList lines = readLines(myapp.dataPath(kLastUserFile));
    return lines.isEmpty() ? QString() : lines.last();
}

void SetLastUser(MyApp& myapp, const QString& user)
{
    writeFile(myapp.dataPath(kLastUserFile), user.toUtf8());
}

bool readAwaitingCustomerData(const MyApp& myapp)
{
    return fileExists(kAwaitedCustomerFile, myapp.directoriCache);
}

bool setAwaitingCustomerData(MyApp& myapp, bool awaiting)
{
    const QString path = myapp.dataPath(kAwaitedCustomerFile);
    if (awaiting) {
        myapp.awaitingCustomerData = true;
        return writeFile(path, myapp.usuario.toUtf8() + '\n');
    }
    // Removing also fails when there was no file, which is no error here. Only a file that is
    // still there makes this fail, and the flag then stays set, in step with what the next start
    // will find.
    if (!QFile::remove(path) && QFile::exists(path)) {
        return false;
    }
    myapp.awaitingCustomerData = false;
    return true;
}

QString ReturnInstallDate(const MyApp& myapp)
{
    const QString date = readLines(myapp.dataPath(kInstallDateFile)).value(0);
    // A missing file and a blank first line both give this early date.
    return date.isEmpty() ? u"20170101"_s : date;
}

void writeInstallDate(MyApp& myapp)
{
    writeLines(myapp, kInstallDateFile, {localDate(myapp.platform.clock)});
}

bool privacyAccepted(const MyApp& myapp)
{
    return fileExists(kPrivacyFile, myapp.directoriCache);
}

void acceptPrivacy(MyApp& myapp)
{
    writeLines(myapp, kPrivacyFile, {myapp.usuario, u"1"_s});
}

} // namespace vendora

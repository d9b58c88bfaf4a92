#include "backoffice/sync/archives.h"

#include "backoffice/access/user_file.h"
#include "backoffice/sync/sql_lines.h"
#include "backoffice/sync/sync_database.h"
#include "platform/console.h"
#include "platform/crypto/cipher.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace vendora {

QString publishedFolder(const QString& user)
{
    return user.isEmpty() ? QString() : userFolder(user);
}

namespace {

/// The link files that the documents screen reads are known by this mark in their name.
constexpr QLatin1StringView kLinkMark(".link");

/// The files and folders of the app's own in the data directory, whatever their case.
bool isOwnName(const QString& name)
{
    static const QStringList kOwnNames{
        u"database"_s,
        u"Docs"_s,
        u"Tmp"_s,
        u"categorias"_s,
        u"destacados"_s,
        u"highlights"_s,
        u"credenciales.dll"_s,
        u"customerdata.txt"_s,
        u"devicefileinfo.txt"_s,
        u"installinfo.txt"_s,
        u"lastuser.txt"_s,
        u"paidorder.txt"_s,
        u"privacy.txt"_s,
        u"refusedlines.txt"_s,
        u"stats.txt"_s,
        u"VENDORA2.txt"_s,
        kSyncDatabaseFile,
        kSqlLinesFile,
    };
    return kOwnNames.contains(name.section(u'/', 0, 0), Qt::CaseInsensitive) ||
           std::ranges::any_of(kArchives, [&](const Archive& archive) {
               return name.compare(archive.fileName, Qt::CaseInsensitive) == 0;
           });
}

bool isLinkFile(const QString& name)
{
    return !name.contains(u'/') && name.contains(kLinkMark) && !isOwnName(name);
}

} // namespace

QString syncInbox(const MyApp& myapp)
{
    return myapp.dataPath(u"Tmp/sync"_s);
}

QString inboxPath(const MyApp& myapp, QLatin1StringView name)
{
    return syncInbox(myapp) + u'/' + name;
}

bool mayExtract(const QString& entry)
{
    return entry == kSyncDatabaseFile || entry == kSqlLinesFile || isLinkFile(entry);
}

void adoptLinkFiles(MyApp& myapp)
{
    const QString inbox = syncInbox(myapp);
    myapp.dbConn.forEach(
        "SELECT NOMBRE FROM main.DOCUMENTOSCOMERCIALES", {}, [&](const SqlRow& row) {
            const QString name = row.text(0);
            const QString arrived = inbox + u'/' + name;
            if (!isLinkFile(name) || !QFileInfo(arrived).isFile()) {
                return;
            }
            std::error_code error;
            std::filesystem::rename(QFileInfo(arrived).filesystemFilePath(),
                                    QFileInfo(myapp.dataPath(name)).filesystemFilePath(), error);
            if (error) {
                qCWarning(console).noquote()
                    << "Cannot keep" << name << QString::fromStdString(error.message());
            }
        });
    QDir(inbox).removeRecursively();
}

bool DecryptFile(const MyApp& myapp, const QString& path)
{
    if (!decryptInPlace(path, myapp.settings.claveArchivos)) {
        return false;
    }
    qCInfo(console) << "Decrypt OK";
    return true;
}

} // namespace vendora

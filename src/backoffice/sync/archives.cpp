#include "backoffice/sync/archives.h"

#include "backoffice/access/user_file.h"
#include "platform/console.h"
#include "platform/crypto/cipher.h"

namespace vendora {

QString publishedFolder(const QString& user)
{
    return user.isEmpty() ? QString() : userFolder(user);
}

bool mayExtract(const QString& entry)
{
    static const QStringList kOwnNames{
        u"database"_s,
        u"Docs"_s,
        u"Tmp"_s,
        u"credenciales.dll"_s,
        u"customerdata.txt"_s,
        u"devicefileinfo.txt"_s,
        u"installinfo.txt"_s,
        u"lastuser.txt"_s,
        u"paidorder.txt"_s,
        u"privacy.txt"_s,
        u"refusedlines.txt"_s,
        u"stats.txt"_s,
        kSyncArchive.fileName,
    };
    return !kOwnNames.contains(entry.section(u'/', 0, 0), Qt::CaseInsensitive);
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

#include "backoffice/access/user_file.h"

#include "backoffice/link/transfers.h"
#include "core/myapp.h"
#include "platform/crypto/digest.h"
#include "platform/files/files.h"

#include <QFile>

#include <algorithm>

namespace vendora {
namespace {

constexpr qsizetype kDigestLength = 64;

} // namespace

bool isValidUserCode(const QString& user)
{
    const auto leadsAstray = [](QChar character) {
        return character == u'/' || character == u'\\' ||
               character.category() == QChar::Other_Control;
    };
    return !user.isEmpty() && user != u"." && user != u".." &&
           std::none_of(user.begin(), user.end(), leadsAstray);
}

AccountKind accountKindOf(const QString& secret)
{
    return secret.size() == kDigestLength ? AccountKind::Hashed : AccountKind::Plain;
}

QString accountSecret(const QString& password, AccountKind kind)
{
    return kind == AccountKind::Hashed ? sha256Hex(password) : password;
}

QString userFolder(const QString& user)
{
    return u"users/"_s + user + u'/';
}

QString userFilePath(const QString& user, AccountKind kind)
{
    return userFolder(user) + user + (kind == AccountKind::Hashed ? u".kv"_s : u".dll"_s);
}

UserFileVerdict compareWithUserFile(MyApp& myapp, const QString& user, AccountKind kind,
                                    const QString& secret, ConnectionProbe probe)
{
    if (!isValidUserCode(user)) {
        return UserFileVerdict::Unavailable;
    }
    const QString copy = myapp.dataPath(u"user.dll"_s);
    const QString remote = userFilePath(user, kind);
    const Transfer transfer = probe == ConnectionProbe::First ? GetFile(myapp, copy, remote)
                                                              : fetchFile(myapp, copy, remote);
    if (!transfer.isDone()) {
        // Only the server can say that there is no such user; a broken link says nothing.
        return transfer.wasRefused() ? UserFileVerdict::Unavailable : UserFileVerdict::Offline;
    }
    QStringList lines = readLines(copy);
    QFile::remove(copy);

    const bool matches =
        !lines.isEmpty() && !secret.isEmpty() && lines.last().remove(u' ') == secret;
    return matches ? UserFileVerdict::Match : UserFileVerdict::Mismatch;
}

} // namespace vendora

#include "backoffice/access/user_file.h"

#include "backoffice/link/transfers.h"
#include "core/myapp.h"
#include "platform/crypto/digest.h"

#include <algorithm>

namespace vendora {
namespace {

constexpr qsizetype kDigestLength = 64;
/// A user code and a digest, or a password, with room to spare.
constexpr qint64 kMaxUserFileSize = 4096;

/// The last line, split at LF as a final LF starts no new one.
QString lastLine(const QByteArray& content)
{
    QByteArray text = content;
    if (text.endsWith('\n')) {
        text.chop(1);
    }
    return QString::fromUtf8(text.sliced(text.lastIndexOf('\n') + 1));
}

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
    // Checked in memory: the file may hold the password as it is.
    QByteArray content;
    const QString remote = userFilePath(user, kind);
    const Transfer transfer = probe == ConnectionProbe::First
                                  ? GetContent(myapp, remote, kMaxUserFileSize, content)
                                  : fetchContent(myapp, remote, kMaxUserFileSize, content);
    if (!transfer.isDone()) {
        // Only the server can say that there is no such user; a broken link says nothing.
        return transfer.wasRefused() ? UserFileVerdict::Unavailable : UserFileVerdict::Offline;
    }
    const bool matches =
        !content.isEmpty() && !secret.isEmpty() && lastLine(content).remove(u' ') == secret;
    return matches ? UserFileVerdict::Match : UserFileVerdict::Mismatch;
}

} // namespace vendora

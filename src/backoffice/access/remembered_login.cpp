#include "backoffice/access/remembered_login.h"

#include "core/myapp.h"
#include "platform/files/files.h"

#include <QFile>

namespace vendora {
namespace {

QString rememberMePath(const MyApp& myapp)
{
    return myapp.dataPath(u"credenciales.dll"_s);
}

} // namespace

bool hasRememberedLogin(const MyApp& myapp)
{
    return QFile::exists(rememberMePath(myapp));
}

std::optional<RememberedLogin> GetRememberedLogin(MyApp& myapp)
{
    const QStringList lines = readLines(rememberMePath(myapp));
    const QString user = lines.value(0);
    if (const QString exposed = lines.value(1); !exposed.isEmpty()) {
        // An earlier version kept the password in the file. It moves to protected storage; where
        // there is none, it serves this start and leaves the disk all the same.
        const RememberedLogin login{.user = user, .secret = exposed};
        SetRememberedLogin(myapp, login);
        return user.isEmpty() ? std::nullopt : std::optional(login);
    }
    if (user.isEmpty()) {
        return std::nullopt;
    }
    const QString secret = myapp.platform.secrets.read().value_or(QString());
    if (secret.isEmpty()) {
        return std::nullopt;
    }
    return RememberedLogin{.user = user, .secret = secret};
}

bool SetRememberedLogin(MyApp& myapp, const RememberedLogin& login)
{
    // The file may still name someone else, whose secret this is not.
    if (!myapp.platform.secrets.write(login.secret) ||
        !writeFile(rememberMePath(myapp), login.user.toUtf8())) {
        ForgetRememberedLogin(myapp);
        return false;
    }
    return true;
}

void ForgetRememberedLogin(MyApp& myapp)
{
    QFile::remove(rememberMePath(myapp));
    myapp.platform.secrets.erase();
}

} // namespace vendora

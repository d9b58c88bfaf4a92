#include "backoffice/requests/password_change.h"

#include "backoffice/access/form_checks.h"
#include "backoffice/access/remembered_login.h"
#include "backoffice/uploads/script.h"
#include "core/helpers/lookups.h"
#include "core/myapp.h"

namespace vendora {
namespace {

/// A plain user file is read by its last line, without its spaces, and never for a password that
/// looks like a digest.
bool canLogInWith(const QString& password, AccountKind kind)
{
    const bool fitsPlainFile = !password.contains(u' ') && !password.contains(u'\n') &&
                               accountKindOf(password) == AccountKind::Plain;
    return isAcceptedAsPassword(password) && (kind == AccountKind::Hashed || fitsPlainFile);
}

QByteArray passwordScript(MyApp& myapp, const QString& password)
{
    const QString customer = Dlookup(myapp, "codic_client", "clients").toText();
    Script script;
    script.add(u"UPDATE CLIENTS_KVCATALOGO SET KV_PASS=%1 WHERE CODIC_CLIENT=%2"_s.arg(
        sqlText(password), sqlText(customer)));
    return script.content();
}

QByteArray userFile(const RememberedLogin& login, AccountKind kind)
{
    return (kind == AccountKind::Hashed ? login.user + u'\n' + login.secret : login.secret)
        .toUtf8();
}

} // namespace

Transfer::Outcome changePassword(MyApp& myapp, AccountKind kind, const QString& password)
{
    if (!canLogInWith(password, kind)) {
        return Transfer::Outcome::Failed;
    }
    const QString workingFile = myapp.platform.folders.documents + u"/token.dll"_s;
    const RememberedLogin login{.user = myapp.usuario, .secret = accountSecret(password, kind)};

    Transfer transfer = PutFile(myapp, passwordScript(myapp, password), workingFile,
                                u"docs/brelvanta_password%1.dll"_s.arg(myapp.device.iddevice));
    if (transfer.isDone()) {
        transfer =
            PutFile(myapp, userFile(login, kind), workingFile, userFilePath(login.user, kind));
    }
    if (transfer.isDone()) {
        SetRememberedLogin(myapp, login);
    }
    return transfer.outcome;
}

} // namespace vendora

#include "backoffice/access/credentials.h"

#include "core/myapp.h"

namespace vendora {
namespace {

using Outcome = CredentialCheck::Outcome;

/// What the user file of each kind of account would have to hold.
struct Claim {
    QString user;
    QString plainSecret;
    QString hashedSecret;

    const QString& secretFor(AccountKind kind) const
    {
        return kind == AccountKind::Hashed ? hashedSecret : plainSecret;
    }
};

Claim typedClaim(const QString& user, const QString& password)
{
    return {.user = user,
            .plainSecret = password,
            .hashedSecret = accountSecret(password, AccountKind::Hashed)};
}

/// A customer without a plain user file may have a hashed one; the reverse is never tried.
CredentialCheck check(MyApp& myapp, const Claim& claim, AccountKind kind)
{
    const UserFileVerdict verdict =
        compareWithUserFile(myapp, claim.user, kind, claim.secretFor(kind));
    if (verdict == UserFileVerdict::Offline) {
        return {.outcome = Outcome::Offline};
    }
    if (verdict == UserFileVerdict::Match) {
        return {.outcome = Outcome::Match,
                .kind = kind,
                .login = {.user = claim.user, .secret = claim.secretFor(kind)}};
    }
    if (verdict == UserFileVerdict::Unavailable && kind == AccountKind::Plain) {
        return check(myapp, claim, AccountKind::Hashed);
    }
    ForgetRememberedLogin(myapp);
    return {.outcome = verdict == UserFileVerdict::Mismatch ? Outcome::WrongPassword
                                                            : Outcome::UnknownUser};
}

} // namespace

CredentialCheck ComprovaCredencials(MyApp& myapp, const QString& user, const QString& password)
{
    CredentialCheck result = check(myapp, typedClaim(user, password), accountKindOf(password));
    // Orders are checked against the remembered login, so any other would stop them.
    if (result.outcome == Outcome::Match && hasRememberedLogin(myapp) &&
        GetRememberedLogin(myapp) != result.login) {
        ForgetRememberedLogin(myapp);
    }
    return result;
}

CredentialCheck ComprovaCredencials(MyApp& myapp, const RememberedLogin& login)
{
    return check(myapp,
                 {.user = login.user, .plainSecret = login.secret, .hashedSecret = login.secret},
                 accountKindOf(login.secret));
}

CredentialCheck checkCurrentPassword(MyApp& myapp, const QString& password)
{
    return check(myapp, typedClaim(myapp.usuario, password), AccountKind::Plain);
}

} // namespace vendora

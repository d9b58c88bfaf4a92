#pragma once

#include "backoffice/access/remembered_login.h"
#include "backoffice/access/user_file.h"

namespace vendora {

struct CredentialCheck {
    enum class Outcome { Offline, UnknownUser, WrongPassword, Match };

    Outcome outcome = Outcome::Offline;
    AccountKind kind = AccountKind::Plain; ///< of a match
    RememberedLogin login;                 ///< of a match: what `SetRememberedLogin` would keep
};

// The checks block and show nothing. An unknown user or a wrong password forgets the remembered
// login; being offline does not.

/// Checks what was typed into the login form. A match forgets any remembered login but this one.
CredentialCheck ComprovaCredencials(MyApp& myapp, const QString& user, const QString& password);

/// Checks a remembered login.
CredentialCheck ComprovaCredencials(MyApp& myapp, const RememberedLogin& login);

/// Checks the logged-in customer's present password, as the first step of changing it.
CredentialCheck checkCurrentPassword(MyApp& myapp, const QString& password);

} // namespace vendora

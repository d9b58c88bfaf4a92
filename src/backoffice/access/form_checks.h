#pragma once

#include <QString>

// What the login form refuses without asking the back office.
namespace vendora {

/// Whether a typed user code is worth looking up.
bool isAcceptedAsUser(const QString& user);

/// Whether a typed password is worth comparing.
bool isAcceptedAsPassword(const QString& password);

} // namespace vendora

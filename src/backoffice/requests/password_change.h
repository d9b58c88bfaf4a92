#pragma once

#include "backoffice/access/user_file.h"
#include "backoffice/link/transfers.h"

namespace vendora {

/// Gives the logged-in customer, whose present password has been checked, a new one: first in the
/// back office's account table, then in the user file, and at last as the remembered login. Blocks.
/// A password with which nobody could log in fails, and nothing is sent.
Transfer::Outcome changePassword(MyApp& myapp, AccountKind kind, const QString& password);

} // namespace vendora

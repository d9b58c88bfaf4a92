/*
 * Refuses empty input and certain fixed words by exact, case-sensitive match: "Usuario" is refused
 * as a user, "usuario" passes.
 */
#include "backoffice/access/form_checks.h"

#include "backoffice/access/user_file.h"

namespace vendora {

bool isAcceptedAsUser(const QString& user)
{
    return isValidUserCode(user) && user != u"Usuario" && user != u"text";
}

bool isAcceptedAsPassword(const QString& password)
{
    return !password.isEmpty() && password != u"Contraseña" && password != u"text";
}

} // namespace vendora

#pragma once

#include "backoffice/link/transfers.h"
#include "backoffice/requests/registration.h"

// Requests are files that the back office answers later, by e-mail. Sending one blocks.
namespace vendora {

struct DocumentKey;
/// Asks for the password of `user` to be sent.
Transfer DemanaContrasenya(MyApp& myapp, const QString& user);

/// Asks for an account. A consumer edition also sends the script that adds the customer, whatever
/// became of the request. The result is that of the first upload that failed.
Transfer EnviaRegistre(MyApp& myapp, const Registration& form);

/// Asks for a copy of one of the logged-in customer's past documents.
Transfer requestCopy(MyApp& myapp, const DocumentKey& document);

} // namespace vendora

#pragma once

#include "platform/services/system_services.h"

namespace vendora {

/// The draft as a MIME message that mail programs open for editing. An attachment that cannot be
/// read is left out.
QByteArray unsentMessage(const MailDraft& draft);

} // namespace vendora

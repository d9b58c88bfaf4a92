#include "platform/console.h"

namespace vendora {

Q_LOGGING_CATEGORY(console, "vendora")

} // namespace vendora

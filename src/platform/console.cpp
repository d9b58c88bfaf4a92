#include "platform/console.h"

namespace vendora {

// A release build keeps its traces to itself and prints only what went wrong.
#ifdef NDEBUG
Q_LOGGING_CATEGORY(console, "vendora", QtWarningMsg)
#else
Q_LOGGING_CATEGORY(console, "vendora")
#endif

} // namespace vendora

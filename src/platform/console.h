#pragma once

#include <QLoggingCategory>

namespace vendora {

/// The print switch: all console output goes through this category, as `qCInfo(console) << ...`
/// for a trace and `qCWarning(console)` for what went wrong. A release build prints only the
/// warnings, unless `QT_LOGGING_RULES=vendora.info=true`; `QT_LOGGING_RULES=vendora=false`
/// silences everything. No secret and no password may be printed.
Q_DECLARE_LOGGING_CATEGORY(console)

} // namespace vendora

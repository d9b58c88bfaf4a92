#pragma once

#include <QLoggingCategory>

namespace vendora {

/// The print switch: all console output goes through this category, as `qCInfo(console) << ...`,
/// and `QT_LOGGING_RULES=vendora=false` silences it. No secret and no password may be printed.
Q_DECLARE_LOGGING_CATEGORY(console)

} // namespace vendora

#pragma once

#include <QString>

namespace vendora {

struct MyApp;

/// Appends a dated line to the diagnostic log. No secret and no password may be passed.
void CreaLog(const MyApp& myapp, const QString& text);

} // namespace vendora

#pragma once

#include "platform/literals.h"

namespace vendora {

struct MyApp;

/// What the user is told when `CheckInternet` fails.
inline const QString kOfflineMessage = u"La aplicación requiere conexión a internet."_s;

/// Whether the page `urlCheckInternet` answers, with any status. Blocks until that is known.
bool CheckInternet(MyApp& myapp);

} // namespace vendora

#pragma once

#include "core/screens/results.h"

namespace vendora {

struct Settings;

/// The web address behind a choice of the side menu; "" when it is no link, or is not set.
QString linkOf(const Settings& settings, resultatOpcio::Kind choice);

} // namespace vendora

#pragma once

#include "core/settings/settings.h"

#include <variant>

namespace vendora {

/// One line that names the file and the key at fault, and never a value.
struct SettingsError {
    QString message;
};

/// The embedded edition, with the TOML file `overlayPath` laid over it unless that is "".
std::variant<Settings, SettingsError> loadSettings(const QString& overlayPath = {});

} // namespace vendora

#pragma once

#include <QString>

namespace vendora {

/// The SHA-256 of the text's UTF-8 form, as 64 lower-case hexadecimal characters.
QString sha256Hex(const QString& text);

} // namespace vendora

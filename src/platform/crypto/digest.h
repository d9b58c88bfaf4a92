#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace vendora {

/// The SHA-256 of the text's UTF-8 form, as 64 lower-case hexadecimal characters.
QString sha256Hex(const QString& text);

/// The SHA-256 of the bytes, as its 32 bytes. Any thread may call it.
QByteArray sha256(QByteArrayView bytes);

/// The SHA-256 of what is left to read of `device`, as its 32 bytes; empty when it cannot be read.
/// The device is left at its end.
QByteArray sha256(QIODevice& device);

} // namespace vendora

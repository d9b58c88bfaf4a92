#pragma once

#include <QString>

namespace vendora {

/// Decrypts in place a file made by `openssl enc -aes-256-cbc -pbkdf2`. False when it cannot be
/// read, decrypted or replaced; it is then left as it was.
bool decryptInPlace(const QString& path, const QString& passphrase);

} // namespace vendora

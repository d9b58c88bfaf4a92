#pragma once

#include <QString>

namespace vendora {

struct MyApp;

/// How a customer's user file keeps the password: as it is, or as its SHA-256 digest.
enum class AccountKind { Plain, Hashed };

/// Whether `user` can name a folder on the server: it is not "", "." or "..", and holds no slash,
/// backslash or control character.
bool isValidUserCode(const QString& user);

/// The kind of account that a secret suggests: one as long as a digest is taken for a digest.
AccountKind accountKindOf(const QString& secret);

/// What stands for `password` in the user file of an account of that kind.
QString accountSecret(const QString& password, AccountKind kind);

/// The customer's own folder below `FtpFolder`, with its final slash.
QString userFolder(const QString& user);

/// The customer's user file below `FtpFolder`.
QString userFilePath(const QString& user, AccountKind kind);

enum class UserFileVerdict { Offline, Unavailable, Mismatch, Match };

/// Whether a transfer first asks if there is a connection, or its caller has just asked.
enum class ConnectionProbe { First, Done };

/// Downloads the user file, as `GetFile` does, and compares its last line, spaces removed, with
/// `secret`. Blocks, and leaves no copy on the device.
UserFileVerdict compareWithUserFile(MyApp& myapp, const QString& user, AccountKind kind,
                                    const QString& secret,
                                    ConnectionProbe probe = ConnectionProbe::First);

} // namespace vendora

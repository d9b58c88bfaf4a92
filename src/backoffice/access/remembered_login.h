#pragma once

#include <QString>

#include <optional>

namespace vendora {

struct MyApp;

struct RememberedLogin {
    QString user;
    QString secret; ///< the password of a plain account, the digest of a hashed one

    bool operator==(const RememberedLogin&) const = default;
};

/// Whether the remember-me file exists, even if the login is incomplete.
bool hasRememberedLogin(const MyApp& myapp);

/// The remembered login when it is complete. A secret found in the file is moved to protected
/// storage.
std::optional<RememberedLogin> GetRememberedLogin(MyApp& myapp);

/// Keeps the user code in the remember-me file and the secret in protected storage. False when
/// either cannot be kept, and then neither is: the next start does not find half a login.
bool SetRememberedLogin(MyApp& myapp, const RememberedLogin& login);

/// Deletes the remember-me file and the secret.
void ForgetRememberedLogin(MyApp& myapp);

} // namespace vendora

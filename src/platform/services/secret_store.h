#pragma once

#include <QString>

#include <optional>

namespace vendora {

/// The platform's protected storage, which holds one secret. Calls return when they are done.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    virtual std::optional<QString> read() = 0;
    /// False when the secret cannot be kept beyond this run.
    virtual bool write(const QString& secret) = 0;
    virtual void erase() = 0;
};

} // namespace vendora

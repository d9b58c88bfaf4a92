#pragma once

#include "platform/services/secret_store.h"

namespace vendora {

/// The system's keychain. Where there is none, the secret is held in memory for this run; it is
/// never written to a file. The calls handle none of the app's events.
class KeychainSecretStore final : public SecretStore {
public:
    /// Stores with different `entry` names do not see each other's secret.
    explicit KeychainSecretStore(QString entry);

    std::optional<QString> read() override;
    bool write(const QString& secret) override;
    void erase() override;

private:
    QString m_entry;
    std::optional<QString> m_secret;
    bool m_changed = false; ///< `m_secret` is newer than whatever the keychain may hold
};

} // namespace vendora

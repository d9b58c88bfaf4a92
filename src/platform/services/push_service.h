#pragma once

#include <QString>

#include <functional>

namespace vendora {

struct PushEvent {
    enum class Type { Remote, Local, RemoteRegistration, Other };

    Type type = Type::Other;
    QString message;
    QString title; ///< the custom title of a remote or local notification
    QString token; ///< of a registration
};

/// Push notifications and the application badge.
class PushService {
public:
    using Listener = std::function<void(const PushEvent&)>;

    virtual ~PushService() = default;

    /// Registers the device; its token, and every notification after it, reach `listener`.
    virtual void registerDevice(const QString& senderId, Listener listener) = 0;
    virtual void setBadge(int count) = 0;
};

} // namespace vendora

#pragma once

#include "platform/services/push_service.h"
#include "platform/services/system_services.h"

#include <optional>

namespace vendora {

/// The services of a Linux desktop.
class DesktopServices final : public SystemServices {
public:
    /// E-mail drafts are handed to the mail program as files in `draftFolder`.
    explicit DesktopServices(QString draftFolder) : m_draftFolder(std::move(draftFolder)) {}

    bool openUrl(const QUrl& url) override;
    bool openFile(const QString& path) override;
    bool composeMail(const MailDraft& draft) override;
    void keepAwake(bool awake) override;
    void quit() override;

private:
    QString m_draftFolder;
    std::optional<uint> m_sleepInhibition;
};

/// A desktop has no push service: the registration is never answered and there is no badge.
class DesktopPushService final : public PushService {
public:
    void registerDevice(const QString& /*senderId*/, Listener /*listener*/) override {}
    void setBadge(int /*count*/) override {}
};

/// Makes SIGTERM and SIGINT end the event loop, so that the app stops between two events.
void quitOnTerminationSignals();

} // namespace vendora

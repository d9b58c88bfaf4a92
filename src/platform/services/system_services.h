#pragma once

#include <QStringList>
#include <QUrl>

#include <vector>

namespace vendora {

struct MailAttachment {
    QString path;
    QString mimeType;
};

struct MailDraft {
    QString subject;
    QString htmlBody;
    std::vector<MailAttachment> attachments;
};

/// What the app asks of the system around it.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    /// Opens an address in the system's browser or settings.
    virtual bool openUrl(const QUrl& url) = 0;
    /// Opens a local document in the system's viewer; false when no program takes it.
    virtual bool openFile(const QString& path) = 0;
    /// Opens the system's e-mail form.
    virtual bool composeMail(const MailDraft& draft) = 0;
    /// Suspends or restores the device's automatic sleep.
    virtual void keepAwake(bool awake) = 0;
    /// Leaves the app.
    virtual void quit() = 0;
};

} // namespace vendora

#pragma once

#include "platform/platform.h"

#include <QTemporaryDir>

#include <list>
#include <vector>

namespace vendora {

/// A clock and timers that move only when told to. It starts on Thursday 5 March 2026 at 09:07:02.
class FakeTime final : public Clock, public Scheduler {
public:
    FakeTime();
    ~FakeTime() override;

    QDateTime now() const override;
    void after(Duration delay, QObject* owner, Action action) override;
    std::unique_ptr<Timer> once(Duration delay, Action action) override;
    std::unique_ptr<Timer> every(Duration interval, Action action) override;

    /// Sets the clock without firing any timer.
    void setNow(const QDateTime& moment);
    /// Lets time pass, firing the timers that fall due in their order.
    void advance(Duration duration);

private:
    struct Entry;
    std::shared_ptr<Entry> schedule(Duration delay, Duration interval, Action action);

    QDateTime m_start;
    Duration m_elapsed{0};
    std::list<std::shared_ptr<Entry>> m_entries;
};

/// Records what the app asks of the system.
struct FakeSystemServices final : SystemServices {
    bool openUrl(const QUrl& url) override;
    bool openFile(const QString& path) override;
    bool composeMail(const MailDraft& draft) override;
    void keepAwake(bool keep) override { awake = keep; }
    void quit() override { hasQuit = true; }

    QList<QUrl> openedUrls;
    QStringList openedFiles;
    std::vector<MailDraft> mails;
    bool canOpenFiles = true;
    bool awake = false;
    bool hasQuit = false;
};

struct FakeSecretStore final : SecretStore {
    std::optional<QString> read() override { return secret; }
    bool write(const QString& value) override
    {
        if (available) {
            secret = value;
        }
        return available;
    }
    void erase() override { secret.reset(); }

    std::optional<QString> secret;
    bool available = true; ///< false stands for a device without protected storage
};

struct FakePushService final : PushService {
    void registerDevice(const QString&, Listener listener) override
    {
        deliver = std::move(listener);
    }
    void setBadge(int count) override { badge = count; }

    Listener deliver;
    std::optional<int> badge;
};

/// Stands in for a user who picks `picture`, or cancels when that is "".
struct FakeCaptureService final : CaptureService {
    bool hasCamera() const override { return camera; }
    void pickPicture(QObject* /*owner*/, PictureHandler picked) override
    {
        if (!picture.isEmpty()) {
            picked(picture);
        }
    }

    bool camera = false;
    QString picture;
};

/// A device with a fresh home folder and fake services. It outlives the runs of the app on it.
struct FakeDevice {
    /// `profile` is one of `deviceProfileNames`.
    Platform platform(const QString& profile = QStringLiteral("android-phone"));

    QTemporaryDir home;
    FakeTime time;
    FakeSystemServices system;
    FakeSecretStore secrets;
    FakePushService push;
    FakeCaptureService capture;
};

} // namespace vendora

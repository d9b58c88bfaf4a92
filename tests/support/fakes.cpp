/*
 * Replaces time, system services and the device with versions that a test drives. `FakeTime` holds
 * a list of entries and runs them only inside `advance`, on the calling thread. A timer handle
 * shares a stop flag with its entry, so destroying the handle leaves the entry in the list until
 * it falls due, when it is dropped unfired.
 */
#include "support/fakes.h"

#include <QPointer>

#include <algorithm>

namespace vendora {
namespace {

/// Calls its entry off when it is destroyed.
class FakeTimer final : public Timer {
public:
    explicit FakeTimer(std::shared_ptr<bool> stopped) : m_stopped(std::move(stopped)) {}
    ~FakeTimer() override { *m_stopped = true; }
    Q_DISABLE_COPY_MOVE(FakeTimer)

private:
    std::shared_ptr<bool> m_stopped;
};

} // namespace

struct FakeTime::Entry {
    Duration due;
    Duration interval; ///< zero for an entry that fires once
    Action action;
    std::shared_ptr<bool> stopped = std::make_shared<bool>(false);
};

FakeTime::FakeTime() : m_start(QDate(2026, 3, 5), QTime(9, 7, 2)) {}

FakeTime::~FakeTime() = default;

QDateTime FakeTime::now() const
{
    return m_start.addMSecs(m_elapsed.count());
}

void FakeTime::after(Duration delay, QObject* owner, Action action)
{
    // No handle is returned here, so the owner's life decides: once it is destroyed, the entry
    // still falls due but does nothing.
    schedule(delay, {}, [alive = QPointer<QObject>(owner), action = std::move(action)] {
        if (alive) {
            action();
        }
    });
}

std::unique_ptr<Timer> FakeTime::once(Duration delay, Action action)
{
    return std::make_unique<FakeTimer>(schedule(delay, {}, std::move(action))->stopped);
}

std::unique_ptr<Timer> FakeTime::every(Duration interval, Action action)
{
    return std::make_unique<FakeTimer>(schedule(interval, interval, std::move(action))->stopped);
}

void FakeTime::setNow(const QDateTime& moment)
{
    // Shifts the start, not the elapsed time, because the due times are counted in elapsed time.
    m_start = moment.addMSecs(-m_elapsed.count());
}

void FakeTime::advance(Duration duration)
{
    const Duration end = m_elapsed + duration;
    while (true) {
        // Of entries due at the same moment the first in the list wins, so they fire in the order
        // they were added.
        const auto next =
            std::ranges::min_element(m_entries, {}, [](const auto& entry) { return entry->due; });
        if (next == m_entries.end() || (*next)->due > end) {
            break;
        }
        const std::shared_ptr<Entry> entry = *next;
        m_entries.erase(next);
        if (*entry->stopped) {
            continue;
        }
        // An action may itself advance the time beyond entries still waiting; the clock must not
        // go back for them.
        m_elapsed = std::max(m_elapsed, entry->due);
        if (entry->interval > Duration::zero()) {
            // Queued again before the action runs, so an action that destroys its own timer also
            // stops the next round. With an interval of 100, advancing 250 from zero fires at 100
            // and 200 and leaves 300 waiting.
            entry->due += entry->interval;
            m_entries.push_back(entry);
        }
        entry->action();
    }
    m_elapsed = std::max(m_elapsed, end);
}

std::shared_ptr<FakeTime::Entry> FakeTime::schedule(Duration delay, Duration interval,
                                                    Action action)
{
    return m_entries.emplace_back(std::make_shared<Entry>(
        Entry{.due = m_elapsed + delay, .interval = interval, .action = std::move(action)}));
}

bool FakeSystemServices::openUrl(const QUrl& url)
{
    openedUrls.append(url);
    return true;
}

bool FakeSystemServices::openFile(const QString& path)
{
    if (canOpenFiles) {
        openedFiles.append(path);
    }
    return canOpenFiles;
}

bool FakeSystemServices::composeMail(const MailDraft& draft)
{
    mails.push_back(draft);
    return true;
}

Platform FakeDevice::platform(const QString& profile)
{
    // Clock and scheduler are the same object, so advancing it moves both together.
    return {.device = deviceProfile(profile).value(),
            .folders = createFolders(home.path()).value(),
            .clock = time,
            .scheduler = time,
            .system = system,
            .secrets = secrets,
            .push = push,
            .capture = capture};
}

} // namespace vendora

/*
 * Runs each keychain job on one dedicated thread while the caller blocks until it ends. Writing
 * and erasing also record their outcome in memory, and from then on reading answers from there
 * without asking the keychain.
 */
#include "platform/services/keychain_secret_store.h"

#include "platform/console.h"
#include "platform/literals.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <qt6keychain/keychain.h>

#include <functional>

namespace vendora {
namespace {

const QString kService = u"Vendora"_s;

/// QtKeychain needs an event loop, and stays bound to the thread that first used it. It gets one
/// thread for the life of the application, so that the app's own loop is never nested.
class KeychainThread final : public QThread {
public:
    static void call(const std::function<void()>& work)
    {
        static auto* const thread = new KeychainThread(QCoreApplication::instance());
        // Because the caller waits, the work may capture its locals by reference. A call from the
        // keychain thread itself would deadlock.
        QMetaObject::invokeMethod(&thread->m_context, work, Qt::BlockingQueuedConnection);
    }

    ~KeychainThread() override
    {
        // Destroying a QThread that is still running is fatal, so its loop ends first.
        quit();
        wait();
    }

private:
    explicit KeychainThread(QObject* parent) : QThread(parent)
    {
        // The thread object itself belongs to the thread that made it; only work invoked on an
        // object moved here runs in the new one.
        m_context.moveToThread(this);
        start();
    }

    QObject m_context;
};

bool runToEnd(QKeychain::Job& job, const QString& entry)
{
    // The jobs are locals of the callers, so they must not delete themselves.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(entry);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    // A missing entry gives false too, but without a warning.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
        qCWarning(console) << "Protected storage is not available:" << job.errorString();
    }
    return job.error() == QKeychain::NoError;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString entry) : m_entry(std::move(entry)) {}

std::optional<QString> KeychainSecretStore::read()
{
    // After a failed write this still gives the new secret, and after a failed deletion still
    // nothing.
    if (m_changed) {
        return m_secret;
    }
    std::optional<QString> stored;
    KeychainThread::call([&] {
        QKeychain::ReadPasswordJob job(kService);
        if (runToEnd(job, m_entry)) {
            stored = job.textData();
        }
    });
    return stored;
}

bool KeychainSecretStore::write(const QString& secret)
{
    m_secret = secret;
    m_changed = true;
    bool kept = false;
    KeychainThread::call([&] {
        QKeychain::WritePasswordJob job(kService);
        job.setTextData(secret);
        kept = runToEnd(job, m_entry);
    });
    return kept;
}

void KeychainSecretStore::erase()
{
    m_secret.reset();
    m_changed = true;
    KeychainThread::call([&] {
        QKeychain::DeletePasswordJob job(kService);
        runToEnd(job, m_entry);
    });
}

} // namespace vendora

#include "platform/net/http_client.h"

#include "platform/files/files.h"
#include "platform/net/tcp_socket.h"
#include "platform/net/tls.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace vendora {
namespace {

constexpr qint64 kReadBufferSize = 1 << 20;
constexpr std::chrono::milliseconds kAbortPoll{100};

bool isSendable(const HttpRequest& request)
{
    const auto breaksTheLine = [](const QByteArray& text) {
        return text.contains('\r') || text.contains('\n') || text.contains('\0');
    };
    const QString scheme = request.url.scheme();
    return (scheme == u"http" || scheme == u"https") &&
           std::ranges::none_of(request.headers, [&](const auto& header) {
               return breaksTheLine(header.first) || breaksTheLine(header.second);
           });
}

QNetworkRequest networkRequest(const HttpRequest& request, const QString& trustedRoots)
{
    QNetworkRequest result(request.url);
    result.setTransferTimeout(static_cast<int>(request.timeout.count()));
    for (const auto& [name, value] : request.headers) {
        // Qt leaves out a header whose value is null, and sends one that is merely empty.
        result.setRawHeader(name, value.isNull() ? QByteArray("") : value);
    }
    if (!trustedRoots.isEmpty()) {
        result.setSslConfiguration(verifyingTls(trustedRoots));
    }
    return result;
}

/// 0 until the server has answered.
int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

/// Streams a reply's body to a temporary file, which takes its final name only when it is whole.
/// A body that grows too long, or a write that the disk refuses, ends the reply at once.
class BodyWriter {
public:
    BodyWriter(QNetworkReply& reply, const QString& path, const HttpRequest& request,
               qint64 maxBytes)
        : m_reply(reply),
          m_file(path),
          m_acceptAnyStatus(request.acceptAnyStatus),
          m_maxBytes(request.maxBytes.value_or(maxBytes))
    {
    }

    void takeArrivedData()
    {
        const QByteArray data = m_reply.isOpen() ? m_reply.readAll() : QByteArray();
        m_received += data.size();
        if (!isWanted() || m_failed || m_stopped) {
            return;
        }
        if (m_received > m_maxBytes) {
            stop();
            return;
        }
        // Opened late, so that requests that wait their turn hold no file.
        if (!m_file.isOpen()) {
            QDir().mkpath(QFileInfo(m_file.fileName()).path());
            m_failed = !m_file.open(QIODevice::WriteOnly);
        }
        m_failed = m_failed || m_file.write(data) != data.size() || !m_file.flush();
        if (m_failed) {
            discard();
            m_reply.abort();
        }
    }

    /// Ends a reply that took too long or made too little progress.
    void stop()
    {
        m_stopped = true;
        discard();
        m_reply.abort();
    }

    /// What has arrived since the last call.
    qint64 takeProgress() { return m_received - std::exchange(m_counted, m_received); }

    DownloadOutcome finish()
    {
        if (m_failed) {
            return DownloadOutcome::NotSaved;
        }
        if (m_stopped || !isComplete() || hasUnreadableLength()) {
            discard();
            return DownloadOutcome::NetworkError;
        }
        takeArrivedData();
        if (m_failed || m_stopped) {
            return m_failed ? DownloadOutcome::NotSaved : DownloadOutcome::NetworkError;
        }
        return isWanted() && commitWhole(m_file) ? DownloadOutcome::Saved
                                                 : DownloadOutcome::NotSaved;
    }

private:
    bool isSuccess() const { return statusOf(m_reply) / 100 == 2; }
    bool isWanted() const { return m_acceptAnyStatus || isSuccess(); }

    bool isComplete() const
    {
        // Qt reports a refusing status as an error too, numbered after those of the transport.
        const bool refused = statusOf(m_reply) != 0 && !isSuccess() &&
                             m_reply.error() >= QNetworkReply::ContentAccessDenied;
        return m_reply.error() == QNetworkReply::NoError || refused;
    }

    /// A length that cannot be read tells nothing of where the body ends, so a body cut short
    /// could not be told from a whole one.
    bool hasUnreadableLength() const
    {
        if (!m_reply.hasRawHeader("Content-Length")) {
            return false;
        }
        const QByteArray length = m_reply.rawHeader("Content-Length").trimmed();
        const bool digits = !length.isEmpty() && std::ranges::all_of(length, [](char character) {
            return character >= '0' && character <= '9';
        });
        bool fits = false;
        length.toLongLong(&fits);
        return !digits || !fits;
    }

    /// Removes the temporary file now rather than when the reply is gone.
    void discard()
    {
        if (m_file.isOpen()) {
            m_file.cancelWriting();
            m_file.commit();
        }
    }

    QNetworkReply& m_reply;
    QSaveFile m_file;
    bool m_acceptAnyStatus;
    qint64 m_maxBytes;
    qint64 m_received = 0;
    qint64 m_counted = 0;
    bool m_failed = false;
    bool m_stopped = false;
};

/// Holds the reply to the request's deadline and, once the server has answered, to the least
/// progress in each span of its time-out.
void bound(QNetworkReply* reply, const std::shared_ptr<BodyWriter>& writer,
           const HttpRequest& request)
{
    if (request.deadline) {
        QTimer::singleShot(*request.deadline, reply, [writer] { writer->stop(); });
    }
    auto* progress = new QTimer(reply);
    progress->setInterval(request.timeout);
    QObject::connect(progress, &QTimer::timeout, reply, [writer] {
        if (writer->takeProgress() < kLeastProgress) {
            writer->stop();
        }
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, progress, [progress, writer] {
        if (!progress->isActive()) {
            writer->takeProgress();
            progress->start();
        }
    });
}

/// Qt's HTTP thread reads the head of an answer a byte at a time for as long as bytes keep coming,
/// deaf to an abort meanwhile, and destroying its manager waits five seconds for it. When the app
/// ends, the manager is left to the end of the process instead.
void letGo(std::unique_ptr<QNetworkAccessManager> manager)
{
    if (TcpSocket::isAborted()) {
        const QNetworkAccessManager* const leftToTheEnd = manager.release();
        Q_UNUSED(leftToTheEnd)
    }
}

/// Runs an event loop until the head of an answer has come, or the request has failed.
bool awaitAnswer(QNetworkRequest request)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QEventLoop loop;
    auto manager = std::make_unique<QNetworkAccessManager>();
    const auto end = qScopeGuard([&] { letGo(std::move(manager)); });
    const QNetworkReply* reply = manager->get(request);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The time-out bounds the whole wait, and the app's end cuts it short.
    QTimer::singleShot(request.transferTimeout(), &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
        if (TcpSocket::isAborted()) {
            loop.quit();
        }
    });
    poll.start(kAbortPoll);
    loop.exec();
    return statusOf(*reply) != 0;
}

} // namespace

struct HttpClient::Private {
    QNetworkAccessManager& manager()
    {
        if (!lazyManager) {
            lazyManager = std::make_unique<QNetworkAccessManager>();
        }
        return *lazyManager;
    }

    QString trustedRoots;
    qint64 maxBytes = 0;
    std::unique_ptr<QNetworkAccessManager> lazyManager;
};

HttpClient::HttpClient(QString trustedRoots, qint64 maxBytes)
    : m_private(std::make_unique<Private>(
          Private{.trustedRoots = std::move(trustedRoots), .maxBytes = maxBytes}))
{
}

HttpClient::~HttpClient()
{
    letGo(std::move(m_private->lazyManager));
}

void HttpClient::download(const HttpRequest& request, const QString& path, QObject* owner,
                          Finished finished, Progress progress)
{
    QNetworkAccessManager& manager = m_private->manager();
    const auto report = [owner = QPointer(owner),
                         finished = std::move(finished)](DownloadOutcome outcome) {
        if (owner && finished) {
            finished(outcome);
        }
    };
    if (!isSendable(request)) {
        QMetaObject::invokeMethod(
            &manager, [report] { report(DownloadOutcome::NetworkError); }, Qt::QueuedConnection);
        return;
    }

    QNetworkReply* reply = manager.get(networkRequest(request, m_private->trustedRoots));
    reply->setReadBufferSize(kReadBufferSize);
    const auto writer = std::make_shared<BodyWriter>(*reply, path, request, m_private->maxBytes);
    bound(reply, writer, request);
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [writer] { writer->takeArrivedData(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, writer, report] {
        reply->deleteLater();
        report(writer->finish());
    });
    if (owner && progress) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, owner, std::move(progress));
    }
}

bool HttpClient::answers(const HttpRequest& request)
{
    if (!isSendable(request)) {
        return false;
    }
    // Qt's HTTP needs an event loop; on a thread of its own it delivers none of the app's events.
    bool answered = false;
    const std::unique_ptr<QThread> thread(QThread::create(
        [&] { answered = awaitAnswer(networkRequest(request, m_private->trustedRoots)); }));
    thread->start();
    thread->wait();
    return answered;
}

} // namespace vendora

#include "platform/net/http_client.h"

#include "platform/files/files.h"
#include "platform/net/tcp_socket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <limits>
#include <utility>

namespace vendora {
namespace {

/// What the head of an answer may take: its status line and header lines, each with its line end.
constexpr qsizetype kMostHeadBytes = qsizetype{64} * 1024;
constexpr int kMostHeadLines = 100;
/// A chunk's size, with whatever extension follows it.
constexpr qsizetype kMostChunkSizeLine = 1024;
/// Redirects followed before a download fails.
constexpr int kMostRedirects = 50;
/// Downloads at once; the others wait their turn.
constexpr int kMostDownloads = 6;
/// Questions at once, apart from the downloads; the others wait their turn, their deadlines
/// running.
constexpr int kMostQuestions = 32;

constexpr int kHttpsPort = 443;
constexpr int kHttpPort = 80;
constexpr int kHexBase = 16;

bool isSendable(const HttpRequest& request)
{
    const auto breaksTheLine = [](const QByteArray& text) {
        return text.contains('\r') || text.contains('\n') || text.contains('\0');
    };
    const QString scheme = request.url.scheme();
    return (scheme == u"http" || scheme == u"https") && !request.url.host().isEmpty() &&
           std::ranges::none_of(request.headers, [&](const auto& header) {
               return breaksTheLine(header.first) || breaksTheLine(header.second);
           });
}

bool isDigits(QByteArrayView text)
{
    return !text.isEmpty() && std::ranges::all_of(text, [](char character) {
        return character >= '0' && character <= '9';
    });
}

/// Whether both lead to the same scheme, host and port.
bool isSameOrigin(const QUrl& first, const QUrl& second)
{
    const auto port = [](const QUrl& url) {
        return url.port(url.scheme() == u"https" ? kHttpsPort : kHttpPort);
    };
    return first.scheme() == second.scheme() &&
           first.host().compare(second.host(), Qt::CaseInsensitive) == 0 &&
           port(first) == port(second);
}

/// The time left until the earlier of two ends, at least a millisecond unless one has passed.
std::chrono::milliseconds leftUntil(QDeadlineTimer first, QDeadlineTimer second)
{
    const QDeadlineTimer end = first.deadlineNSecs() < second.deadlineNSecs() ? first : second;
    if (end.isForever()) {
        return std::chrono::hours(24);
    }
    return std::chrono::milliseconds(end.remainingTime());
}

/// The status line and header lines of an answer.
struct Head {
    int status = 0;
    QList<std::pair<QByteArray, QByteArray>> fields;

    /// Every value of the field, in order.
    QList<QByteArray> values(QByteArrayView name) const
    {
        QList<QByteArray> result;
        for (const auto& [field, value] : fields) {
            if (QByteArrayView(field).compare(name, Qt::CaseInsensitive) == 0) {
                result.append(value);
            }
        }
        return result;
    }

    bool isRedirect() const
    {
        constexpr std::array kRedirects{301, 302, 303, 305, 307, 308};
        return std::ranges::find(kRedirects, status) != kRedirects.end() &&
               !values("Location").isEmpty();
    }

    bool hasBody() const { return status >= 200 && status != 204 && status != 304; }
};

/// Why an exchange ended before the answer was whole.
enum class Failure {
    Broken,  ///< no answer, or one that broke off, was too slow, too long or garbled
    Written, ///< the disk refused the body
};

/// One connection to the server: the request, then the answer read within its bounds. Every wait
/// ends at the request's deadline, at `stop`, and when the app is ending; dropping it drops the
/// connection at once.
class Exchange {
public:
    Exchange(const HttpRequest& request, const QString& trustedRoots, const std::atomic<bool>& stop,
             QDeadlineTimer deadline)
        : m_request(request),
          m_trustedRoots(trustedRoots),
          m_deadline(deadline),
          m_socket(request.timeout)
    {
        m_socket.stopWhen(stop);
    }

    /// Connects, sends a GET for `url` and reads the head of the answer.
    std::optional<Head> ask(const QUrl& url)
    {
        const bool secure = url.scheme() == u"https";
        m_secure = secure;
        const QDeadlineTimer phase(m_request.timeout);
        if (!within(phase) ||
            !m_socket.connect(url.host(), url.port(secure ? kHttpsPort : kHttpPort))) {
            return std::nullopt;
        }
        if (secure && (!within(phase) ||
                       !m_socket.wrap({.peerName = url.host(), .trustedRoots = m_trustedRoots}) ||
                       !m_socket.handshake())) {
            return std::nullopt;
        }
        if (!within(phase) || !m_socket.send(requestFor(url))) {
            return std::nullopt;
        }
        // The whole head comes within one span of the time-out.
        const QDeadlineTimer headEnd(m_request.timeout);
        std::optional<Head> head;
        int lines = 0;
        qsizetype bytes = 0;
        do { // an interim answer is followed by the real one, within the same bounds
            head = readHead(headEnd, lines, bytes);
        } while (head && head->status >= 100 && head->status < 200);
        return head;
    }

    /// Reads the body of the answer whose head is `head`, handing each piece to `take`, which
    /// says whether to go on.
    std::optional<Failure> readBody(const Head& head, qint64 maxBytes,
                                    const std::function<bool(QByteArrayView, qint64 total)>& take)
    {
        const QList<QByteArray> lengths = head.values("Content-Length");
        const QList<QByteArray> codings = head.values("Transfer-Encoding");
        const QList<QByteArray> encodings = head.values("Content-Encoding");
        bool fits = false;
        const qint64 length = lengths.size() == 1 ? lengths[0].trimmed().toLongLong(&fits) : -1;
        if ((!lengths.isEmpty() && (!fits || !isDigits(lengths[0].trimmed()))) ||
            codings.size() > 1 || std::ranges::any_of(encodings, [](const QByteArray& value) {
                return value.trimmed().compare("identity", Qt::CaseInsensitive) != 0;
            })) {
            return Failure::Broken;
        }
        m_spanEnd = QDeadlineTimer(m_request.timeout);
        if (!head.hasBody()) {
            return std::nullopt;
        }
        if (!codings.isEmpty()) {
            if (codings[0].trimmed().compare("chunked", Qt::CaseInsensitive) != 0) {
                return Failure::Broken;
            }
            return readChunks(maxBytes, take);
        }
        if (!lengths.isEmpty() && length > maxBytes) {
            return Failure::Broken;
        }
        return readPlain(lengths.isEmpty() ? -1 : length, maxBytes, take);
    }

private:
    QByteArray requestFor(const QUrl& url) const
    {
        QByteArray target =
            url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        if (!target.startsWith('/')) {
            target.prepend('/');
        }
        QUrl authority = url;
        authority.setUserInfo({});
        QByteArray text = "GET " + target + " HTTP/1.1\r\nHost: " +
                          authority.authority(QUrl::FullyEncoded).toLatin1() + "\r\n";
        if (isSameOrigin(url, m_request.url)) {
            for (const auto& [name, value] : m_request.headers) {
                text += name + ": " + value + "\r\n";
            }
        }
        return text + "Accept-Encoding: identity\r\nConnection: close\r\n\r\n";
    }

    std::optional<Head> readHead(QDeadlineTimer end, int& lines, qsizetype& bytes)
    {
        Head head;
        for (;;) {
            const auto line = readLine(kMostHeadBytes - bytes, end);
            if (!line) {
                return std::nullopt;
            }
            bytes += line->size();
            const QByteArray text = line->chopped(line->endsWith("\r\n") ? 2 : 1);
            // The blank line that ends the head is not one of its lines.
            if (!text.isEmpty() && ++lines > kMostHeadLines) {
                return std::nullopt;
            }
            if (head.status == 0) {
                // HTTP/1.x, a space, and three digits.
                const QList<QByteArray> parts = text.split(' ');
                if (!text.startsWith("HTTP/1.") || parts.size() < 2 || parts[1].size() != 3 ||
                    !isDigits(parts[1])) {
                    return std::nullopt;
                }
                head.status = parts[1].toInt();
                continue;
            }
            if (text.isEmpty()) {
                return head;
            }
            const qsizetype colon = text.indexOf(':');
            if (colon > 0) {
                head.fields.append({text.first(colon).trimmed(), text.sliced(colon + 1).trimmed()});
            }
        }
    }

    std::optional<Failure> readPlain(qint64 length, qint64 maxBytes,
                                     const std::function<bool(QByteArrayView, qint64)>& take)
    {
        qint64 received = 0;
        while (length < 0 || received < length) {
            const auto piece =
                readSome(length < 0 ? std::numeric_limits<qint64>::max() : length - received);
            if (!piece) {
                return Failure::Broken;
            }
            if (piece->isEmpty()) {
                return length < 0 && endedInGoodOrder() ? std::nullopt
                                                        : std::optional(Failure::Broken);
            }
            received += piece->size();
            if (received > maxBytes) {
                return Failure::Broken;
            }
            if (!take(*piece, length)) {
                return Failure::Written;
            }
        }
        return std::nullopt;
    }

    std::optional<Failure> readChunks(qint64 maxBytes,
                                      const std::function<bool(QByteArrayView, qint64)>& take)
    {
        qint64 received = 0;
        for (;;) {
            const std::optional<qint64> size = readChunkSize();
            if (!size || *size > maxBytes - received) {
                return Failure::Broken;
            }
            if (*size == 0) {
                return readTrailer();
            }
            for (qint64 left = *size; left > 0;) {
                const auto piece = readSome(left);
                if (!piece || piece->isEmpty()) {
                    return Failure::Broken;
                }
                left -= piece->size();
                received += piece->size();
                if (!take(*piece, -1)) {
                    return Failure::Written;
                }
            }
            const auto end = readLine(2, m_spanEnd);
            if (!end || (*end != "\r\n" && *end != "\n")) {
                return Failure::Broken;
            }
        }
    }

    /// The size in hex that starts a chunk, before any extension.
    std::optional<qint64> readChunkSize()
    {
        const auto line = readLine(kMostChunkSizeLine, m_spanEnd);
        if (!line) {
            return std::nullopt;
        }
        const QByteArray digits = line->split(';').value(0).trimmed();
        bool fits = false;
        const qint64 size = digits.toLongLong(&fits, kHexBase);
        const bool hex = std::ranges::all_of(digits, [](char character) {
            return std::isxdigit(static_cast<unsigned char>(character)) != 0;
        });
        return fits && hex && size >= 0 ? std::optional(size) : std::nullopt;
    }

    /// What follows the last chunk, held to the bounds of a head.
    std::optional<Failure> readTrailer()
    {
        const QDeadlineTimer end(m_request.timeout);
        int lines = 0;
        qsizetype bytes = 0;
        for (;;) {
            const auto line = readLine(kMostHeadBytes - bytes, end);
            if (!line) {
                return Failure::Broken;
            }
            bytes += line->size();
            if (*line == "\r\n" || *line == "\n") {
                return std::nullopt;
            }
            if (++lines > kMostHeadLines) {
                return Failure::Broken;
            }
        }
    }

    /// At most `most` bytes of the body, which must grow by `kLeastProgress` in each span of the
    /// time-out; empty once the server has closed the connection.
    std::optional<QByteArray> readSome(qint64 most)
    {
        if (m_unread.isEmpty() && !m_closed && !fill(m_spanEnd)) {
            return std::nullopt;
        }
        if (m_spanEnd.hasExpired() || m_deadline.hasExpired()) {
            return std::nullopt;
        }
        const QByteArray piece = m_unread.first(std::min<qint64>(most, m_unread.size()));
        m_unread.remove(0, piece.size());
        m_spanBytes += piece.size();
        if (m_spanBytes >= kLeastProgress) {
            m_spanBytes = 0;
            m_spanEnd = QDeadlineTimer(m_request.timeout);
        }
        return piece;
    }

    /// The next line with its LF, whole within `limit` bytes and by `end`.
    std::optional<QByteArray> readLine(qsizetype limit, QDeadlineTimer end)
    {
        for (;;) {
            const qsizetype at = m_unread.indexOf('\n');
            if (at >= 0 && at < limit) {
                QByteArray line = m_unread.first(at + 1);
                m_unread.remove(0, at + 1);
                return line;
            }
            if (at >= 0 || m_unread.size() >= limit || m_closed || !fill(end)) {
                return std::nullopt;
            }
        }
    }

    /// Adds what comes next to what is unread; false when nothing came by `end`.
    bool fill(QDeadlineTimer end)
    {
        const std::chrono::milliseconds left = leftUntil(end, m_deadline);
        if (left.count() <= 0) {
            return false;
        }
        m_socket.setTimeout(left);
        const auto chunk = m_socket.receive();
        if (!chunk) {
            return false;
        }
        m_closed = chunk->isEmpty();
        m_unread.append(*chunk);
        return true;
    }

    /// Whether a body that the server ended by closing may be taken as whole. Over TLS, a close
    /// without the server's notice may be anyone's on the way.
    bool endedInGoodOrder() const
    {
        return !m_request.mustShowItsEnd && (!m_secure || m_socket.closedWithNotice());
    }

    bool within(QDeadlineTimer phase)
    {
        const std::chrono::milliseconds left = leftUntil(phase, m_deadline);
        m_socket.setTimeout(left);
        return left.count() > 0;
    }

    const HttpRequest& m_request;
    const QString& m_trustedRoots;
    QDeadlineTimer m_deadline;
    QDeadlineTimer m_spanEnd;
    qint64 m_spanBytes = 0;
    QByteArray m_unread;
    bool m_closed = false;
    bool m_secure = false;
    TcpSocket m_socket;
};

QDeadlineTimer deadlineOf(const HttpRequest& request)
{
    return request.deadline ? QDeadlineTimer(*request.deadline)
                            : QDeadlineTimer(QDeadlineTimer::Forever);
}

/// A download under way. It is made and ended on the client's thread, and runs on a worker.
struct Job {
    HttpRequest request;
    QDeadlineTimer deadline; ///< of the whole download
    qint64 maxBytes = 0;
    QSaveFile file; ///< takes its final name on the client's thread, when the body is whole
    QPointer<QObject> owner;
    HttpClient::Finished finished;
    HttpClient::Progress progress;
    std::atomic<qint64> received{0};
    std::atomic<qint64> total{-1};
    std::atomic<bool> progressDue{false};

    explicit Job(const QString& path) : file(path) {}

    /// Opened late, so that requests that wait their turn hold no file.
    bool write(QByteArrayView data)
    {
        if (!file.isOpen()) {
            QDir().mkpath(QFileInfo(file.fileName()).path());
            if (!file.open(QIODevice::WriteOnly)) {
                return false;
            }
        }
        return file.write(data.data(), data.size()) == data.size() && file.flush();
    }

    /// Removes the temporary file now.
    void discard()
    {
        if (file.isOpen()) {
            file.cancelWriting();
            file.commit();
        }
    }
};

} // namespace

struct HttpClient::Private {
    /// Runs `job` on the worker's thread, posting its progress and its end to `context`.
    void run(const std::shared_ptr<Job>& job);
    DownloadOutcome fetch(Job& job, const std::function<void()>& progressed);

    QString trustedRoots;
    qint64 maxBytes = 0;
    std::atomic<bool> stopping{false};
    QObject context; ///< lives on the client's thread; what is posted to it ends with it
    QThreadPool workers;
    QThreadPool questions;
};

namespace {

/// Takes `url` to where the redirect `head` points; how the download ends when it goes nowhere.
std::optional<DownloadOutcome> follow(QUrl& url, const Head& head, int redirects)
{
    const QUrl next = url.resolved(QUrl(QString::fromUtf8(head.values("Location")[0])));
    if (next.scheme() != u"http" && next.scheme() != u"https") {
        return DownloadOutcome::NotSaved;
    }
    // Never from https to http.
    if ((url.scheme() == u"https" && next.scheme() == u"http") || redirects == kMostRedirects) {
        return DownloadOutcome::NetworkError;
    }
    url = next;
    return std::nullopt;
}

} // namespace

DownloadOutcome HttpClient::Private::fetch(Job& job, const std::function<void()>& progressed)
{
    const HttpRequest& request = job.request;
    const QDeadlineTimer deadline = job.deadline;
    QUrl url = request.url;
    for (int redirects = 0;; ++redirects) {
        Exchange exchange(request, trustedRoots, stopping, deadline);
        const std::optional<Head> head = exchange.ask(url);
        if (!head) {
            return DownloadOutcome::NetworkError;
        }
        if (head->isRedirect()) {
            if (const auto refused = follow(url, *head, redirects)) {
                return *refused;
            }
            continue;
        }
        const bool wanted = request.acceptAnyStatus || head->status / 100 == 2;
        const auto failure = exchange.readBody(*head, request.maxBytes.value_or(job.maxBytes),
                                               [&](QByteArrayView data, qint64 total) {
                                                   job.received += data.size();
                                                   job.total = total;
                                                   progressed();
                                                   return !wanted || job.write(data);
                                               });
        if (failure) {
            job.discard();
            return failure == Failure::Written ? DownloadOutcome::NotSaved
                                               : DownloadOutcome::NetworkError;
        }
        if (!wanted) {
            return DownloadOutcome::NotSaved;
        }
        if (!job.file.isOpen() && !job.write({})) {
            job.discard();
            return DownloadOutcome::NotSaved;
        }
        return DownloadOutcome::Saved;
    }
}

void HttpClient::Private::run(const std::shared_ptr<Job>& job)
{
    const auto progressed = [this, job] {
        if (!job->progress || job->progressDue.exchange(true)) {
            return;
        }
        QMetaObject::invokeMethod(
            &context,
            [job] {
                job->progressDue = false;
                if (job->owner) {
                    job->progress(job->received, job->total);
                }
            },
            Qt::QueuedConnection);
    };
    if (!job->request.isQuestion) {
        job->deadline = deadlineOf(job->request);
    }
    const DownloadOutcome outcome =
        isSendable(job->request) ? fetch(*job, progressed) : DownloadOutcome::NetworkError;
    QMetaObject::invokeMethod(
        &context,
        [job, outcome] {
            // The file takes its name here, in the same event that reports it.
            const DownloadOutcome result =
                outcome != DownloadOutcome::Saved || commitWhole(job->file)
                    ? outcome
                    : DownloadOutcome::NotSaved;
            if (job->owner && job->finished) {
                job->finished(result);
            }
        },
        Qt::QueuedConnection);
}

HttpClient::HttpClient(QString trustedRoots, qint64 maxBytes)
    : m_private(std::make_unique<Private>())
{
    m_private->trustedRoots = std::move(trustedRoots);
    m_private->maxBytes = maxBytes;
    m_private->workers.setMaxThreadCount(kMostDownloads);
    m_private->questions.setMaxThreadCount(kMostQuestions);
}

HttpClient::~HttpClient()
{
    // Every wait of a download under way ends within a tenth of a second; those yet to start
    // never do, and nothing more is reported.
    m_private->stopping = true;
    for (QThreadPool* pool : {&m_private->workers, &m_private->questions}) {
        pool->clear();
    }
    for (QThreadPool* pool : {&m_private->workers, &m_private->questions}) {
        pool->waitForDone();
    }
}

void HttpClient::download(const HttpRequest& request, const QString& path, QObject* owner,
                          Finished finished, Progress progress)
{
    auto job = std::make_shared<Job>(path);
    job->request = request;
    job->deadline = deadlineOf(request);
    job->maxBytes = m_private->maxBytes;
    job->owner = owner;
    job->finished = std::move(finished);
    job->progress = std::move(progress);
    QThreadPool& pool = request.isQuestion ? m_private->questions : m_private->workers;
    pool.start([job, client = m_private.get()] { client->run(job); });
}

bool HttpClient::answers(const HttpRequest& request)
{
    if (!isSendable(request)) {
        return false;
    }
    // Any head will do, a redirect's too; the time-out bounds the whole wait.
    const QDeadlineTimer whole(request.timeout);
    const QDeadlineTimer deadline = deadlineOf(request);
    Exchange exchange(request, m_private->trustedRoots, m_private->stopping,
                      whole.deadlineNSecs() < deadline.deadlineNSecs() ? whole : deadline);
    return exchange.ask(request.url).has_value();
}

} // namespace vendora

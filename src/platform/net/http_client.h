#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace vendora {

struct HttpRequest {
    QUrl url;
    /// A request fails unsent when one of these holds a line break or a NUL. They go only to the
    /// origin of `url` (its scheme, host and port), and not to another that a redirect leads to.
    QList<std::pair<QByteArray, QByteArray>> headers;
    /// How long the server may stay silent; once it has answered, the body must also grow by
    /// `kLeastProgress` bytes in each such span.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// How long the whole request may take, when that is bounded: from the moment it starts, or for
    /// a question from the call that asks it.
    std::optional<std::chrono::milliseconds> deadline;
    /// A longer body fails the request as soon as it passes this; the client's own limit when
    /// unset.
    std::optional<qint64> maxBytes;
    /// Whether the body of an answer outside 2xx is stored too.
    bool acceptAnyStatus = false;
    /// Whether only a body that shows its own end is taken: as long as the answer's length says,
    /// or chunked up to its last chunk. A file that will be run needs it: a body that the server
    /// ends by closing looks whole however much of it was lost, over TLS too.
    bool mustShowItsEnd = false;
    /// A question that the server answers at once. It runs beside the downloads of files, never
    /// behind them.
    bool isQuestion = false;
};

/// What a body must grow by in each span of the time-out.
inline constexpr qint64 kLeastProgress = qint64{16} * 1024;

enum class DownloadOutcome {
    Saved,    ///< the complete body has replaced the file
    NotSaved, ///< the server refused, or the file could not be written; the old file stays
    /// no answer, one that broke off (over TLS, also one that ended without the server's notice of
    /// closing), was too slow or too long; the old file stays
    NetworkError,
};

/// HTTP GET.
class HttpClient {
public:
    using Finished = std::function<void(DownloadOutcome)>;
    /// `total` is -1 while the size is unknown.
    using Progress = std::function<void(qint64 received, qint64 total)>;

    /// `trustedRoots` names a PEM file that replaces the system's certificate roots.
    /// `maxBytes` bounds the body of a request that sets no bound of its own.
    explicit HttpClient(QString trustedRoots = {},
                        qint64 maxBytes = std::numeric_limits<qint64>::max());
    ~HttpClient();
    Q_DISABLE_COPY_MOVE(HttpClient)

    /// Saves the body as `path` in the background, making its folder when needed. The callbacks
    /// never run before this returns, nor after `owner` has been destroyed; the download itself
    /// goes on without it.
    void download(const HttpRequest& request, const QString& path, QObject* owner,
                  Finished finished, Progress progress = {});

    /// Whether the server gives any answer. Blocks, and handles no event meanwhile.
    bool answers(const HttpRequest& request);

private:
    struct Private;
    std::unique_ptr<Private> m_private;
};

} // namespace vendora

#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace vendora {

struct HttpRequest {
    QUrl url;
    /// A request fails unsent when one of these holds a line break or a NUL.
    QList<std::pair<QByteArray, QByteArray>> headers;
    /// How long the server may stay silent.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// Whether the body of an answer outside 2xx is stored too.
    bool acceptAnyStatus = false;
};

enum class DownloadOutcome {
    Saved,        ///< the complete body has replaced the file
    NotSaved,     ///< the server refused, or the file could not be written; the old file stays
    NetworkError, ///< no answer, or one that broke off; the old file stays
};

/// HTTP GET.
class HttpClient {
public:
    using Finished = std::function<void(DownloadOutcome)>;
    /// `total` is -1 while the size is unknown.
    using Progress = std::function<void(qint64 received, qint64 total)>;

    /// `trustedRoots` names a PEM file that replaces the system's certificate roots.
    explicit HttpClient(QString trustedRoots = {});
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

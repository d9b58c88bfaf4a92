#pragma once

#include "support/loopback_server.h"

#include <QHash>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <mutex>

namespace vendora {

class TestCertificate;

/// A whole HTTP answer; `headers` are further lines, each with its CR LF.
QByteArray httpAnswer(int status, const QByteArray& body, const QByteArray& headers = {});

/// An HTML page whose body, without a margin, is `body`.
QByteArray htmlPage(const QByteArray& body);

/// A redirect to `address`.
QByteArray redirectTo(const QByteArray& address);

/// A web server that says what it has been told to, and 404 for any other path.
class ScriptedHttpServer {
public:
    ScriptedHttpServer();

    /// `path` is "" or starts with a slash.
    QString url(const QString& path = {}) const;

    /// From now on speaks TLS with `certificate`, which must outlive the server, as "localhost".
    void useTls(const TestCertificate& certificate);
    /// The certificate in use, if any.
    const TestCertificate* certificate() const { return m_certificate; }

    /// Sends these very bytes for `path` and closes; see `httpAnswer`. A `path` without a query
    /// also answers for every query that has no answer of its own.
    void answer(const QByteArray& path, const QByteArray& bytes);
    /// Sends these bytes for `path` and drops the connection: over TLS without its notice of
    /// closing, as when the connection is cut on the way.
    void cut(const QByteArray& path, const QByteArray& bytes);
    /// Sends these bytes for `path`, if any, and then nothing until the client gives up.
    void stall(const QByteArray& path, const QByteArray& bytes = {});

    /// Sends `head` for `path`, and then `chunk` over and over until the client gives up.
    void flood(const QByteArray& path, const QByteArray& head, const QByteArray& chunk);
    /// Sends these bytes one at a time, `pause` apart, and closes.
    void trickle(const QByteArray& path, const QByteArray& bytes, std::chrono::milliseconds pause);

    /// The request line and headers of each request so far.
    QList<QByteArray> requests() const;

private:
    struct Script {
        QByteArray bytes;
        bool stalls = false;
        bool cuts = false;
        QByteArray flood;                   ///< sent over and over after `bytes`
        std::chrono::milliseconds pause{0}; ///< between two bytes, when set
    };

    void serve(Peer& client);

    mutable std::mutex m_mutex;
    QHash<QByteArray, Script> m_scripts;
    QList<QByteArray> m_requests;
    std::atomic<const TestCertificate*> m_certificate = nullptr;
    LoopbackServer m_server;
};

} // namespace vendora

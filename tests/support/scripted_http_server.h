#pragma once

#include "support/loopback_server.h"

#include <QHash>
#include <QUrl>

#include <mutex>

namespace vendora {

/// A whole HTTP answer; `headers` are further lines, each with its CR LF.
QByteArray httpAnswer(int status, const QByteArray& body, const QByteArray& headers = {});

/// A web server that says what it has been told to, and 404 for any other path.
class ScriptedHttpServer {
public:
    ScriptedHttpServer();

    /// `path` is "" or starts with a slash.
    QString url(const QString& path = {}) const;

    /// Sends these very bytes for `path` and closes; see `httpAnswer`. A `path` without a query
    /// also answers for every query that has no answer of its own.
    void answer(const QByteArray& path, const QByteArray& bytes);
    /// Sends these bytes for `path`, if any, and then nothing until the client gives up.
    void stall(const QByteArray& path, const QByteArray& bytes = {});

    /// The request line and headers of each request so far.
    QList<QByteArray> requests() const;

private:
    struct Script {
        QByteArray bytes;
        bool stalls = false;
    };

    void serve(Peer& client);

    mutable std::mutex m_mutex;
    QHash<QByteArray, Script> m_scripts;
    QList<QByteArray> m_requests;
    LoopbackServer m_server;
};

} // namespace vendora

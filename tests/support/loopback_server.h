#pragma once

#include <QSslSocket>

#include <atomic>
#include <functional>
#include <thread>

namespace vendora {

/// Listens on a free port of 127.0.0.1, or on the given loopback address and port, without an
/// event loop.
class Listener {
public:
    Listener();
    Listener(const char* host, int port);
    ~Listener();
    Q_DISABLE_COPY_MOVE(Listener)

    int port() const;
    /// Waits for the next connection and gives its descriptor; -1 after `interrupt`.
    int accept() const;
    /// May be called from any thread.
    void interrupt() const;
    /// Whether a connection is waiting to be accepted.
    bool hasWaiting() const;

private:
    int m_descriptor;
};

/// A port of 127.0.0.1 on which nobody listened a moment ago.
int unusedPort();

/// The server's end of one connection. Its calls block, and give up once `stopping` is set.
class Peer {
public:
    Peer(int descriptor, const std::atomic<bool>& stopping);

    /// False once the client has left.
    bool send(const QByteArray& data);
    /// With its line end; empty once the client has left.
    QByteArray receiveLine();
    /// The next bytes; empty once the client has left.
    QByteArray receive();
    /// Says nothing until the client has left.
    void staySilent();
    bool startTls(const QString& certificateFile, const QString& keyFile);
    /// Ends the connection as a server that means the end does: over TLS, with its notice of
    /// closing. Without it, a connection ends as if cut on the way.
    void endInGoodOrder();

    const std::atomic<bool>& stopping() const { return m_stopping; }

private:
    bool isAlive() const;

    QSslSocket m_socket;
    const std::atomic<bool>& m_stopping;
};

/// Serves each connection on a thread of its own, so that the test's thread may block as the app's
/// does. A connection is closed when `serve` returns.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(Peer&)> serve);
    ~LoopbackServer();
    Q_DISABLE_COPY_MOVE(LoopbackServer)

    int port() const { return m_listener.port(); }

private:
    Listener m_listener;
    std::atomic<bool> m_stopping = false;
    std::jthread m_thread;
};

} // namespace vendora

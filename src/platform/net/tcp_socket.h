#pragma once

#include <QDeadlineTimer>
#include <QSslSocket>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

namespace vendora {

/// A TLS client that verifies the server's certificate and name.
struct TlsOptions {
    QString peerName;
    /// The only one offered, by its OpenSSL name, over TLS 1.2; "" for the usual suites over
    /// TLS 1.2 or later.
    QString cipherSuite;
    QString trustedRoots; ///< a PEM file; "" for the system's roots
    QByteArray session;   ///< of another connection, to be resumed
};

/// A TCP client whose calls block and handle no event. Each wait lasts at most the time-out. After
/// a failure `error` says why. Destroying it drops the connection at once.
class TcpSocket {
public:
    explicit TcpSocket(std::chrono::milliseconds timeout);
    ~TcpSocket();
    Q_DISABLE_COPY_MOVE(TcpSocket)

    /// Makes every wait of every socket, now and from now on, fail at once, so that a blocked
    /// thread returns to its event loop. Safe to call from a signal handler.
    static void abortAll() noexcept;
    static bool isAborted() noexcept;

    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    /// From now on every wait also fails at once when `stop` is set, as when the app is ending.
    /// `stop` must outlive the socket.
    void stopWhen(const std::atomic<bool>& stop) { m_stop = &stop; }

    /// From now on `send` and `receive` also fail as timed out when fewer than `bytes` have moved
    /// within a span of the time-out, so that a peer that trickles cannot hold the caller for long.
    void requireProgress(qint64 bytes);

    [[nodiscard]] bool connect(const QString& host, int port);

    /// Sets up TLS for `handshake`.
    [[nodiscard]] bool wrap(const TlsOptions& options);
    /// Starts TLS. Whatever has arrived in the clear and is still unread is thrown away.
    [[nodiscard]] bool handshake();
    /// The address of the peer, once connected.
    QString peerAddress() const { return m_socket.peerAddress().toString(); }

    /// What another connection needs to resume this one's TLS session.
    QByteArray tlsSession() const;

    [[nodiscard]] bool send(QByteArrayView data);

    /// The next bytes, valid until the next call; empty once the peer has closed the connection.
    std::optional<QByteArrayView> receive();

    /// Whether the peer ended its TLS session with its notice of closing, which tells an end it
    /// meant from a connection cut short on the way. Always false in the clear.
    bool closedWithNotice() const { return m_closeNotified; }

    /// The next line with its LF. Fails when it is not whole within `limit` bytes and `deadline`.
    std::optional<QByteArray> receiveLine(qsizetype limit, QDeadlineTimer deadline);

    /// Ends the connection in good order, so that the peer sees the end of the data.
    void close();

    QString error() const { return m_error; }

private:
    std::optional<QByteArrayView> readChunk(QDeadlineTimer deadline);
    /// Waits in short slices, so that `abortAll` is noticed.
    bool waitFor(const std::function<bool(int)>& wait, QDeadlineTimer deadline);
    /// The end of the present span of least progress, or of the time-out when there is none.
    QDeadlineTimer progressDeadline() const;
    void countProgress(qint64 bytes);
    void onPeerClosed();
    bool fail(const QString& message);

    std::chrono::milliseconds m_timeout;
    const std::atomic<bool>* m_stop = nullptr;
    QByteArray m_chunk;  ///< what `receive` last handed out
    QByteArray m_unread; ///< taken from the socket, not yet handed out
    QString m_error;
    bool m_peerClosed = false;
    bool m_closeNotified = false;
    qint64 m_leastProgress = 0; ///< per span of the time-out; 0 for none
    qint64 m_spanBytes = 0;
    QDeadlineTimer m_spanEnd;
    QSslSocket m_socket;
};

} // namespace vendora

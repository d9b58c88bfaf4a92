#pragma once

#include <QDeadlineTimer>
#include <QSslSocket>

#include <chrono>
#include <optional>

namespace vendora {

/// A TLS 1.2 client that verifies the server's certificate and name.
struct TlsOptions {
    QString peerName;
    QString cipherSuite;  ///< the only one offered, by its OpenSSL name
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

    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    [[nodiscard]] bool connect(const QString& host, int port);

    /// Sets up TLS for `handshake`.
    [[nodiscard]] bool wrap(const TlsOptions& options);
    /// Starts TLS. Whatever has arrived in the clear and is still unread is thrown away.
    [[nodiscard]] bool handshake();
    /// What another connection needs to resume this one's TLS session.
    QByteArray tlsSession() const;

    [[nodiscard]] bool send(QByteArrayView data);

    /// The next bytes, valid until the next call; empty once the peer has closed the connection.
    std::optional<QByteArrayView> receive();

    /// The next line with its LF. Fails when it is not whole within `limit` bytes and `deadline`.
    std::optional<QByteArray> receiveLine(qsizetype limit, QDeadlineTimer deadline);

    /// Ends the connection in good order, so that the peer sees the end of the data.
    void close();

    QString error() const { return m_error; }

private:
    std::optional<QByteArrayView> readChunk(QDeadlineTimer deadline);
    void onPeerClosed();
    bool fail(const QString& message);
    int timeoutMs() const { return static_cast<int>(m_timeout.count()); }

    std::chrono::milliseconds m_timeout;
    QByteArray m_chunk;  ///< what `receive` last handed out
    QByteArray m_unread; ///< taken from the socket, not yet handed out
    QString m_error;
    bool m_peerClosed = false;
    QSslSocket m_socket;
};

} // namespace vendora

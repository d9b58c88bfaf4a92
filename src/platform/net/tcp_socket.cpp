/*
 * Turns Qt's event-driven TLS socket into blocking calls that run without an event loop.
 * Connecting, the handshake, sending, receiving and closing all go through `waitFor`, which
 * enforces the deadline and the two stop flags. `connect` comes first; for TLS, `wrap` and then
 * `handshake` follow before any data is exchanged. Bytes taken from Qt but not yet handed out are
 * kept in `m_unread`, which the read calls empty before they turn to the socket. Failures are
 * returned as false or nullopt, with the reason in `m_error`.
 */
#include "platform/net/tcp_socket.h"

#include "platform/literals.h"
#include "platform/net/tls.h"

#include <QNetworkProxy>
#include <QSslCipher>

#include <algorithm>
#include <atomic>
#include <utility>

namespace vendora {
namespace {

constexpr qsizetype kChunkSize = qsizetype{256} * 1024;
constexpr int kHighestPort = 65535;

/// How often a wait looks whether the app is ending.
constexpr qint64 kWaitSliceMs = 100;

const QString kClosed = u"The remote host closed the connection"_s;
const QString kTimedOut = u"Network operation timed out"_s;
const QString kAborted = u"The app is ending"_s;

// Nothing sets this back to false, so once the app is ending every later wait in the process
// fails. Relaxed order is enough because the flag publishes no other data.
std::atomic<bool> g_aborted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

} // namespace

void TcpSocket::abortAll() noexcept
{
    g_aborted.store(true, std::memory_order_relaxed);
}

bool TcpSocket::isAborted() noexcept
{
    return g_aborted.load(std::memory_order_relaxed);
}

// Zero turns the rule off, and each wait then gets a fresh time-out. Otherwise one span covers
// many calls, so a peer that trickles single bytes cannot extend it.
void TcpSocket::requireProgress(qint64 bytes)
{
    m_leastProgress = bytes;
    m_spanBytes = 0;
    m_spanEnd = QDeadlineTimer(m_timeout);
}

TcpSocket::TcpSocket(std::chrono::milliseconds timeout) : m_timeout(timeout)
{
    m_socket.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&m_socket, &QAbstractSocket::errorOccurred, &m_socket,
                     [this](QAbstractSocket::SocketError error) {
                         if (error == QAbstractSocket::RemoteHostClosedError) {
                             onPeerClosed();
                         }
                     });
    QObject::connect(&m_socket, &QSslSocket::alertReceived, &m_socket,
                     [this](QSsl::AlertLevel, QSsl::AlertType type, const QString&) {
                         if (type == QSsl::AlertType::CloseNotify) {
                             m_closeNotified = true;
                         }
                     });
}

TcpSocket::~TcpSocket()
{
    m_socket.abort();
}

bool TcpSocket::connect(const QString& host, int port)
{
    // Checked before the cast to quint16, which would wrap: 70000 would become port 4464.
    if (port < 1 || port > kHighestPort) {
        return fail(u"Invalid port %1"_s.arg(port));
    }
    if (isAborted()) {
        return fail(kAborted);
    }
    m_socket.connectToHost(host, static_cast<quint16>(port));
    if (!waitFor([this](int ms) { return m_socket.waitForConnected(ms); },
                 QDeadlineTimer(m_timeout))) {
        return false;
    }
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return true;
}

// Only prepares the configuration; nothing is sent until `handshake`. The certificate is checked
// against `peerName`, which may differ from the host connected to.
bool TcpSocket::wrap(const TlsOptions& options)
{
    QSslConfiguration tls = verifyingTls(options.trustedRoots);
    if (!options.cipherSuite.isEmpty()) {
        const QSslCipher cipher(options.cipherSuite);
        if (cipher.isNull()) {
            return fail(u"The cipher suite %1 is not available"_s.arg(options.cipherSuite));
        }
        tls.setProtocol(QSsl::TlsV1_2);
        tls.setCiphers({cipher});
    }
    // Qt leaves session persistence off by default, and `tlsSession` would then have no ticket to
    // return.
    tls.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
    tls.setSessionTicket(options.session);
    m_socket.setSslConfiguration(tls);
    m_socket.setPeerVerifyName(options.peerName);
    return true;
}

bool TcpSocket::handshake()
{
    if (m_socket.state() != QAbstractSocket::ConnectedState) {
        return fail(kClosed);
    }
    // Bytes that came before encryption are dropped, so that no later read can pass them off as
    // part of the TLS stream.
    m_socket.skip(m_socket.bytesAvailable());
    m_unread.clear();

    // A peer with little to say may have said it and left before the wait returns.
    bool encrypted = false;
    // Ends the connection below on return, since its lambda refers to a local variable.
    const QObject scope;
    QObject::connect(&m_socket, &QSslSocket::encrypted, &scope, [&] { encrypted = true; });
    m_socket.startClientEncryption();
    const bool waited = waitFor([this](int ms) { return m_socket.waitForEncrypted(ms); },
                                QDeadlineTimer(m_timeout));
    if (!encrypted) {
        // When the app is ending, the message that `waitFor` left is kept.
        if (waited || !isAborted()) {
            fail(m_socket.errorString());
        }
        m_socket.abort();
        m_unread.clear();
    }
    return encrypted;
}

QByteArray TcpSocket::tlsSession() const
{
    return m_socket.sslConfiguration().sessionTicket();
}

bool TcpSocket::send(QByteArrayView data)
{
    if (m_socket.state() != QAbstractSocket::ConnectedState) {
        return fail(kClosed);
    }
    if (m_socket.write(data.data(), data.size()) != data.size()) {
        return fail(m_socket.errorString());
    }
    // Over TLS, data moves from the plain buffer to the encrypted one, so both must drain before
    // the send is done.
    const auto pending = [this] {
        return m_socket.bytesToWrite() + m_socket.encryptedBytesToWrite();
    };
    for (qint64 before = pending(); before > 0;) {
        if (!waitFor([this](int ms) { return m_socket.waitForBytesWritten(ms); },
                     progressDeadline())) {
            return false;
        }
        const qint64 after = pending();
        // If 1000 pending bytes fall to 400, 600 count as progress.
        countProgress(before - after);
        before = after;
    }
    return true;
}

// The view points into `m_chunk` and holds only until the next read. An empty view means that the
// peer has closed and everything it sent has been handed out.
std::optional<QByteArrayView> TcpSocket::receive()
{
    if (m_unread.isEmpty()) {
        const auto chunk = readChunk(progressDeadline());
        if (chunk) {
            countProgress(chunk->size());
        }
        return chunk;
    }
    m_chunk = std::exchange(m_unread, {});
    countProgress(m_chunk.size());
    return m_chunk;
}

// `limit` includes the LF: with a limit of 5, "abcd\n" passes and "abcde\n" fails. The one
// deadline bounds the whole line, and progress is not counted. On failure the bytes gathered so
// far are gone.
std::optional<QByteArray> TcpSocket::receiveLine(qsizetype limit, QDeadlineTimer deadline)
{
    QByteArray text = std::exchange(m_unread, {});
    while (!text.contains('\n') && text.size() < limit) {
        const auto chunk = readChunk(deadline);
        if (!chunk) {
            return std::nullopt;
        }
        if (chunk->isEmpty()) {
            fail(kClosed);
            return std::nullopt;
        }
        text.append(*chunk);
    }
    const qsizetype length = text.indexOf('\n') + 1;
    if (length == 0 || length > limit) {
        fail(u"The remote host sent too much"_s);
        return std::nullopt;
    }
    // Goes in front, as these bytes came before anything `m_unread` may hold by now.
    m_unread.prepend(text.sliced(length));
    return text.first(length);
}

void TcpSocket::close()
{
    m_socket.disconnectFromHost();
    // Qt may already have disconnected at once, leaving nothing to wait for. The outcome of the
    // wait is ignored.
    if (m_socket.state() != QAbstractSocket::UnconnectedState) {
        waitFor([this](int ms) { return m_socket.waitForDisconnected(ms); },
                QDeadlineTimer(m_timeout));
    }
}

std::optional<QByteArrayView> TcpSocket::readChunk(QDeadlineTimer deadline)
{
    while (!m_peerClosed && m_socket.bytesAvailable() == 0) {
        // `onPeerClosed` can run inside this wait and make it fail; that is an end of data, not an
        // error.
        if (!waitFor([this](int ms) { return m_socket.waitForReadyRead(ms); }, deadline) &&
            !m_peerClosed) {
            return std::nullopt;
        }
    }
    // The first call after the close yields what `onPeerClosed` rescued, and later ones yield an
    // empty view.
    if (m_peerClosed) {
        m_chunk = std::exchange(m_unread, {});
        return m_chunk;
    }
    m_chunk.resize(kChunkSize);
    const qint64 size = m_socket.read(m_chunk.data(), kChunkSize);
    if (size <= 0) {
        fail(m_socket.errorString());
        return std::nullopt;
    }
    return QByteArrayView(m_chunk).first(size);
}

// Waits in short slices so that a stop is noticed soon: 250 ms left become waits of 100, 100 and
// 50. A negative remainder means no deadline, and the slices go on until something happens.
bool TcpSocket::waitFor(const std::function<bool(int)>& wait, QDeadlineTimer deadline)
{
    for (;;) {
        if (isAborted() || (m_stop != nullptr && m_stop->load(std::memory_order_relaxed))) {
            return fail(kAborted);
        }
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0) {
            return fail(kTimedOut);
        }
        if (wait(static_cast<int>(remaining < 0 ? kWaitSliceMs
                                                : std::min(remaining, kWaitSliceMs)))) {
            return true;
        }
        // Only a slice that ran out is tried again. An unconnected socket ends the loop too, as
        // further waits on it could not succeed.
        if (m_socket.error() != QAbstractSocket::SocketTimeoutError ||
            m_socket.state() == QAbstractSocket::UnconnectedState) {
            return fail(m_socket.errorString());
        }
    }
}

QDeadlineTimer TcpSocket::progressDeadline() const
{
    return m_leastProgress > 0 ? m_spanEnd : QDeadlineTimer(m_timeout);
}

void TcpSocket::countProgress(qint64 bytes)
{
    if (m_leastProgress == 0) {
        return;
    }
    m_spanBytes += bytes;
    if (m_spanBytes >= m_leastProgress) {
        // Any surplus is not carried over: with 1000 required, 600 and then 500 start a new span
        // at zero.
        m_spanBytes = 0;
        m_spanEnd = QDeadlineTimer(m_timeout);
    }
}

/// A TLS peer may keep the connection open until its notice of closing is answered, and Qt would
/// sit out the time-out waiting for more.
void TcpSocket::onPeerClosed()
{
    // Set before disconnecting, so that a repeated signal does nothing.
    if (std::exchange(m_peerClosed, true)) {
        return;
    }
    // Read before disconnecting, because `readChunk` no longer asks the socket once the peer has
    // closed.
    m_unread += m_socket.readAll();
    m_socket.disconnectFromHost();
}

// Returns false so that callers can record the reason and leave in one statement; a later failure
// replaces the message.
bool TcpSocket::fail(const QString& message)
{
    m_error = message;
    return false;
}

} // namespace vendora

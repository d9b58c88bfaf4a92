/*
 * Runs a small blocking server on plain threads, with Qt sockets that are pumped by their
 * `waitFor` calls. One thread accepts connections and starts another for each, which wraps the
 * descriptor in a `Peer` and hands it to the test's function. Waits for data are cut into short
 * slices so that each thread soon notices `m_stopping`, which the server's destructor sets.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace vendora {
namespace {

/// How long a wait lasts before it looks whether the server is stopping.
constexpr int kSliceMs = 20;
// Bounds the handshake, which is awaited in one piece instead of in slices.
constexpr int kHandshakeTimeoutMs = 10'000;

} // namespace

// Port 0 lets the system choose a free port, which `port` then reads back from the socket.
Listener::Listener() : Listener("127.0.0.1", 0) {}

Listener::Listener(const char* host, int port)
    : m_descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    if (::inet_pton(AF_INET, host, &address.sin_addr) != 1 ||
        (ntohl(address.sin_addr.s_addr) >> 24U) != 127U) {
        qFatal("Tests listen on loopback only");
    }
    if (::bind(m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_descriptor, SOMAXCONN) != 0) {
        qFatal("Cannot listen on loopback");
    }
}

Listener::~Listener()
{
    ::close(m_descriptor);
}

int Listener::port() const
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

int Listener::accept() const
{
    // A signal merely repeats the wait; the shutdown in `interrupt` makes it fail, which ends the
    // accept loop.
    return static_cast<int>(
        TEMP_FAILURE_RETRY(::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC)));
}

void Listener::interrupt() const
{
    ::shutdown(m_descriptor, SHUT_RDWR);
}

bool Listener::hasWaiting() const
{
    pollfd waiting{.fd = m_descriptor, .events = POLLIN};
    return ::poll(&waiting, 1, 0) == 1;
}

int unusedPort()
{
    // The temporary listener closes as the statement ends, so another process could take the port
    // afterwards.
    return Listener().port();
}

Peer::Peer(int descriptor, const std::atomic<bool>& stopping) : m_stopping(stopping)
{
    m_socket.setSocketDescriptor(descriptor);
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

bool Peer::send(const QByteArray& data)
{
    if (isAlive()) {
        m_socket.write(data);
    }
    // Without an event loop nothing is written unless it is waited for. Under TLS the encrypted
    // bytes have a buffer of their own, so both must drain.
    while (isAlive() && m_socket.bytesToWrite() + m_socket.encryptedBytesToWrite() > 0) {
        m_socket.waitForBytesWritten(kSliceMs);
    }
    return isAlive();
}

QByteArray Peer::receiveLine()
{
    while (isAlive() && !m_socket.canReadLine()) {
        m_socket.waitForReadyRead(kSliceMs);
    }
    // A complete line that arrived before the client left is still handed out.
    return m_socket.canReadLine() ? m_socket.readLine() : QByteArray();
}

QByteArray Peer::receive()
{
    while (isAlive() && m_socket.bytesAvailable() == 0) {
        m_socket.waitForReadyRead(kSliceMs);
    }
    return m_socket.bytesAvailable() > 0 ? m_socket.readAll() : QByteArray();
}

void Peer::staySilent()
{
    while (!receive().isEmpty()) {
    }
}

bool Peer::startTls(const QString& certificateFile, const QString& keyFile)
{
    m_socket.setLocalCertificate(certificateFile);
    m_socket.setPrivateKey(keyFile);
    m_socket.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_socket.startServerEncryption();
    return m_socket.waitForEncrypted(kHandshakeTimeoutMs);
}

void Peer::endInGoodOrder()
{
    m_socket.disconnectFromHost();
    while (m_socket.state() != QAbstractSocket::UnconnectedState && !m_stopping) {
        m_socket.waitForDisconnected(kSliceMs);
    }
}

bool Peer::isAlive() const
{
    return !m_stopping && m_socket.state() == QAbstractSocket::ConnectedState;
}

LoopbackServer::LoopbackServer(std::function<void(Peer&)> serve)
    : m_thread([this, serve = std::move(serve)] {
          // Leaving this scope joins every connection thread, which keeps the references they
          // capture valid.
          std::vector<std::jthread> connections;
          for (int accepted = m_listener.accept(); accepted >= 0; accepted = m_listener.accept()) {
              // `accepted` is copied because the loop overwrites it. `serve` is shared, and may
              // run on several threads at once.
              connections.emplace_back([&, accepted] {
                  Peer peer(accepted, m_stopping);
                  serve(peer);
              });
          }
      })
{
}

LoopbackServer::~LoopbackServer()
{
    // The flag releases the peers and the interrupt releases the accept loop; the thread is then
    // joined as the members are destroyed.
    m_stopping = true;
    m_listener.interrupt();
}

} // namespace vendora

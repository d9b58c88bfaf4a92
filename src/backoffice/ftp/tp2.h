#pragma once

#include "backoffice/ftp/ftp_server.h"
#include "platform/net/tcp_socket.h"

#include <initializer_list>

/// The control connection of an FTP session: command lines, replies and explicit TLS (RFC 4217).
namespace vendora::tp2 {

/// Ends a session. Every call here may throw it; `ftp2` turns it into a result.
struct Failure {
    QString message;
    int code = 0; ///< of the reply that failed its test; 0 for any other failure
};

struct Reply {
    int code = 0;
    QString text; ///< all its lines, codes included, joined by LF

    bool isPreliminary() const { return code / 100 == 1; }
};

/// Whether `text` can be a command's argument without ending the line early.
bool isSafeArgument(const QString& text);

class Control {
public:
    explicit Control(const FtpServer& server);

    /// Connects, takes the greeting and, where the server is to be spoken to so, starts TLS.
    void connect();

    void command(const QString& word, const QString& argument = {});

    /// Reads one reply, which must have one of the `expected` codes: "331", or a class as "2xx".
    Reply check(std::initializer_list<QByteArrayView> expected);

    /// Reads one reply, whatever its code.
    Reply answer() { return readReply(); }

    /// The address of the server at the other end, where the data connection goes too.
    QString peerAddress() const { return m_socket.peerAddress(); }

    /// Starts TLS on a data connection, resuming this connection's session as servers demand.
    void protect(TcpSocket& data);

    /// Takes leave of the server and closes, whatever it answers. Never throws.
    void close();

private:
    void greet();
    void negotiateTls();
    void wrap(TcpSocket& socket, const QByteArray& session) const;
    void handshake(TcpSocket& socket) const;
    Reply readReply();
    QString readUntestedReply();
    QString readUntestedLine();
    QByteArray readLine(qsizetype& allowance, QDeadlineTimer deadline);

    const FtpServer& m_server;
    TcpSocket m_socket;
};

} // namespace vendora::tp2

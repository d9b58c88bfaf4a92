/*
 * Speaks the control side of FTP over one socket: it sends command lines, reads replies and starts
 * TLS. `connect` comes first; after that each `command` needs its reply read, since replies arrive
 * in order and an unread one would be taken for the answer to the next command. Errors leave as a
 * thrown `Failure`, except in `close` and the untested reads.
 */
#include "backoffice/ftp/tp2.h"

#include "platform/literals.h"

#include <algorithm>

namespace vendora::tp2 {
namespace {

const QString kCipherSuite = u"ECDHE-RSA-AES128-SHA"_s;

constexpr qsizetype kCodeSize = 3;
/// No honest reply comes near this; it keeps an endless one from filling the memory.
constexpr qsizetype kMaxReplySize = qsizetype{64} * 1024;
/// The outcome is settled by then, so nobody is kept waiting for the server's goodbye.
constexpr std::chrono::milliseconds kQuitTimeout = 2s;

bool startsWithCode(const QByteArray& line)
{
    return line.size() >= kCodeSize &&
           std::ranges::all_of(line.first(kCodeSize), [](char c) { return c >= '0' && c <= '9'; });
}

bool matches(const Reply& reply, QByteArrayView expected)
{
    // "2xx" takes 226, as 226 / 100 is 2 and '2' - '0' is 2; "331" takes that code alone.
    return expected.endsWith("xx") ? reply.code / 100 == expected.front() - '0'
                                   : reply.code == expected.toInt();
}

} // namespace

bool isSafeArgument(const QString& text)
{
    // CR and LF would end the command line early and let the rest pass as another command.
    return !text.contains(u'\r') && !text.contains(u'\n') && !text.contains(QChar::Null);
}

Control::Control(const FtpServer& server) : m_server(server), m_socket(server.timeout) {}

void Control::connect()
{
    if (!m_socket.connect(m_server.host, m_server.port)) {
        throw Failure{m_socket.error()};
    }
    if (m_server.protection == FtpProtection::None) {
        greet();
    } else {
        negotiateTls();
    }
}

// Sends without waiting for the reply. An empty argument leaves out the space as well.
void Control::command(const QString& word, const QString& argument)
{
    const QString line = argument.isEmpty() ? word : word + u' ' + argument;
    if (!m_socket.send(line.toUtf8() + "\r\n")) {
        throw Failure{m_socket.error()};
    }
}

Reply Control::check(std::initializer_list<QByteArrayView> expected)
{
    Reply reply = readReply();
    if (std::ranges::none_of(expected, [&](QByteArrayView code) { return matches(reply, code); })) {
        // The code lets a catcher tell a refusal such as 550 from a socket error, whose code stays
        // 0.
        throw Failure{reply.text, reply.code};
    }
    return reply;
}

void Control::protect(TcpSocket& data)
{
    // The session must come from a control connection that has finished its own handshake, so this
    // works only after `connect` has started TLS.
    wrap(data, m_socket.tlsSession());
    handshake(data);
}

void Control::close()
{
    // The default of 60 seconds is cut to 2 here, while a time-out of 1 second stays as it is.
    const auto timeout = std::min(m_server.timeout, kQuitTimeout);
    m_socket.setTimeout(timeout);
    if (m_socket.send(QByteArrayView("quit\r\n"))) {
        m_socket.receiveLine(kMaxReplySize, QDeadlineTimer(timeout));
    }
    m_socket.close();
}

void Control::greet()
{
    // A server that is not ready yet may send 120 first and its 220 later.
    if (check({"1xx", "2xx"}).isPreliminary()) {
        check({"2xx"});
    }
}

/// No reply is tested here: a server that has not agreed fails the handshake.
void Control::negotiateTls()
{
    command(u"AUTH"_s, u"TLS"_s);
    // `greet` has not run on this path, so the first reply read is the greeting and the line after
    // it answers AUTH. Both must be off the socket before TLS starts, or the handshake would meet
    // plain text.
    m_server.log(readUntestedReply());
    m_server.log(readUntestedLine());

    wrap(m_socket, {});
    m_server.log(u"wrap ok "_s);
    handshake(m_socket);

    const bool protectsData = m_server.protection == FtpProtection::ControlAndData;
    for (const QString& line :
         {u"REST 0"_s, u"OPTS UTF8 ON"_s, u"PBSZ 0"_s, protectsData ? u"PROT P"_s : u"PROT C"_s}) {
        command(line);
        // Read even though the result is dropped, so that the login's first `check` does not get
        // one of these replies.
        readUntestedReply();
    }
}

void Control::wrap(TcpSocket& socket, const QByteArray& session) const
{
    if (!socket.wrap({.peerName = m_server.host,
                      .cipherSuite = kCipherSuite,
                      .trustedRoots = m_server.trustedRoots,
                      .session = session})) {
        m_server.log(u"wrap failed: "_s + socket.error());
        throw Failure{socket.error()};
    }
}

void Control::handshake(TcpSocket& socket) const
{
    if (!socket.handshake()) {
        m_server.log(u"conn:dohandshake: failed with: "_s + socket.error());
        throw Failure{socket.error()};
    }
    m_server.log(u"dohandshake ok "_s);
}

/// The size and the time-out hold for the reply as a whole, so that one that never ends fails.
Reply Control::readReply()
{
    qsizetype allowance = kMaxReplySize;
    // One deadline for all lines: a server that sends a line now and then does not renew it.
    const QDeadlineTimer deadline(m_server.timeout);

    QByteArray line = readLine(allowance, deadline);
    // Also ensures the three bytes that `first` takes below.
    if (!startsWithCode(line)) {
        throw Failure{u"invalid server reply"_s};
    }
    const QByteArray code = line.first(kCodeSize);
    QByteArray text = line;
    if (line.startsWith(code + '-')) {
        // After "230-Welcome", lines are gathered until one starts with "230 "; a line such as
        // "226 x" or another "230-" is only more text.
        while (!line.startsWith(code + ' ')) {
            line = readLine(allowance, deadline);
            text += '\n' + line;
        }
    }
    return {.code = code.toInt(), .text = QString::fromUtf8(text)};
}

/// The reply's text, or why there is none.
QString Control::readUntestedReply()
{
    try {
        return readReply().text;
    } catch (const Failure& failure) {
        return failure.message;
    }
}

QString Control::readUntestedLine()
{
    const auto line = m_socket.receiveLine(kMaxReplySize, QDeadlineTimer(m_server.timeout));
    return line ? QString::fromUtf8(*line).trimmed() : m_socket.error();
}

QByteArray Control::readLine(qsizetype& allowance, QDeadlineTimer deadline)
{
    auto line = m_socket.receiveLine(allowance, deadline);
    if (!line) {
        throw Failure{m_socket.error()};
    }
    // Counts the line with its ending, so "230 OK" with CR LF takes 8 bytes and leaves 65528 of
    // 65536 for the rest of the reply.
    allowance -= line->size();
    return line->chopped(1).replace('\r', "");
}

} // namespace vendora::tp2

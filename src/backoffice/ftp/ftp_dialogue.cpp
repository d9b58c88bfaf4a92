/*
 * Holds one FTP session from login to goodbye and moves a file's bytes over a passive data
 * connection. `runSession` places the caller's dialogue between login and quit, and turns a thrown
 * `Failure` into a result. A dialogue can call `transfer`, which opens the data connection, sends
 * the command and hands the socket to a pump; `sendAll` and `receiveAll` are loops for such a
 * pump.
 */
#include "backoffice/ftp/ftp_dialogue.h"

#include "backoffice/ftp/ftp2.h"
#include "platform/literals.h"

#include <algorithm>

namespace vendora::ftp2 {
namespace {

using tp2::Failure;

constexpr qsizetype kChunkSize = qsizetype{256} * 1024;
constexpr int kNeedsPassword = 331;

void logIn(tp2::Control& control, const FtpServer& server)
{
    server.log(u"ftp login "_s + server.user);
    control.command(u"user"_s, server.user);
    // A 230 here means that no password is wanted, and skips this block; 332 passes neither test
    // and ends the session.
    if (control.check({"2xx", "331"}).code == kNeedsPassword) {
        control.command(u"pass"_s, server.password);
        control.check({"2xx"});
        control.command(u"OPTS"_s, u"UTF8 ON"_s);
        control.check({"2xx"});
    }
    control.command(u"type"_s, u"I"_s);
    control.check({"200"});
}

void connectData(tp2::Control& control, TcpSocket& data)
{
    control.command(u"pasv"_s);
    const QString reply = control.check({"2xx"}).text;
    const auto endpoint = passiveEndpoint(reply, control.peerAddress());
    if (!endpoint) {
        throw Failure{reply};
    }
    if (!data.connect(endpoint->host, endpoint->port)) {
        throw Failure{data.error()};
    }
}

} // namespace

qint64 transfer(tp2::Control& control, const FtpServer& server, const QString& command,
                const QString& remoteFile, const DataPump& pump)
{
    TcpSocket data(server.timeout);
    connectData(control, data);
    // With a time-out of 60 seconds the peer must move 16 KiB in each such span, so a trickle of
    // bytes cannot hold the session open.
    data.requireProgress(kLeastProgress);
    control.command(command, remoteFile);
    const tp2::Reply accepted = control.check({"1xx", "2xx"});
    if (server.protection == FtpProtection::ControlAndData) {
        control.protect(data);
    }
    const qint64 bytes = pump(data, accepted);
    // Closing comes before the final reply is awaited: in an upload the close is what tells the
    // server that the file has ended.
    data.close();
    // A server that accepted with 2xx sends no second reply, so waiting for one would run into the
    // time-out.
    if (accepted.isPreliminary()) {
        control.check({"2xx"});
    }
    return bytes;
}

qint64 sendAll(QIODevice& source, TcpSocket& data, bool& dataLeft)
{
    QByteArray chunk(kChunkSize, Qt::Uninitialized);
    qint64 total = 0;
    // Only 0 ends the loop. A read error gives -1, which counts as true and so reaches the throw
    // below.
    while (const qint64 size = source.read(chunk.data(), kChunkSize)) {
        if (size < 0) {
            throw Failure{source.errorString()};
        }
        // Set before the send, because a send that fails may already have passed on some bytes.
        dataLeft = true;
        if (!data.send(QByteArrayView(chunk).first(size))) {
            throw Failure{data.error()};
        }
        total += size;
    }
    return total;
}

qint64 receiveAll(TcpSocket& data, QIODevice& sink, qint64 limit)
{
    qint64 total = 0;
    while (const auto chunk = data.receive()) {
        if (chunk->isEmpty()) {
            return total;
        }
        // Tested before the write, so `sink` never exceeds `limit`: with a limit of 100 and 90
        // written, a chunk of 11 fails. Subtracting cannot overflow, whereas `total` plus the size
        // could at the default limit.
        if (chunk->size() > limit - total) {
            throw Failure{u"The file is larger than %1 bytes"_s.arg(limit)};
        }
        if (sink.write(chunk->data(), chunk->size()) != chunk->size()) {
            throw Failure{sink.errorString()};
        }
        total += chunk->size();
    }
    throw Failure{data.error()};
}

TransferResult runSession(const FtpServer& server, const QStringList& arguments,
                          const std::function<qint64(tp2::Control&)>& dialogue)
{
    if (!std::ranges::all_of(QStringList{server.user, server.password} + arguments,
                             tp2::isSafeArgument)) {
        return {.error = u"a line break or a NUL in a name or a path"_s};
    }
    try {
        tp2::Control control(server);
        control.connect();
        logIn(control, server);
        const qint64 bytes = dialogue(control);
        control.close();
        return {.ok = true, .bytes = bytes};
    } catch (const Failure& failure) {
        return {.error = failure.message};
    }
}

} // namespace vendora::ftp2

#include "backoffice/ftp/ftp2.h"

#include "backoffice/ftp/tp2.h"
#include "platform/console.h"
#include "platform/literals.h"

#include <QRegularExpression>

#include <algorithm>

namespace vendora::ftp2 {
namespace {

using tp2::Failure;

constexpr qsizetype kChunkSize = qsizetype{256} * 1024;
constexpr int kByteValues = 256;
constexpr int kNeedsPassword = 331;

/// Moves the file over the data connection, and gives its size.
using DataPump = std::function<qint64(TcpSocket& data)>;

void logIn(tp2::Control& control, const FtpServer& server)
{
    server.log(u"ftp login "_s + server.user);
    control.command(u"user"_s, server.user);
    if (control.check({"2xx", "331"}).code == kNeedsPassword) {
        control.command(u"pass"_s, server.password);
        control.check({"2xx"});
        control.command(u"OPTS"_s, u"UTF8 ON"_s);
        control.check({"2xx"});
    }
}

void connectData(tp2::Control& control, TcpSocket& data)
{
    control.command(u"type"_s, u"I"_s);
    control.check({"200"});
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

/// `dataLeft` turns true as the first byte is handed to the data connection.
qint64 sendAll(QIODevice& source, TcpSocket& data, bool& dataLeft)
{
    QByteArray chunk(kChunkSize, Qt::Uninitialized);
    qint64 total = 0;
    while (const qint64 size = source.read(chunk.data(), kChunkSize)) {
        if (size < 0) {
            throw Failure{source.errorString()};
        }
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

/// Gives the stored file its final name, which it takes whole or not at all (RFC 959 RNFR, RNTO).
void rename(tp2::Control& control, const QString& from, const QString& to)
{
    control.command(u"RNFR"_s, from);
    control.check({"350"});
    control.command(u"RNTO"_s, to);
    control.check({"2xx"});
}

TransferResult runSession(const FtpServer& server, const QString& command,
                          const QString& remoteFile, const DataPump& pump,
                          const QString& renameTo = {})
{
    if (!std::ranges::all_of(QStringList{server.user, server.password, remoteFile, renameTo},
                             tp2::isSafeArgument)) {
        return {.error = u"a line break or a NUL in a name or a path"_s};
    }
    try {
        tp2::Control control(server);
        control.connect();
        logIn(control, server);

        TcpSocket data(server.timeout);
        connectData(control, data);
        data.requireProgress(kLeastProgress);
        control.command(command, remoteFile);
        const bool completionFollows = control.check({"1xx", "2xx"}).isPreliminary();
        if (server.protection == FtpProtection::ControlAndData) {
            control.protect(data);
        }
        const qint64 bytes = pump(data);
        data.close();
        if (completionFollows) {
            control.check({"2xx"});
        }
        if (!renameTo.isEmpty()) {
            rename(control, remoteFile, renameTo);
        }

        control.close();
        return {.ok = true, .bytes = bytes};
    } catch (const Failure& failure) {
        return {.error = failure.message};
    }
}

} // namespace

TransferResult put(const FtpServer& server, const QString& command, const QString& remoteFile,
                   QIODevice& source, const QString& renameTo)
{
    bool dataLeft = false;
    TransferResult result = runSession(
        server, command, remoteFile,
        [&](TcpSocket& data) { return sendAll(source, data, dataLeft); }, renameTo);
    // Whatever the reply, a server that has been sent data may have kept it: one answers 451 on a
    // full disk and keeps what it had written, another stores the whole file and then refuses.
    result.mayHaveArrived = !result && dataLeft;
    return result;
}

TransferResult get(const FtpServer& server, const QString& remoteFile, QIODevice& sink,
                   qint64 limit)
{
    return runSession(server, u"retr"_s, remoteFile,
                      [&](TcpSocket& data) { return receiveAll(data, sink, limit); });
}

std::optional<Endpoint> passiveEndpoint(const QString& reply, const QString& controlHost)
{
    // Never from the very start: the reply's own code is not one of the numbers.
    static const QRegularExpression sixNumbers(
        uR"((?<=\D)(\d++)\D(\d++)\D(\d++)\D(\d++)\D(\d++)\D(\d++))"_s);
    const QStringList numbers = sixNumbers.match(reply).capturedTexts().mid(1);
    const auto isByte = [](const QString& number) {
        return number.size() <= 3 && number.toInt() < kByteValues;
    };
    if (numbers.isEmpty() || !std::ranges::all_of(numbers, isByte)) {
        return std::nullopt;
    }
    if (numbers.first(4).join(u'.').contains(u"192.168")) {
        qCInfo(console) << "Dirección ip no enrutable";
    }
    // Whatever address the reply names, so that a server cannot send the data, an upload of
    // statistics included, to another host or to another service.
    return Endpoint{.host = controlHost,
                    .port = numbers[4].toInt() * kByteValues + numbers[5].toInt()};
}

} // namespace vendora::ftp2

#include "backoffice/ftp/ftp2.h"

#include "backoffice/ftp/ftp_dialogue.h"
#include "platform/console.h"
#include "platform/literals.h"

#include <QBuffer>
#include <QRegularExpression>

#include <algorithm>

namespace vendora::ftp2 {
namespace {

using tp2::Failure;

constexpr int kByteValues = 256;
constexpr int kFileStatus = 213;
constexpr int kUnavailable = 550;
constexpr qint64 kMostListed = qint64{1} << 20;

std::optional<qint64> sizeIn(const QString& text, const QRegularExpression& pattern)
{
    bool isNumber = false;
    const qint64 size = pattern.match(text).captured(1).toLongLong(&isNumber);
    return isNumber ? std::optional(size) : std::nullopt;
}

/// The size that the server states for `remoteFile` (RFC 3659 SIZE), if it states one.
std::optional<qint64> statedSize(tp2::Control& control, const QString& remoteFile)
{
    static const QRegularExpression number(uR"(^213 (\d{1,18})\s*$)"_s);
    control.command(u"SIZE"_s, remoteFile);
    return sizeIn(control.answer().text, number);
}

/// The size that a reply opening the data names, as in "150 Opening (1234 bytes)".
std::optional<qint64> openingSize(const tp2::Reply& accepted)
{
    static const QRegularExpression bytes(uR"(\((\d{1,18}) bytes\))"_s);
    return accepted.isPreliminary() ? sizeIn(accepted.text, bytes) : std::nullopt;
}

void expectSize(std::optional<qint64> stated, qint64 received)
{
    if (stated && received < *stated) {
        throw Failure{
            u"The transfer broke off: %1 of %2 bytes arrived"_s.arg(received).arg(*stated)};
    }
    if (stated && received > *stated) {
        throw Failure{u"The server sent %1 bytes of a file of %2"_s.arg(received).arg(*stated)};
    }
}

/// Whether a listing of `remoteFile` (NLST) names it, for a server that does not state sizes.
bool isListed(tp2::Control& control, const FtpServer& server, const QString& remoteFile)
{
    QByteArray listing;
    try {
        transfer(control, server, u"nlst"_s, remoteFile, [&](TcpSocket& data, const tp2::Reply&) {
            QBuffer buffer(&listing);
            buffer.open(QIODevice::WriteOnly);
            return receiveAll(data, buffer, kMostListed);
        });
    } catch (const Failure& failure) {
        // No such file, to a listing that names one.
        if (failure.code / 100 == 4 || failure.code / 100 == 5) {
            return false;
        }
        throw;
    }
    const QString name = remoteFile.section(u'/', -1);
    return std::ranges::any_of(QString::fromUtf8(listing).split(u'\n'), [&](const QString& line) {
        return line.trimmed().section(u'/', -1) == name;
    });
}

/// After a refused rename: whether the final name is taken, and the stored file out of the way
/// where the server allows it. Never throws.
bool clearRefusedRename(tp2::Control& control, const QString& stored, const QString& target)
{
    try {
        const bool targetExists = statedSize(control, target).has_value();
        control.command(u"DELE"_s, stored);
        control.answer();
        return targetExists;
    } catch (const Failure&) {
        return false;
    }
}

enum class Stage { Store, Data, RenameFrom, RenameTo };

PutResult::Refusal refusalAt(Stage stage)
{
    switch (stage) {
    case Stage::Store:
        return PutResult::Refusal::Store;
    case Stage::RenameFrom:
        return PutResult::Refusal::RenameFrom;
    case Stage::RenameTo:
        return PutResult::Refusal::RenameTo;
    case Stage::Data:
        break;
    }
    return PutResult::Refusal::None;
}

} // namespace

PutResult put(const FtpServer& server, const Upload& upload, QIODevice& source)
{
    PutResult result;
    bool dataLeft = false;
    result.transfer =
        runSession(server, {upload.remoteFile, upload.renameTo}, [&](tp2::Control& control) {
            Stage stage = Stage::Store;
            try {
                const qint64 bytes = transfer(control, server, upload.command, upload.remoteFile,
                                              [&](TcpSocket& data, const tp2::Reply&) {
                                                  stage = Stage::Data;
                                                  return sendAll(source, data, dataLeft);
                                              });
                if (!upload.renameTo.isEmpty()) {
                    // The file takes its final name whole or not at all (RFC 959 RNFR, RNTO).
                    stage = Stage::RenameFrom;
                    control.command(u"RNFR"_s, upload.remoteFile);
                    control.check({"350"});
                    upload.beforeRename();
                    stage = Stage::RenameTo;
                    control.command(u"RNTO"_s, upload.renameTo);
                    control.check({"2xx"});
                }
                return bytes;
            } catch (const Failure& failure) {
                if (failure.code / 100 == 5) {
                    result.refusal = refusalAt(stage);
                }
                if (stage == Stage::RenameFrom || stage == Stage::RenameTo) {
                    result.targetExists =
                        result.refusal != PutResult::Refusal::None &&
                        clearRefusedRename(control, upload.remoteFile, upload.renameTo);
                }
                throw;
            }
        });
    // Whatever the reply, a server that has been sent data may have kept it: one answers 451 on a
    // full disk and keeps what it had written, another stores the whole file and then refuses.
    result.transfer.mayHaveArrived = !result.transfer && dataLeft;
    return result;
}

TransferResult get(const FtpServer& server, const QString& remoteFile, QIODevice& sink,
                   qint64 limit)
{
    return runSession(server, {remoteFile}, [&](tp2::Control& control) {
        std::optional<qint64> stated = statedSize(control, remoteFile);
        if (stated > limit) {
            throw Failure{u"The file is larger than %1 bytes"_s.arg(limit)};
        }
        const qint64 received = transfer(control, server, u"retr"_s, remoteFile,
                                         [&](TcpSocket& data, const tp2::Reply& accepted) {
                                             stated = stated ? stated : openingSize(accepted);
                                             return receiveAll(data, sink, limit);
                                         });
        expectSize(stated, received);
        return received;
    });
}

std::optional<bool> holds(const FtpServer& server, const QString& remoteFile, QString& error)
{
    std::optional<bool> found;
    const TransferResult result = runSession(server, {remoteFile}, [&](tp2::Control& control) {
        control.command(u"SIZE"_s, remoteFile);
        const int code = control.answer().code;
        // Any other reply is a server that does not state sizes.
        found = code == kFileStatus    ? true
                : code == kUnavailable ? false
                                       : isListed(control, server, remoteFile);
        return 0;
    });
    error = result.error;
    return result ? found : std::nullopt;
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

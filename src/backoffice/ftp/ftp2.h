#pragma once

#include "backoffice/ftp/ftp_server.h"
#include "backoffice/ftp/transfer_result.h"

#include <QIODevice>

#include <limits>
#include <optional>

/// One whole FTP dialogue per transfer (RFC 959), in passive mode and image type.
namespace vendora::ftp2 {

/// Sends `source` as `remoteFile` with the `command` "stor" or "appe", and then, when `renameTo` is
/// given, renames the stored file to it in the same session.
TransferResult put(const FtpServer& server, const QString& command, const QString& remoteFile,
                   QIODevice& source, const QString& renameTo = {});

/// Writes `remoteFile` into `sink`. A file of more than `limit` bytes fails as too large, and a
/// write that `sink` refuses ends the transfer at once.
TransferResult get(const FtpServer& server, const QString& remoteFile, QIODevice& sink,
                   qint64 limit = std::numeric_limits<qint64>::max());

/// What a data connection must move in each span of the time-out, in either direction.
inline constexpr qint64 kLeastProgress = qint64{16} * 1024;

struct Endpoint {
    QString host;
    int port = 0;

    bool operator==(const Endpoint&) const = default;
};

/// Where the data connection goes after the reply to "pasv": to the port that the reply names, on
/// `controlHost`, the host of the control connection, whatever address the reply names.
std::optional<Endpoint> passiveEndpoint(const QString& reply, const QString& controlHost);

} // namespace vendora::ftp2

#pragma once

#include "backoffice/ftp/ftp_server.h"
#include "backoffice/ftp/transfer_result.h"

#include <QIODevice>

#include <functional>
#include <limits>
#include <optional>

/// One whole FTP dialogue per transfer (RFC 959), in passive mode and image type.
namespace vendora::ftp2 {

/// What an upload's session does.
struct Upload {
    QString command = QStringLiteral("stor"); ///< or "appe"
    QString remoteFile;                       ///< where the data go
    QString renameTo; ///< when set, the name that the stored file takes then, in the same session
    /// Runs just before the rename is asked for, so that a lost reply can be told afterwards.
    std::function<void()> beforeRename = [] {};
};

/// How an upload ended.
struct PutResult {
    /// The step that the server refused with a permanent reply (5xx), if one was.
    enum class Refusal { None, Store, RenameFrom, RenameTo };

    TransferResult transfer;
    Refusal refusal = Refusal::None; ///< `Store` only while no data had left
    /// After a refused rename: `renameTo` names a file already. The stored file is deleted then,
    /// where the server lets it be.
    bool targetExists = false;
};

/// Sends `source` as the `upload` says.
PutResult put(const FtpServer& server, const Upload& upload, QIODevice& source);

/// Writes `remoteFile` into `sink`. A file of more than `limit` bytes fails as too large, and a
/// write that `sink` refuses ends the transfer at once. Where the server states the file's size
/// (SIZE, or the reply that opens the data), a file that arrives shorter or longer fails as a
/// broken transfer, whatever the server says of it.
TransferResult get(const FtpServer& server, const QString& remoteFile, QIODevice& sink,
                   qint64 limit = std::numeric_limits<qint64>::max());

/// Whether the server holds `remoteFile`, by the size it states or, where it states none, by a
/// listing. Nothing when the session fails, whose message `error` then takes.
std::optional<bool> holds(const FtpServer& server, const QString& remoteFile, QString& error);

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

#pragma once

#include "backoffice/ftp/ftp_server.h"
#include "backoffice/ftp/transfer_result.h"

#include <limits>

namespace vendora {

struct MyApp;

/// The way to move a file to or from the back office. Each operation is one whole FTP session,
/// which blocks until it has ended and handles no event meanwhile. `localFile` is a full path;
/// `remoteFile` is relative to the login folder, so it starts with `FtpFolder`.
struct FtpConnection {
    /// Stores the local file on the server, under `partialName` until it is whole and then, in the
    /// same session, renamed: `remoteFile` never holds a part of it. It succeeds once the server
    /// has confirmed the rename. A server that refuses the hidden name or the rename before it has
    /// granted one, or refuses a rename onto a name in use, gets the file under `remoteFile`
    /// directly, now and from then on. When the reply to a rename never came, the same content
    /// goes nowhere again before the server has shown that the partial name is still there: once
    /// it is gone the rename took place, and the upload succeeds without sending anything.
    TransferResult upload(const QString& localFile, const QString& remoteFile) const;

    /// The same for a file that is in memory.
    TransferResult uploadContent(QByteArray content, const QString& remoteFile) const;

    /// Adds the local file to the end of the remote one.
    TransferResult append(const QString& localFile, const QString& remoteFile) const;

    /// Empties the local file and fills it with the remote one. After a failure it holds whatever
    /// arrived, so only the result says whether it is whole. A remote file of more than `limit`
    /// bytes fails, and so does the first write that the disk refuses.
    TransferResult download(const QString& remoteFile, const QString& localFile,
                            qint64 limit = std::numeric_limits<qint64>::max()) const;

    /// The same into memory, which never holds more than `limit` bytes.
    TransferResult downloadContent(const QString& remoteFile, qint64 limit,
                                   QByteArray& content) const;

    FtpServer server;
    /// Where the device keeps what it learns of the server's ways with uploads; "" for nowhere.
    QString memoryFile;
};

/// Where an upload to `remoteFile` lies until it is whole: in the same folder, under a name that
/// starts with a dot and ends in ".part", which the back office does not collect.
QString partialName(const QString& remoteFile);

/// A connection to the edition's FTP server, which writes to the diagnostic log.
FtpConnection newConnection(MyApp& myapp);

} // namespace vendora

#pragma once

#include "backoffice/ftp/ftp_server.h"
#include "backoffice/ftp/tp2.h"
#include "backoffice/ftp/transfer_result.h"

#include <QIODevice>

#include <functional>

// The steps that each session of `ftp2` is made of. Every step may throw `tp2::Failure`.
namespace vendora::ftp2 {

/// Moves the file over the data connection, and gives its size. It also sees the reply that
/// accepted the transfer command.
using DataPump = std::function<qint64(TcpSocket& data, const tp2::Reply& accepted)>;

/// Opens the data connection, has the server take the `command` and moves the data.
qint64 transfer(tp2::Control& control, const FtpServer& server, const QString& command,
                const QString& remoteFile, const DataPump& pump);

/// Sends what is left of `source`. `dataLeft` turns true as the first byte is handed to the data
/// connection.
qint64 sendAll(QIODevice& source, TcpSocket& data, bool& dataLeft);

/// Writes what arrives into `sink` until the server ends the data; more than `limit` bytes fail.
qint64 receiveAll(TcpSocket& data, QIODevice& sink, qint64 limit);

/// Runs one session, from the connection and the login in image type to the goodbye, around
/// `dialogue`, which gives the bytes moved. Nothing is sent unless every `argument` fits on a
/// command line. No failure escapes.
TransferResult runSession(const FtpServer& server, const QStringList& arguments,
                          const std::function<qint64(tp2::Control&)>& dialogue);

} // namespace vendora::ftp2

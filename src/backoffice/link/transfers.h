#pragma once

#include <QByteArray>
#include <QString>

#include <limits>

namespace vendora {

struct MyApp;

// One FTP session each. They block; local paths are full paths, remote ones lie below `FtpFolder`.

struct Transfer {
    enum class Outcome { Done, Offline, Failed };

    Outcome outcome = Outcome::Failed;
    QString error;               ///< of a failure
    bool mayHaveArrived = false; ///< a failed upload that the server may have stored nonetheless

    bool isDone() const { return outcome == Outcome::Done; }
    /// Whether the server answered with a permanent refusal, such as "550 No such file".
    bool wasRefused() const { return error.startsWith(u'5'); }
    /// What the user is told of a failed upload.
    QString failureText() const { return QStringLiteral("Archivo error ") + error; }
};

/// Downloads without asking first whether there is a connection. A failure, a remote file of more
/// than `limit` bytes and a write that the disk refuses leave no local file.
Transfer fetchFile(MyApp& myapp, const QString& localPath, const QString& remotePath,
                   qint64 limit = std::numeric_limits<qint64>::max());

/// The same into `content`, which never holds more than `limit` bytes, and is empty after a
/// failure.
Transfer fetchContent(MyApp& myapp, const QString& remotePath, qint64 limit, QByteArray& content);

/// Writes `content` as the working file `localPath`, uploads it without asking first whether there
/// is a connection, and deletes it. Nothing is sent unless the file has been written whole.
Transfer sendFile(MyApp& myapp, const QByteArray& content, const QString& localPath,
                  const QString& remotePath);

/// The same from memory, for what must get through even when the disk is full.
Transfer sendContent(MyApp& myapp, const QByteArray& content, const QString& remotePath);

/// `fetchFile` for a screen: without a connection it ends as `Offline`, and the busy box goes.
Transfer GetFile(MyApp& myapp, const QString& localPath, const QString& remotePath);

/// `fetchContent` for a screen: without a connection it ends as `Offline`, and the busy box goes.
Transfer GetContent(MyApp& myapp, const QString& remotePath, qint64 limit, QByteArray& content);

/// `sendFile` for a screen: without a connection it ends as `Offline`, and the busy box goes.
Transfer PutFile(MyApp& myapp, const QByteArray& content, const QString& localPath,
                 const QString& remotePath);

} // namespace vendora

#pragma once

#include "backoffice/ftp/ftp_server.h"

#include <QByteArray>
#include <QJsonObject>

#include <optional>

namespace vendora {

/// What the device has learnt of one server's ways with uploads, kept across starts in a file
/// that holds every server's, each under its user, host and port.
class ServerMemory {
public:
    /// With an empty `file` it keeps nothing beyond its own life.
    ServerMemory(QString file, const FtpServer& server);

    /// The server has granted a rename once.
    bool hasRenamed() const;
    void rememberRenamed();

    /// The server refused a hidden name or a rename before it had granted one, or a rename onto a
    /// name in use: it gets its uploads under their final names from then on.
    bool takesFinalNames() const;
    void rememberFinalNames();

    /// The digest of what was being renamed to `remoteFile` when the reply to the rename failed to
    /// come: the server may or may not have renamed it.
    std::optional<QByteArray> renameInDoubt(const QString& remoteFile) const;
    /// Written durably before the rename is asked for. When the device cannot write it, the
    /// rename goes all the same: the doubt is then held only until this object ends.
    void setRenameInDoubt(const QString& remoteFile, const QByteArray& digest);
    void clearRenameInDoubt(const QString& remoteFile);

private:
    QJsonObject entry() const;
    void change(const QString& field, const QJsonValue& value);

    QString m_file;
    QString m_key;
    QJsonObject m_unstored; ///< the entry, where the file is missing or unwritable
};

} // namespace vendora

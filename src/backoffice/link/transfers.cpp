#include "backoffice/link/transfers.h"

#include "backoffice/ftp/ftp_connection.h"
#include "backoffice/link/connectivity.h"
#include "core/myapp.h"
#include "platform/files/files.h"

#include <QFile>

namespace vendora {
namespace {

Transfer transferOf(const TransferResult& result)
{
    return {.outcome = result.ok ? Transfer::Outcome::Done : Transfer::Outcome::Failed,
            .error = result.error,
            .mayHaveArrived = result.mayHaveArrived};
}

Transfer endOffline(MyApp& myapp)
{
    myapp.ui.hideBusy(200ms);
    return {.outcome = Transfer::Outcome::Offline};
}

} // namespace

Transfer fetchFile(MyApp& myapp, const QString& localPath, const QString& remotePath, qint64 limit)
{
    const TransferResult result =
        newConnection(myapp).download(myapp.settings.FtpFolder + remotePath, localPath, limit);
    if (!result) {
        QFile::remove(localPath);
    }
    return transferOf(result);
}

Transfer fetchContent(MyApp& myapp, const QString& remotePath, qint64 limit, QByteArray& content)
{
    return transferOf(newConnection(myapp).downloadContent(myapp.settings.FtpFolder + remotePath,
                                                           limit, content));
}

Transfer GetContent(MyApp& myapp, const QString& remotePath, qint64 limit, QByteArray& content)
{
    content.clear();
    return CheckInternet(myapp) ? fetchContent(myapp, remotePath, limit, content)
                                : endOffline(myapp);
}

Transfer sendFile(MyApp& myapp, const QByteArray& content, const QString& localPath,
                  const QString& remotePath)
{
    if (!writeFile(localPath, content)) {
        return {.outcome = Transfer::Outcome::Failed, .error = u"cannot write the file"_s};
    }
    const TransferResult result =
        newConnection(myapp).upload(localPath, myapp.settings.FtpFolder + remotePath);
    QFile::remove(localPath);
    return transferOf(result);
}

Transfer sendContent(MyApp& myapp, const QByteArray& content, const QString& remotePath)
{
    return transferOf(
        newConnection(myapp).uploadContent(content, myapp.settings.FtpFolder + remotePath));
}

Transfer GetFile(MyApp& myapp, const QString& localPath, const QString& remotePath)
{
    return CheckInternet(myapp) ? fetchFile(myapp, localPath, remotePath) : endOffline(myapp);
}

Transfer PutFile(MyApp& myapp, const QByteArray& content, const QString& localPath,
                 const QString& remotePath)
{
    return CheckInternet(myapp) ? sendFile(myapp, content, localPath, remotePath)
                                : endOffline(myapp);
}

} // namespace vendora

#include "backoffice/ftp/ftp_connection.h"

#include "backoffice/ftp/ftp2.h"
#include "core/diagnostics/log.h"
#include "core/myapp.h"
#include "platform/console.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>

namespace vendora {
namespace {

TransferResult reported(TransferResult result)
{
    if (!result) {
        qCInfo(console).noquote() << "FTP:" << result.error;
    }
    return result;
}

TransferResult send(const FtpServer& server, const QString& command, QIODevice&& file,
                    const QString& remoteFile)
{
    server.log(u"ftp put "_s + remoteFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return reported({.error = file.errorString()});
    }
    if (command == u"appe") {
        return reported(ftp2::put(server, command, remoteFile, file));
    }
    return reported(ftp2::put(server, command, partialName(remoteFile), file, remoteFile));
}

} // namespace

TransferResult FtpConnection::upload(const QString& localFile, const QString& remoteFile) const
{
    return send(server, u"stor"_s, QFile(localFile), remoteFile);
}

TransferResult FtpConnection::uploadContent(QByteArray content, const QString& remoteFile) const
{
    return send(server, u"stor"_s, QBuffer(&content), remoteFile);
}

TransferResult FtpConnection::append(const QString& localFile, const QString& remoteFile) const
{
    return send(server, u"appe"_s, QFile(localFile), remoteFile);
}

TransferResult FtpConnection::download(const QString& remoteFile, const QString& localFile,
                                       qint64 limit) const
{
    // Unbuffered, so that a full disk fails the write that meets it.
    QFile file(localFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return reported({.error = file.errorString()});
    }
    server.log(u"ftp get "_s + remoteFile);
    return reported(ftp2::get(server, remoteFile, file, limit));
}

TransferResult FtpConnection::downloadContent(const QString& remoteFile, qint64 limit,
                                              QByteArray& content) const
{
    content.clear();
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    server.log(u"ftp get "_s + remoteFile);
    TransferResult result = reported(ftp2::get(server, remoteFile, buffer, limit));
    if (!result) {
        content.clear();
    }
    return result;
}

QString partialName(const QString& remoteFile)
{
    const qsizetype slash = remoteFile.lastIndexOf(u'/') + 1;
    return remoteFile.first(slash) + u'.' + remoteFile.sliced(slash) + u".part"_s;
}

FtpConnection newConnection(MyApp& myapp)
{
    const Settings& settings = myapp.settings;
    FtpServer server{.host = settings.FtpHost,
                     .port = settings.FtpPort.value_or(FtpServer::kDefaultPort),
                     .user = settings.FtpUser,
                     .password = settings.FtpPass,
                     .trustedRoots = settings.trustedRoots,
                     .timeout = std::chrono::seconds(std::max(settings.FtpTimeout, 1))};
    // The exempt host gets neither TLS nor a line in the log.
    if (settings.FtpHost != settings.FtpHostExento) {
        server.log = [&myapp](const QString& line) { CreaLog(myapp, line); };
        if (settings.FtpSSL) {
            server.protection =
                settings.DataSSL ? FtpProtection::ControlAndData : FtpProtection::Control;
        }
    }
    return {.server = std::move(server)};
}

} // namespace vendora

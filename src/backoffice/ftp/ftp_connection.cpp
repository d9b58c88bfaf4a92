#include "backoffice/ftp/ftp_connection.h"

#include "backoffice/ftp/ftp2.h"
#include "backoffice/ftp/server_memory.h"
#include "core/diagnostics/log.h"
#include "core/myapp.h"
#include "platform/console.h"
#include "platform/crypto/digest.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <future>

namespace vendora {
namespace {

TransferResult reported(TransferResult result)
{
    if (!result) {
        qCInfo(console).noquote() << "FTP:" << result.error;
    }
    return result;
}

QByteArray digestOf(QIODevice& file)
{
    QByteArray digest = sha256(file);
    file.seek(0);
    return digest;
}

/// The digest of what `file` holds, made on a thread of its own while the transfer reads the file:
/// from a buffer's bytes, or through a handle of its own on a file. A large upload then waits for
/// no digest.
std::future<QByteArray> digestBeside(QIODevice& file)
{
    if (const auto* buffer = qobject_cast<QBuffer*>(&file)) {
        return std::async(std::launch::async, [bytes = buffer->data()] { return sha256(bytes); });
    }
    if (const auto* onDisk = qobject_cast<QFile*>(&file)) {
        return std::async(std::launch::async, [path = onDisk->fileName()] {
            QFile own(path);
            return own.open(QIODevice::ReadOnly) ? sha256(own) : QByteArray();
        });
    }
    std::promise<QByteArray> made;
    made.set_value(digestOf(file));
    return made.get_future();
}

/// Whether the server is to get the upload under its final name after `refused`.
bool takesFinalNameAfter(const ftp2::PutResult& refused, const ServerMemory& memory)
{
    using enum ftp2::PutResult::Refusal;
    switch (refused.refusal) {
    case Store:
    case RenameFrom:
        return !memory.hasRenamed();
    case RenameTo:
        return !memory.hasRenamed() || refused.targetExists;
    case None:
        break;
    }
    return false;
}

/// Under a partial name and renamed; or, for a server that will not have it so, under the final
/// name directly.
TransferResult store(const FtpServer& server, QIODevice& file, const QString& remoteFile,
                     ServerMemory& memory)
{
    if (memory.takesFinalNames()) {
        return ftp2::put(server, {.remoteFile = remoteFile}, file).transfer;
    }
    std::future<QByteArray> digest = digestBeside(file);
    const ftp2::PutResult renamed =
        ftp2::put(server,
                  {.remoteFile = partialName(remoteFile),
                   .renameTo = remoteFile,
                   .beforeRename = [&] { memory.setRenameInDoubt(remoteFile, digest.get()); }},
                  file);
    if (renamed.transfer || renamed.refusal == ftp2::PutResult::Refusal::RenameTo) {
        memory.clearRenameInDoubt(remoteFile);
    }
    if (renamed.transfer) {
        memory.rememberRenamed();
    }
    if (!takesFinalNameAfter(renamed, memory) || !file.seek(0)) {
        return renamed.transfer;
    }
    // The final name does not hold the file: the server refused to rename it.
    TransferResult direct = ftp2::put(server, {.remoteFile = remoteFile}, file).transfer;
    if (direct) {
        memory.rememberFinalNames();
    }
    return direct;
}

/// Whether the file has arrived already, by a rename whose reply never came: the server has shown
/// that its partial name is gone. Nothing while the server cannot be asked, whose message `error`
/// then takes.
std::optional<bool> arrivedByLostRename(const FtpServer& server, QIODevice& file,
                                        const QString& remoteFile, ServerMemory& memory,
                                        QString& error)
{
    const std::optional<QByteArray> inDoubt = memory.renameInDoubt(remoteFile);
    if (!inDoubt || *inDoubt != digestOf(file)) {
        return false;
    }
    const std::optional<bool> partialLeft = ftp2::holds(server, partialName(remoteFile), error);
    if (partialLeft) {
        memory.clearRenameInDoubt(remoteFile);
        return !*partialLeft;
    }
    return std::nullopt;
}

TransferResult send(const FtpConnection& connection, const QString& command, QIODevice&& file,
                    const QString& remoteFile)
{
    const FtpServer& server = connection.server;
    server.log(u"ftp put "_s + remoteFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return reported({.error = file.errorString()});
    }
    if (command == u"appe") {
        return reported(
            ftp2::put(server, {.command = command, .remoteFile = remoteFile}, file).transfer);
    }
    ServerMemory memory(connection.memoryFile, server);
    QString error;
    const std::optional<bool> arrived =
        arrivedByLostRename(server, file, remoteFile, memory, error);
    if (!arrived) {
        return reported({.error = error, .mayHaveArrived = true});
    }
    if (*arrived) {
        return {.ok = true, .bytes = file.size()};
    }
    return reported(store(server, file, remoteFile, memory));
}

} // namespace

TransferResult FtpConnection::upload(const QString& localFile, const QString& remoteFile) const
{
    return send(*this, u"stor"_s, QFile(localFile), remoteFile);
}

TransferResult FtpConnection::uploadContent(QByteArray content, const QString& remoteFile) const
{
    return send(*this, u"stor"_s, QBuffer(&content), remoteFile);
}

TransferResult FtpConnection::append(const QString& localFile, const QString& remoteFile) const
{
    return send(*this, u"appe"_s, QFile(localFile), remoteFile);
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
    return {.server = std::move(server),
            .memoryFile = myapp.platform.folders.documents + u"/ftp_servers.json"_s};
}

} // namespace vendora

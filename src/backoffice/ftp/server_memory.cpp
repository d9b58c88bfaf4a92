/*
 * Keeps what is known of each server's uploads in one JSON file, with an object per server. Reads
 * go through `entry` and writes through `change`, which rewrites the whole file. What cannot be
 * written stays in `m_unstored`, which `entry` then prefers to the file.
 */
#include "backoffice/ftp/server_memory.h"

#include "platform/files/durable.h"
#include "platform/files/files.h"
#include "platform/literals.h"

#include <QJsonDocument>

namespace vendora {
namespace {

const QString kRenamed = u"renamed"_s;
const QString kFinalNames = u"finalNames"_s;
const QString kInDoubt = u"renameInDoubt"_s;

// A file that is absent or is not valid JSON reads as an empty object, so the server counts as
// unknown.
QJsonObject readAll(const QString& file)
{
    return file.isEmpty() ? QJsonObject()
                          : QJsonDocument::fromJson(readFile(file).value_or("")).object();
}

} // namespace

ServerMemory::ServerMemory(QString file, const FtpServer& server)
    : m_file(std::move(file)),
      m_key(u"%1@%2:%3"_s.arg(server.user, server.host, QString::number(server.port)))
{
}

bool ServerMemory::hasRenamed() const
{
    return entry().value(kRenamed).toBool();
}

void ServerMemory::rememberRenamed()
{
    // Spares a durable write after each later upload.
    if (!hasRenamed()) {
        change(kRenamed, true);
    }
}

bool ServerMemory::takesFinalNames() const
{
    return entry().value(kFinalNames).toBool();
}

void ServerMemory::rememberFinalNames()
{
    change(kFinalNames, true);
}

std::optional<QByteArray> ServerMemory::renameInDoubt(const QString& remoteFile) const
{
    // A missing field or name yields an undefined value, which is no string and so means no doubt.
    const QJsonValue digest = entry().value(kInDoubt).toObject().value(remoteFile);
    return digest.isString() ? std::optional(QByteArray::fromHex(digest.toString().toLatin1()))
                             : std::nullopt;
}

void ServerMemory::setRenameInDoubt(const QString& remoteFile, const QByteArray& digest)
{
    QJsonObject inDoubt = entry().value(kInDoubt).toObject();
    // JSON has no type for raw bytes, so the digest is kept as hex: 32 bytes become 64 digits.
    inDoubt.insert(remoteFile, QString::fromLatin1(digest.toHex()));
    change(kInDoubt, inDoubt);
}

void ServerMemory::clearRenameInDoubt(const QString& remoteFile)
{
    QJsonObject inDoubt = entry().value(kInDoubt).toObject();
    if (inDoubt.contains(remoteFile)) {
        inDoubt.remove(remoteFile);
        change(kInDoubt, inDoubt);
    }
}

QJsonObject ServerMemory::entry() const
{
    return m_unstored.isEmpty() ? readAll(m_file).value(m_key).toObject() : m_unstored;
}

void ServerMemory::change(const QString& field, const QJsonValue& value)
{
    // Read afresh, so that the other servers' objects are written back as they stand in the file.
    QJsonObject all = readAll(m_file);
    // Includes changes that could not be stored earlier, so the next write that succeeds saves
    // them too.
    QJsonObject server = entry();
    server.insert(field, value);
    all.insert(m_key, server);
    const bool stored = !m_file.isEmpty() &&
                        writeFileDurably(m_file, QJsonDocument(all).toJson(QJsonDocument::Compact));
    // `server` holds at least `field` here, so an empty `m_unstored` can only mean that nothing is
    // waiting.
    m_unstored = stored ? QJsonObject() : server;
}

} // namespace vendora

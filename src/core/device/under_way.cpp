#include "core/device/under_way.h"

#include "platform/files/durable.h"
#include "platform/files/files.h"
#include "platform/literals.h"

#include <QDir>
#include <QFile>

namespace vendora {
namespace {

const QString kSuffix = u".paying"_s;

QString recordOf(const QString& entry)
{
    return entry + kSuffix;
}

} // namespace

bool writeUnderWay(const QString& entry, const QByteArray& content)
{
    return QDir().mkpath(QFileInfo(entry).path()) && writeFileDurably(recordOf(entry), content);
}

bool confirmUnderWay(const QString& entry)
{
    return moveOverDurably(recordOf(entry), entry);
}

void dropUnderWay(const QString& entry)
{
    QFile::remove(recordOf(entry));
}

std::optional<QByteArray> readUnderWay(const QString& entry)
{
    return readFile(recordOf(entry));
}

QStringList entriesUnderWay(const QString& folder)
{
    const QDir outbox(folder);
    QStringList entries;
    for (const QString& name : outbox.entryList({u"*"_s + kSuffix}, QDir::Files)) {
        entries << outbox.filePath(name.chopped(kSuffix.size()));
    }
    return entries;
}

} // namespace vendora

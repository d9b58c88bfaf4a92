#include "core/device/under_way.h"

#include "platform/files/files.h"
#include "platform/literals.h"

#include <QDir>
#include <QFile>

namespace vendora {
namespace {

QString recordOf(const QString& entry)
{
    return entry + u".paying"_s;
}

} // namespace

bool writeUnderWay(const QString& entry, const QByteArray& content)
{
    return QDir().mkpath(QFileInfo(entry).path()) && writeFile(recordOf(entry), content);
}

bool confirmUnderWay(const QString& entry)
{
    return moveOver(recordOf(entry), entry);
}

void dropUnderWay(const QString& entry)
{
    QFile::remove(recordOf(entry));
}

void dropAllUnderWay(const QString& folder)
{
    const QDir outbox(folder);
    for (const QString& name : outbox.entryList({u"*.paying"_s}, QDir::Files)) {
        QFile::remove(outbox.filePath(name));
    }
}

} // namespace vendora

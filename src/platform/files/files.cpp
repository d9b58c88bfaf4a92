/*
 * Reads, replaces, appends, moves and clears files by path. New content goes through writeFile and
 * commitWhole, so a reader finds either the old content or the new. fileExists and delFiles pass
 * their names through pathInside; the other functions take their paths as given.
 */
#include "platform/files/files.h"

#include "platform/console.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

#include <cstdio>

namespace vendora {

std::optional<QString> pathInside(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(u'\0')) {
        return std::nullopt;
    }
    // Cleaning resolves the inner dots first: a/../b becomes b and passes, while a/../../b becomes
    // ../b and is refused. A name such as ..b stays allowed.
    const QString relative = QDir::cleanPath(name);
    if (relative == u"." || relative == u".." || relative.startsWith(u"../")) {
        return std::nullopt;
    }
    return QString(folder + u'/' + relative);
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray content = file.readAll();
    // readAll gives back what it got before a failure, so only the error tells a cut file from a
    // whole one.
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return content;
}

bool commitWhole(QSaveFile& file)
{
    return file.flush() && file.commit();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           commitWhole(file);
}

bool appendToFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(content) == content.size() && file.flush();
}

QStringList readLines(const QString& path)
{
    // Splitting gives at least one part, so last() has something to look at: an unreadable file
    // gives one empty part, removed below, and two lines that each end in LF give three parts, the
    // last of them empty.
    QStringList lines = QString::fromUtf8(readFile(path).value_or(QByteArray())).split(u'\n');
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

std::optional<qint64> modificationTime(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? std::optional(file.lastModified().toSecsSinceEpoch()) : std::nullopt;
}

bool fileExists(const QString& name, const QString& folder)
{
    const std::optional<QString> path = pathInside(folder, name);
    if (!path) {
        return false;
    }
    const QFileInfo file(*path);
    return file.isFile() && file.isReadable();
}

bool moveOver(const QString& source, const QString& destination)
{
    // Unlike QFile::rename, which copies when it cannot rename.
    return std::rename(QFile::encodeName(source).constData(),
                       QFile::encodeName(destination).constData()) == 0;
}

bool copyFile(const QString& source, const QString& destination)
{
    // The whole source is held in memory meanwhile.
    const std::optional<QByteArray> content = readFile(source);
    return content && writeFile(destination, *content);
}

void delFiles(const QString& name, const QString& base)
{
    const std::optional<QString> path = pathInside(base, name);
    if (!path) {
        return;
    }
    const QDir folder(*path);
    // A missing folder lists nothing, and a file that cannot be removed does not stop the rest.
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden, QDir::NoSort)) {
        QFile file(folder.filePath(entry));
        if (!file.remove()) {
            qCWarning(console).noquote().nospace()
                << "Error removing file: " << entry << ':' << file.errorString();
        }
    }
}

} // namespace vendora

/*
 * Keeps two short lists in text files of the data directory, both keyed by the SHA-256 digest of a
 * SQL-lines file: the digests refused for good, and the time that stopped runs have used. A change
 * reads the list, puts the new entry in front and writes back at most kRemembered lines, so the
 * oldest drop out. An unreadable file has an empty digest, which is neither stored nor found.
 */
#include "backoffice/sync/refused_lines.h"

#include "core/myapp.h"
#include "platform/files/files.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>

namespace vendora {
namespace {

/// Enough for a back office that alternates between a few files.
constexpr qsizetype kRemembered = 8;

// A missing file, or the line end after the last digest, yields an empty entry here, so callers
// must rule out an empty digest before they search.
QByteArrayList remembered(const MyApp& myapp)
{
    return readFile(myapp.dataPath(kRefusedLinesFile))
        .value_or(QByteArray())
        .split('\n')
        .mid(0, kRemembered);
}

/// Each line of the file of stopped runs: a digest, a space, and milliseconds.
QByteArrayList stopped(const MyApp& myapp)
{
    QByteArrayList lines = readFile(myapp.dataPath(kStoppedLinesFile))
                               .value_or(QByteArray())
                               .split('\n')
                               .mid(0, kRemembered);
    lines.removeAll(QByteArray());
    return lines;
}

} // namespace

QByteArray linesDigest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex()
                                                                 : QByteArray();
}

bool wasRefused(const MyApp& myapp, const QByteArray& digest)
{
    return !digest.isEmpty() && remembered(myapp).contains(digest);
}

void rememberRefused(const MyApp& myapp, const QByteArray& digest)
{
    // A digest already listed keeps its place rather than moving to the front.
    if (digest.isEmpty() || wasRefused(myapp, digest)) {
        return;
    }
    QByteArrayList digests = remembered(myapp);
    digests.removeAll(QByteArray());
    digests.prepend(digest);
    writeFile(myapp.dataPath(kRefusedLinesFile), digests.mid(0, kRemembered).join('\n') + '\n');
}

std::chrono::milliseconds timeSpent(const MyApp& myapp, const QByteArray& digest)
{
    for (const QByteArray& line : stopped(myapp)) {
        const QByteArrayList fields = line.split(' ');
        if (!digest.isEmpty() && fields.size() == 2 && fields[0] == digest) {
            // Text that is not a number reads as 0, and a negative one is raised to 0, so a
            // damaged line cannot lengthen the time a file has left.
            return std::chrono::milliseconds(std::max(fields[1].toLongLong(), qlonglong{0}));
        }
    }
    return {};
}

void rememberTimeSpent(const MyApp& myapp, const QByteArray& digest,
                       std::chrono::milliseconds spent)
{
    if (digest.isEmpty()) {
        return;
    }
    QByteArrayList lines = stopped(myapp);
    // The new total replaces the old line, so the caller adds up: 4000 ms before and 1500 ms now
    // are passed as 5500.
    lines.removeIf([&](const QByteArray& line) { return line.startsWith(digest + ' '); });
    lines.prepend(digest + ' ' + QByteArray::number(qint64{spent.count()}));
    writeFile(myapp.dataPath(kStoppedLinesFile), lines.mid(0, kRemembered).join('\n') + '\n');
}

} // namespace vendora

#include "backoffice/sync/refused_lines.h"

#include "core/myapp.h"
#include "platform/files/files.h"

#include <QCryptographicHash>
#include <QFile>

namespace vendora {
namespace {

/// Enough for a back office that alternates between a few files.
constexpr qsizetype kRemembered = 8;

QByteArrayList remembered(const MyApp& myapp)
{
    return readFile(myapp.dataPath(kRefusedLinesFile))
        .value_or(QByteArray())
        .split('\n')
        .mid(0, kRemembered);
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
    if (digest.isEmpty() || wasRefused(myapp, digest)) {
        return;
    }
    QByteArrayList digests = remembered(myapp);
    digests.removeAll(QByteArray());
    digests.prepend(digest);
    writeFile(myapp.dataPath(kRefusedLinesFile), digests.mid(0, kRemembered).join('\n') + '\n');
}

} // namespace vendora

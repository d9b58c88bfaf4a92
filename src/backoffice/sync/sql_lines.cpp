#include "backoffice/sync/sql_lines.h"

#include "backoffice/sync/archives.h"
#include "backoffice/sync/import_steps.h"
#include "core/myapp.h"
#include "platform/console.h"

#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>

namespace vendora {
namespace {

/// The back office opens a delete with or without "*" and FROM.
QByteArray inLocalDialect(QByteArray line)
{
    static const QRegularExpression kOpeningDelete(
        uR"(^(\xEF\xBB\xBF)?\s*DELETE\b\s*\*?\s*((?i)FROM\b)?)"_s);
    // Read as Latin-1, a character is a byte, and the rest of the line stays as it came.
    const QRegularExpressionMatch opening = kOpeningDelete.match(QString::fromLatin1(line));
    return opening.hasMatch() ? line.replace(0, opening.capturedLength(), "DELETE FROM ") : line;
}

/// A file whose last statement lacks its line end may have been cut short, so none of it runs.
bool runLines(Database& database, QFile& file)
{
    Transaction transaction(database);
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.isEmpty()) {
            return false;
        }
        if (!line.endsWith('\n')) {
            if (!line.trimmed().isEmpty()) {
                qCInfo(console) << "The SQL-lines file ends within a line; it is not run";
                return false;
            }
            break;
        }
        runDownloaded(database, inLocalDialect(line));
    }
    restoreAppTables(database);
    raiseMinimumQuantities(database);
    return transaction.commit();
}

bool importLines(MyApp& myapp, const QString& path)
{
    QFile file(path);
    const bool imported = file.open(QIODevice::ReadOnly) && runLines(myapp.dbConn, file);
    file.remove();
    return imported;
}

void printProgress(qint64 received, qint64 total)
{
    const QString size = total < 0 ? QString() : u" of %1"_s.arg(total);
    qCInfo(console).noquote() << u"Download progress: %1%2 bytes"_s.arg(received).arg(size);
}

} // namespace

bool ImportarSincro(MyApp& myapp)
{
    const QString path = inboxPath(myapp, kSqlLinesFile);
    return !QFile::exists(path) || importLines(myapp, path);
}

void checkSincro(MyApp& myapp)
{
    qCInfo(console) << "Fetching the SQL-lines file from the web server";
    const QString folder = QString::fromLatin1(QUrl::toPercentEncoding(myapp.usuario));
    const QUrl url(myapp.settings.URL + u"users/"_s + folder + u'/' + kSqlLinesFile);
    // Under a name of its own, it meets neither an archive's file nor that of another user.
    const QString path = myapp.dataPath(u"Tmp/"_s + QUuid::createUuid().toString(QUuid::Id128));

    const auto arrived = [&myapp, path, user = myapp.usuario](DownloadOutcome outcome) {
        if (outcome == DownloadOutcome::NetworkError) {
            qCInfo(console) << "Network error - download failed";
        } else if (outcome == DownloadOutcome::Saved && myapp.usuario == user) {
            importLines(myapp, path);
        } else {
            QFile::remove(path);
        }
    };
    const std::chrono::seconds timeout(std::max(myapp.settings.SqlLinesTimeout, 1));
    myapp.http.download({.url = url,
                         .timeout = timeout,
                         .deadline = timeout,
                         .maxBytes = mebibytes(myapp.settings.maxSqlLinesMB)},
                        path, &myapp.lifetime, arrived, printProgress);
}

} // namespace vendora

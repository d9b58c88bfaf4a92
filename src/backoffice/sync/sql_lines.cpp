#include "backoffice/sync/sql_lines.h"

#include "backoffice/sync/archives.h"
#include "backoffice/sync/import_steps.h"
#include "backoffice/sync/refused_lines.h"
#include "core/myapp.h"
#include "platform/console.h"
#include "platform/sql/run_bounds.h"

#include <QElapsedTimer>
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

/// Why a run ended early, for the console.
void printEnd(SqlRunEnd end)
{
    qCInfo(console).noquote() << "The SQL-lines file" << endOfRun(end) << "and is undone";
}

/// How a run of the file ended.
struct LinesRun {
    ImportOutcome outcome;
    SqlRunEnd end;
};

/// A file whose last statement lacks its line end may have been cut short, so none of it runs.
LinesRun runLines(Database& database, QFile& file, const SqlRunLimits& limits)
{
    SqlRunBounds bounds(database, limits);
    Transaction transaction(database);
    bool whole = true;
    while (whole && !file.atEnd() && bounds.state() == SqlRunEnd::Within) {
        const QByteArray line = file.readLine();
        if (line.isEmpty()) {
            whole = false;
        } else if (!line.endsWith('\n')) {
            whole = line.trimmed().isEmpty();
            if (!whole) {
                qCInfo(console) << "The SQL-lines file ends within a line; it is not run";
            }
            break;
        } else {
            runDownloaded(database, inLocalDialect(line));
        }
    }
    // The bounds let go before the transaction ends, whichever way.
    const SqlRunEnd end = bounds.finish();
    if (end != SqlRunEnd::Within) {
        printEnd(end);
        return {refusesPayload(end) ? ImportOutcome::Refused : ImportOutcome::Failed, end};
    }
    // The app's own work, outside the bounds that the downloaded lines are held to.
    whole = whole && restoreAppTables(database);
    if (whole) {
        raiseMinimumQuantities(database);
    }
    return {whole && transaction.commit() ? ImportOutcome::Imported : ImportOutcome::Failed, end};
}

/// Runs the file within what is left of its time: a run that the app's end cut short counts
/// towards it, so that no file holds more than its time over all the starts that run it.
ImportOutcome runWithinItsTime(MyApp& myapp, const QString& path, const QByteArray& digest)
{
    SqlRunLimits limits = downloadedSqlLimits(myapp);
    const std::chrono::milliseconds spent = timeSpent(myapp, digest);
    if (spent >= limits.time) {
        qCInfo(console) << "The SQL-lines file has taken its time in earlier runs; it is not run";
        return ImportOutcome::Refused;
    }
    limits.time -= spent;
    qCInfo(console).noquote() << u"Running the SQL-lines file, within %1 ms"_s.arg(
        qint64{limits.time.count()});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return ImportOutcome::Failed;
    }
    QElapsedTimer clock;
    clock.start();
    const LinesRun run = runLines(myapp.dbConn, file, limits);
    if (run.end == SqlRunEnd::Stopped) {
        rememberTimeSpent(myapp, digest, spent + std::chrono::milliseconds(clock.elapsed()));
    }
    return run.outcome;
}

ImportOutcome importLines(MyApp& myapp, const QString& path)
{
    const QByteArray digest = linesDigest(path);
    ImportOutcome outcome = ImportOutcome::Refused;
    if (wasRefused(myapp, digest)) {
        qCInfo(console) << "The SQL-lines file passed a bound before; it is not run again";
    } else {
        outcome = runWithinItsTime(myapp, path, digest);
        if (outcome == ImportOutcome::Refused) {
            rememberRefused(myapp, digest);
        }
    }
    QFile::remove(path);
    // What a large run, or one undone, wrote ahead stays on the disk until this.
    SqlRunBounds::releaseLog(myapp.dbConn);
    return outcome;
}

void printProgress(qint64 received, qint64 total)
{
    const QString size = total < 0 ? QString() : u" of %1"_s.arg(total);
    qCInfo(console).noquote() << u"Download progress: %1%2 bytes"_s.arg(received).arg(size);
}

} // namespace

ImportOutcome ImportarSincro(MyApp& myapp)
{
    const QString path = inboxPath(myapp, kSqlLinesFile);
    return QFile::exists(path) ? importLines(myapp, path) : ImportOutcome::Imported;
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
        qCInfo(console) << "Done with the SQL-lines file from the web server";
    };
    const std::chrono::seconds timeout(std::max(myapp.settings.SqlLinesTimeout, 1));
    myapp.http.download({.url = url,
                         .timeout = timeout,
                         .deadline = timeout,
                         .maxBytes = mebibytes(myapp.settings.maxSqlLinesMB),
                         .mustShowItsEnd = true},
                        path, &myapp.lifetime, arrived, printProgress);
}

} // namespace vendora

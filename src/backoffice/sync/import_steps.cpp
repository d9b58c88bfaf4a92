#include "backoffice/sync/import_steps.h"

#include "core/database/layout.h"
#include "core/myapp.h"
#include "platform/console.h"
#include "platform/literals.h"
#include "platform/net/tcp_socket.h"
#include "platform/sql/database.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>

namespace vendora {
namespace {

/// Texts are not printed: they can hold secrets, such as the card gateway's key.
QString withoutTexts(QString sql)
{
    static const QRegularExpression kText(uR"(('[^']*'?|"[^"]*"?)+)"_s);
    return sql.replace(kText, u"'...'"_s);
}

} // namespace

SqlRunLimits downloadedSqlLimits(const MyApp& myapp)
{
    return {.time = std::chrono::seconds(std::max(myapp.settings.SqlLinesRunTimeout, 1)),
            .memoryBytes = mebibytes(myapp.settings.maxSqlLinesMemoryMB),
            .diskBytes = mebibytes(myapp.settings.maxSqlLinesDiskMB),
            .stopRequested = &TcpSocket::isAborted};
}

const char* endOfRun(SqlRunEnd end)
{
    static const std::map<SqlRunEnd, const char*> kWhy{
        {SqlRunEnd::Within, "ran"},
        {SqlRunEnd::TookTooLong, "took too long"},
        {SqlRunEnd::TookTooMuchMemory, "took too much memory"},
        {SqlRunEnd::TookTooMuchDisk, "took too much disk"},
        {SqlRunEnd::DiskFull, "found the disk full"},
        {SqlRunEnd::Stopped, "was stopped"},
    };
    return kWhy.at(end);
}

bool refusesPayload(SqlRunEnd end)
{
    return end != SqlRunEnd::Within && end != SqlRunEnd::Stopped && end != SqlRunEnd::DiskFull;
}

ImportStop::ImportStop(Database& database) : SqlStopGuard(database, &TcpSocket::isAborted) {}

void runDownloaded(Database& database, const QByteArray& line)
{
    // The cart is the device's own: only its engine writes it, and a paid order in it must stay
    // as it was paid.
    static constexpr std::array<const char*, 1> kUntouched{"LinVentaTemp"};
    const SqlConfinement confinement{.untouched = kUntouched, .owned = layoutTables()};
    if (!database.executeConfined({line.constData(), static_cast<size_t>(line.size())},
                                  confinement)) {
        qCWarning(console).noquote() << "SQL error:" << withoutTexts(database.lastError()) << "in"
                                     << withoutTexts(QString::fromUtf8(line).trimmed());
    }
}

bool restoreAppTables(Database& database)
{
    const RestoredLayout restored = restoreLayout(database);
    if (!restored.isWhole()) {
        qCWarning(console).noquote()
            << "The app's tables could not be given back their layout, and the import is undone:"
            << restored.failure;
        return false;
    }
    if (!restored.rebuilt.isEmpty()) {
        qCWarning(console).noquote()
            << "Tables given back their layout:" << restored.rebuilt.join(u", "_s);
    }
    return true;
}

void raiseMinimumQuantities(Database& database)
{
    database.execute("UPDATE tarixprodu SET cant_minima = cant_minima + 0.001 "
                     "WHERE cant_minima > 0 AND round(cant_minima * 1000) % 10 = 0");
}

} // namespace vendora

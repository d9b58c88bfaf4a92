/*
 * Gives the back office tests their common steps: logging in, waiting for background work, placing
 * archives on the sample server and reading what it was asked for. The login chain reports through
 * a callback that raises sessionsStarted, which logIn() waits on. A failed ASSERT in these helpers
 * ends the helper only, not the calling test.
 */
#include "back_office_fixture.h"

#include "backoffice/access/login_chain.h"
#include "core/device/device_files.h"
#include "platform/files/files.h"

#include <QDir>

namespace vendora {

QStringList rowsOf(Database& database, std::string_view query)
{
    QStringList rows;
    EXPECT_TRUE(database.forEach(query, {}, [&](const SqlRow& row) {
        QStringList columns;
        for (int column = 0; column < row.columnCount(); ++column) {
            columns.append(row.value(column).toText());
        }
        rows.append(columns.join(u'|'));
    }));
    return rows;
}

void BackOfficeTest::startLogin(const QString& user)
{
    const QString previous = user.isEmpty() ? QString() : GetLastUser(myapp());
    myapp().usuario = user;
    DescargarSNLogin(myapp(), previous, &myapp().lifetime, [this] { ++sessionsStarted; });
}

void BackOfficeTest::logIn(const QString& user)
{
    // Taken before the start, so a session that begins during startLogin() itself still counts.
    const int before = sessionsStarted;
    startLogin(user);
    ASSERT_TRUE(app.waitUntil([&] { return sessionsStarted > before; }));
}

void BackOfficeTest::waitForQueue()
{
    ASSERT_TRUE(app.waitUntil([&] { return !myapp().downloads.queueRunning; }));
}

void BackOfficeTest::publishArchive(const QString& path, const QMap<QString, QByteArray>& entries)
{
    const QTemporaryDir folder;
    for (const auto& [name, content] : entries.asKeyValueRange()) {
        // An entry such as "a/b.txt" needs its folder before the file can be written.
        QDir().mkpath(QFileInfo(folder.filePath(name)).path());
        ASSERT_TRUE(writeFile(folder.filePath(name), content));
    }
    // Only the top level is passed on, as zipfile adds folders with all they hold and names them
    // from their last part.
    QStringList arguments{u"-m"_s, u"zipfile"_s, u"-c"_s, office.ftpPath(path)};
    for (const QFileInfo& entry :
         QDir(folder.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        arguments.append(entry.filePath());
    }
    ASSERT_EQ(QProcess::execute(u"python3"_s, arguments), 0);
}

QStringList BackOfficeTest::newTransfers()
{
    const QStringList all = office.ftpRequests();
    // exchange() stores the new count and returns the old one: with 3 seen and 5 in all, mid(3)
    // gives the last two.
    return all.mid(std::exchange(m_transfersSeen, all.size()));
}

} // namespace vendora

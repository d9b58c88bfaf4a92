#pragma once

#include "support/printers.h"
#include "support/sample_back_office.h"
#include "support/test_app.h"

#include <QMap>

#include <gmock/gmock.h>

namespace vendora {

/// The rows of a query, each with its columns joined by "|".
QStringList rowsOf(Database& database, std::string_view query);

/// The app without a window, linked to a sample back office of its own.
class BackOfficeTest : public testing::Test {
protected:
    MyApp& myapp() { return app.myapp(); }
    QStringList rows(std::string_view query) { return rowsOf(myapp().dbConn, query); }

    /// Starts the login chain as the overlay does; "" is a guest.
    void startLogin(const QString& user);
    /// The same, and waits for the session.
    void logIn(const QString& user);
    void waitForQueue();

    /// Puts a zip file, not encrypted, below the FTP folder.
    void publishArchive(const QString& path, const QMap<QString, QByteArray>& entries);
    /// The transfers that the server has seen since the last call.
    QStringList newTransfers();

    SampleBackOffice office;
    TestApp app{office.configFile()};
    int sessionsStarted = 0;

private:
    qsizetype m_transfersSeen = 0;
};

} // namespace vendora

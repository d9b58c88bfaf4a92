#pragma once

#include "support/test_certificate.h"

#include <QProcess>

namespace vendora {

enum class FtpProgram { Vsftpd, Pyftpdlib };

/// A real FTP server on a free port of "localhost", for as long as this lives. It offers explicit
/// TLS, and lets "anonymous" read, write and, unless told otherwise, rename in the folder "files/".
class StockFtpServer {
public:
    enum class Renames { Granted, Refused };

    explicit StockFtpServer(FtpProgram program, Renames renames = Renames::Granted);
    ~StockFtpServer();
    Q_DISABLE_COPY_MOVE(StockFtpServer)

    int port() const { return m_port; }
    QString trustedRoots() const { return m_certificate.file(); }
    /// Where the server keeps `remoteFile`.
    QString localPath(const QString& remoteFile) const;

private:
    void startVsftpd(Renames renames);
    void startPyftpdlib(Renames renames);
    bool awaitGreeting();

    TestCertificate m_certificate;
    QTemporaryDir m_folder;
    int m_port = 0;
    QProcess m_process;
};

} // namespace vendora

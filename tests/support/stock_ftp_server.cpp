/*
 * Runs an installed FTP server, vsftpd or pyftpdlib, as a child process over a temporary folder.
 * The constructor lays out the folder, then picks a port, starts the program and waits for its
 * greeting, again with a new port if that fails. Both programs get the same root, certificate and
 * key; only the way to refuse renames differs. The destructor ends the process before the folder
 * goes.
 */
#include "support/stock_ftp_server.h"

#include "platform/files/files.h"
#include "platform/literals.h"
#include "support/loopback_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTcpSocket>

#include <sys/prctl.h>

#include <csignal>

namespace vendora {
namespace {

/// Another test may take the port before the server does.
constexpr int kAttempts = 5;

// `require_ssl_reuse` is left at its default, which demands the control connection's session.
constexpr auto kVsftpdConfig = R"(listen=YES
listen_address=127.0.0.1
listen_port=%1
background=NO
run_as_launching_user=YES
seccomp_sandbox=NO
isolate=NO
isolate_network=NO
anonymous_enable=YES
anon_root=%2
write_enable=YES
anon_upload_enable=YES
anon_other_write_enable=YES
anon_world_readable_only=NO
ssl_enable=YES
ssl_ciphers=HIGH
allow_anon_ssl=YES
rsa_cert_file=%3
rsa_private_key_file=%4
%5
)";

// Run with `-c`, so `sys.argv[1:]` holds the five arguments that `startPyftpdlib` passes, in that
// order. The handler answers every OPTS command with a 200.
constexpr auto kPyftpdlibProgram = R"(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_FTPHandler
from pyftpdlib.servers import FTPServer

port, root, certificate, key, permissions = sys.argv[1:]

class Handler(TLS_FTPHandler):
    authorizer, certfile, keyfile = DummyAuthorizer(), certificate, key

    def ftp_OPTS(self, line):
        self.respond("200 Always in UTF-8.")

logging.basicConfig(level=logging.ERROR)
Handler.authorizer.add_anonymous(root, perm=permissions)
FTPServer(("127.0.0.1", int(port)), Handler).serve_forever()
)";

} // namespace

StockFtpServer::StockFtpServer(FtpProgram program, Renames renames)
{
    // "files" has to exist before the next line makes its parent read-only. vsftpd refuses an
    // anonymous login whose root is writable, so uploads go to the folder below.
    QDir().mkpath(localPath(u"files"_s));
    QFile::setPermissions(localPath({}), QFile::ReadOwner | QFile::ExeOwner);
    // With both channels merged, the fatal message below includes what the server wrote to its
    // standard error.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // A test that crashes leaves no server behind.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        m_port = unusedPort();
        if (program == FtpProgram::Vsftpd) {
            startVsftpd(renames);
        } else {
            startPyftpdlib(renames);
        }
        if (awaitGreeting()) {
            return;
        }
    }
    qFatal("The FTP server did not start: %s", m_process.readAll().constData());
}

StockFtpServer::~StockFtpServer()
{
    // The process is gone before its files are. The root becomes writable again because
    // `m_folder`, destroyed after this body, could not remove "files" from it otherwise.
    m_process.kill();
    m_process.waitForFinished();
    QFile::setPermissions(localPath({}), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString StockFtpServer::localPath(const QString& remoteFile) const
{
    // "files/a.zip" gives "root/files/a.zip" in the temporary folder; an empty name gives the root
    // itself.
    return m_folder.filePath(u"root/"_s + remoteFile);
}

void StockFtpServer::startVsftpd(Renames renames)
{
    const QString config = m_folder.filePath(u"vsftpd.conf"_s);
    const QString denied = renames == Renames::Refused ? u"cmds_denied=RNFR,RNTO"_s : QString();
    // One `arg` call fills all five places in a single pass, so a "%" within a path is not taken
    // for a place. When renames are granted, the last line stays empty.
    writeFile(config, QString::fromLatin1(kVsftpdConfig)
                          .arg(QString::number(m_port), localPath({}), m_certificate.file(),
                               m_certificate.keyFile(), denied)
                          .toUtf8());
    m_process.start(u"/usr/sbin/vsftpd"_s, {config});
}

void StockFtpServer::startPyftpdlib(Renames renames)
{
    // Without "f", pyftpdlib answers a rename with "550 Not enough privileges.".
    const QString permissions = renames == Renames::Refused ? u"elraw"_s : u"elrawf"_s;
    // The library belongs to the system's Python, which may not be the first on the path.
    m_process.start(u"/usr/bin/python3"_s,
                    {u"-c"_s, QString::fromLatin1(kPyftpdlibProgram), QString::number(m_port),
                     localPath({}), m_certificate.file(), m_certificate.keyFile(), permissions});
}

bool StockFtpServer::awaitGreeting()
{
    constexpr int kPauseMs = 10;
    const QDeadlineTimer deadline(30s);
    // A server that exits, for instance because its port is taken, ends the wait at once instead
    // of after 30 seconds.
    while (m_process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(m_port));
        // A connection alone is not enough: the server counts as started when it has sent its
        // first bytes.
        if (probe.waitForConnected() && probe.waitForReadyRead()) {
            return true;
        }
        // Serves as the pause between probes, and also lets QProcess notice an exit without an
        // event loop.
        m_process.waitForFinished(kPauseMs);
    }
    return false;
}

} // namespace vendora

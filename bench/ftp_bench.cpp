/*
 * Moves one file of 100,000,000 bytes to or from a local vsftpd, in the clear and over TLS, and
 * compares the app's FTP client with the curl program. A comparison builds one Race when it is
 * prepared, and its measured, baseline and reset functions share that Race through a shared
 * pointer. Both clients write to the same destination, which the reset removes. The app's turn
 * also checks the byte count and the growth of peak memory, and ends the bench if either is out of
 * bounds.
 */
#include "backoffice/ftp/ftp_connection.h"
#include "bench/support/comparison.h"
#include "platform/files/files.h"
#include "platform/literals.h"
#include "support/stock_ftp_server.h"

#include <QFile>

#include <memory>

namespace vendora {
namespace {

constexpr qint64 kFileSize = 100'000'000;
/// What a transfer may add to the process, whatever the file's size: the TLS library, and copies of
/// what the kernel had waiting.
constexpr qint64 kMemoryAllowance = 40'000'000;

// Relative to the server's root, so that each serves as a path over FTP and, through localPath(),
// as a file on this machine.
const QString kPublished = u"files/published"_s;
const QString kCopy = u"files/copy"_s;

enum class Direction { Download, Upload };

// The text between the label and "kB" is the number, so "VmHWM: 2048 kB" gives 2048 * 1024 =
// 2,097,152 bytes. An unreadable status gives 0.
qint64 peakMemory()
{
    constexpr qint64 kKilobyte = 1024;
    const QString status = QString::fromLatin1(readFile(u"/proc/self/status"_s).value_or(""));
    return status.section(u"VmHWM:"_s, 1).section(u"kB"_s, 0, 0).toLongLong() * kKilobyte;
}

/// Lowers the recorded peak to what is in use now.
void resetPeakMemory()
{
    QFile control(u"/proc/self/clear_refs"_s);
    // Unbuffered, so that a refusal by the kernel shows in the result of write() itself.
    if (!control.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || control.write("5") != 1) {
        qFatal("The peak of memory cannot be measured");
    }
}

/// One large file on vsftpd, and the two clients that move it.
class Race {
public:
    Race(Direction direction, FtpProtection protection)
        : m_direction(direction),
          m_ftp{{.host = u"localhost"_s,
                 .port = m_server.port(),
                 .password = u"guest"_s,
                 .protection = protection,
                 .trustedRoots = m_server.trustedRoots()}}
    {
        // Needed for both directions: a download fetches this file over FTP, and an upload reads
        // it straight from the server's folder.
        writeFile(source(), QByteArray(kFileSize, 'x'));
    }

    void runApp() const
    {
        // Without this, a higher peak from earlier work would hide what the transfer adds.
        resetPeakMemory();
        const qint64 before = peakMemory();
        const TransferResult result = m_direction == Direction::Upload
                                          ? m_ftp.upload(source(), kCopy)
                                          : m_ftp.download(kPublished, target());
        if (result.bytes != kFileSize) {
            qFatal("The transfer failed: %s", qPrintable(result.error));
        }
        if (const qint64 growth = peakMemory() - before; growth > kMemoryAllowance) {
            qFatal("The transfer took %lld bytes of memory", growth);
        }
    }

    void runCurl() const
    {
        QStringList arguments{"--silent", "--show-error", "--disable-epsv", "--noproxy", "*"};
        // With TLS 1.2 as the highest version, the cipher list decides the suite; --ssl-reqd makes
        // curl fail rather than go on unencrypted.
        if (m_ftp.server.protection != FtpProtection::None) {
            arguments += {"--ssl-reqd", "--cacert",  m_server.trustedRoots(), "--tls-max",
                          "1.2",        "--ciphers", "ECDHE-RSA-AES128-SHA"};
        }
        const QString root = u"ftp://localhost:%1/"_s.arg(m_server.port());
        arguments += m_direction == Direction::Upload
                         ? QStringList{"--upload-file", source(), root + kCopy}
                         : QStringList{"--output", target(), root + kPublished};
        if (QProcess::execute(u"curl"_s, arguments) != 0) {
            qFatal("curl failed");
        }
    }

    void removeCopy() const { QFile::remove(target()); }

private:
    QString source() const { return m_server.localPath(kPublished); }
    QString target() const { return m_server.localPath(kCopy); }

    Direction m_direction;
    // Must stay declared before m_ftp, whose initialiser asks the running server for its port and
    // roots.
    StockFtpServer m_server{FtpProgram::Vsftpd};
    FtpConnection m_ftp;
};

bool compareWithCurl(const std::string& name, Direction direction, FtpProtection protection)
{
    // The Race is made inside the prepare function because compareWithCurl() itself runs while
    // globals are initialised, before main().
    return compare({.name = name + " / curl", .limit = 1.2, .prepare = [=] {
                        const auto race = std::make_shared<Race>(direction, protection);
                        return Contest{.measured = [race] { race->runApp(); },
                                       .baseline = [race] { race->runCurl(); },
                                       .reset = [race] { race->removeCopy(); }};
                    }});
}

const bool registered =
    compareWithCurl("FTP download, 100 MB", Direction::Download, FtpProtection::None) &&
    compareWithCurl("FTP upload, 100 MB", Direction::Upload, FtpProtection::None) &&
    compareWithCurl("FTP download, 100 MB, TLS", Direction::Download,
                    FtpProtection::ControlAndData) &&
    compareWithCurl("FTP upload, 100 MB, TLS", Direction::Upload, FtpProtection::ControlAndData);

} // namespace
} // namespace vendora

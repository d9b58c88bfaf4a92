/*
 * Runs uploads, appends and downloads through FtpConnection against vsftpd and pyftpdlib, and
 * compares the bytes with the files on the server's own disk. One parameterized test crosses both
 * programs with three levels of protection, the other takes the program alone and has it refuse
 * renames. Each test starts its own server and takes the port from it, and the encrypted runs its
 * trusted roots as well, so the server has to exist before the connection is described.
 */
#include "backoffice/ftp/ftp_connection.h"
#include "platform/files/files.h"
#include "platform/literals.h"
#include "support/stock_ftp_server.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <gmock/gmock.h>

namespace vendora {
namespace {

using Pairing = std::tuple<FtpProgram, FtpProtection>;

// The fixed seed gives the same bytes for the same size in every run, so a failure can be
// repeated. Each 32-bit number is cut to its low byte, so line ends and zeros turn up too, which a
// transfer in text mode would alter.
QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(1);
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

class FtpInteropTest : public testing::TestWithParam<Pairing> {};

TEST_P(FtpInteropTest, FilesTravelUnchangedBothWays)
{
    const auto [program, protection] = GetParam();
    const StockFtpServer server(program);
    const FtpConnection ftp{{.host = "localhost",
                             .port = server.port(),
                             .password = "guest",
                             .protection = protection,
                             .trustedRoots = server.trustedRoots(),
                             .timeout = 20s}};
    const QTemporaryDir folder;
    const QString sent = folder.filePath("sent");
    const QString received = folder.filePath("received");
    QElapsedTimer elapsed;
    elapsed.start();

    // Zero covers the empty file. 3'000'001 takes many reads and writes and is odd, so it never
    // fills a whole number of even-sized buffers.
    for (const qsizetype size : {0, 10, 3'000'001}) {
        SCOPED_TRACE(size);
        const QByteArray content = noise(size);
        // The blank and the non-ASCII sign put the encoding of paths to the test. The size in the
        // name gives each round a remote file of its own.
        const QString remote = u"files/pedido nº %1.dll"_s.arg(size);
        writeFile(sent, content);

        const TransferResult upload = ftp.upload(sent, remote);
        ASSERT_TRUE(upload) << upload.error.toStdString();
        EXPECT_EQ(upload.bytes, size);
        // Compared inside EXPECT_TRUE, so a mismatch does not print megabytes of noise.
        EXPECT_TRUE(readFile(server.localPath(remote)) == content);

        EXPECT_TRUE(ftp.append(sent, remote));
        const TransferResult download = ftp.download(remote, received);
        ASSERT_TRUE(download) << download.error.toStdString();
        EXPECT_TRUE(readFile(received) == content + content);
    }

    // The local file still holds the 6'000'002 bytes of the last round, so a refused download must
    // empty it rather than leave old content behind.
    EXPECT_TRUE(ftp.download("files/missing", received).error.startsWith("550 "));
    EXPECT_EQ(readFile(received), "");
    EXPECT_TRUE(ftp.upload(sent, "missing/file").error.startsWith("55"));
    EXPECT_LT(elapsed.elapsed(), ftp.server.timeout.count()) << "a wait sat out its time-out";
}

class FtpWithoutRenameTest : public testing::TestWithParam<FtpProgram> {};

TEST_P(FtpWithoutRenameTest, FilesArriveUnderTheirFinalNamesThenAndAfterARestart)
{
    const StockFtpServer server(GetParam(), StockFtpServer::Renames::Refused);
    const QTemporaryDir folder;
    FtpConnection ftp{{.host = "localhost", .port = server.port(), .password = "guest"}};
    ftp.memoryFile = folder.filePath("memory.json");
    const QString sent = folder.filePath("sent");
    const QString partial = server.localPath("files/.pedido.dll.part");

    writeFile(sent, "the first order");
    const TransferResult first = ftp.upload(sent, "files/pedido.dll");
    ASSERT_TRUE(first) << first.error.toStdString();
    EXPECT_EQ(readFile(server.localPath("files/pedido.dll")), "the first order");
    // Where the server lets nothing be deleted either, it keeps the partial file out of sight.
    QFile::remove(partial);

    const FtpConnection restarted = ftp;
    writeFile(sent, "the second order");
    EXPECT_TRUE(restarted.upload(sent, "files/pedido.dll"));
    EXPECT_EQ(readFile(server.localPath("files/pedido.dll")), "the second order");
    // The partial file was deleted after the first upload, so finding it here would show that the
    // restarted connection had tried the partial name again.
    EXPECT_FALSE(QFile::exists(partial));
}

INSTANTIATE_TEST_SUITE_P(StockServers, FtpWithoutRenameTest,
                         testing::Values(FtpProgram::Vsftpd, FtpProgram::Pyftpdlib),
                         [](const testing::TestParamInfo<FtpProgram>& info) {
                             return info.param == FtpProgram::Vsftpd ? "Vsftpd" : "Pyftpdlib";
                         });

// The enum values serve as indexes, so both arrays must keep the order of the enumerators. A value
// beyond an array makes at() throw.
std::string nameOf(const testing::TestParamInfo<Pairing>& info)
{
    const std::array programs{"Vsftpd", "Pyftpdlib"};
    const std::array protections{"Plain", "ProtC", "ProtP"};
    return std::string(programs.at(static_cast<size_t>(std::get<FtpProgram>(info.param)))) +
           protections.at(static_cast<size_t>(std::get<FtpProtection>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(
    StockServers, FtpInteropTest,
    testing::Combine(testing::Values(FtpProgram::Vsftpd, FtpProgram::Pyftpdlib),
                     testing::Values(FtpProtection::None, FtpProtection::Control,
                                     FtpProtection::ControlAndData)),
    nameOf);

} // namespace
} // namespace vendora

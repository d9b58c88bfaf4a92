/*
 * Plays an FTP server on a local folder, with chosen steps answered wrongly, slowly or not at all.
 * A `Session` per control connection reads one command at a time, and most replies pass through
 * `say`, which lets a matching quirk replace the usual text. A false from any step travels back to
 * `run` and ends the session. What sessions share with the test, such as the commands and counts,
 * is guarded by the server's mutex.
 */
#include "support/scripted_ftp_server.h"

#include "core/settings/settings.h"
#include "support/test_certificate.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <thread>

namespace vendora {

/// One control connection. Its steps give false when the session is over.
class ScriptedFtpServer::Session {
public:
    Session(ScriptedFtpServer& server, Peer& control) : m_server(server), m_control(control)
    {
        const std::scoped_lock lock(server.m_mutex);
        const int number = server.m_sessions++;
        // Sessions are numbered from 0, so a quirk for session 1 strikes the second connection;
        // one without a number strikes all. The session keeps its own copy and can search it
        // without the lock.
        std::ranges::copy_if(
            server.m_quirks, std::back_inserter(m_quirks),
            [&](const FtpQuirk& quirk) { return quirk.session.value_or(number) == number; });
    }

    void run()
    {
        bool goesOn = say(FtpStep::Greeting, "220 Ready");
        while (goesOn) {
            const QString line = QString::fromUtf8(m_control.receiveLine()).trimmed();
            if (line.isEmpty()) {
                return;
            }
            record(line);
            // The argument is everything after the first blank, so "STOR docs/a b.txt" gives
            // "stor" and "docs/a b.txt", with the blank in the name intact.
            goesOn = answer(line.section(u' ', 0, 0).toLower(), line.section(u' ', 1));
        }
    }

private:
    void record(const QString& line)
    {
        const std::scoped_lock lock(m_server.m_mutex);
        m_server.m_commands.append(line);
    }

    bool answer(const QString& word, const QString& argument)
    {
        if (const TestCertificate* certificate = m_server.m_certificate; word == u"auth") {
            // The reply goes out in plain text before the handshake starts. A quirk that makes
            // `say` fail skips the handshake. Without a certificate the refusal leaves the session
            // open, and the client may go on unencrypted.
            return certificate != nullptr
                       ? say(FtpStep::AuthTls, "234 Go ahead") &&
                             m_control.startTls(certificate->file(), certificate->keyFile())
                       : say(FtpStep::AuthTls, "502 No TLS here");
        }
        if (word == u"user") {
            return say(FtpStep::User, "331 Password, please");
        }
        if (word == u"pass") {
            return say(FtpStep::Pass, "230 Logged in");
        }
        if (word == u"opts") {
            return say(FtpStep::Opts, "200 Always");
        }
        if (word == u"type") {
            return say(FtpStep::Type, "200 Image");
        }
        if (word == u"pasv") {
            const int port = m_passive.port();
            const QByteArray address = passiveAddress();
            if (address != "127.0.0.1" && address != "0.0.0.0") {
                // Listens on the same port number at the advertised address, to notice a client
                // that connects there. It must exist before the reply goes out, since the client
                // may connect as soon as it has read it.
                m_decoy.emplace(address.constData(), port);
            }
            // The port is sent as two bytes: 50001 becomes 195,81, as 195 * 256 + 81 = 50001.
            return say(FtpStep::Pasv, "227 Passive (" + QByteArray(address).replace('.', ',') +
                                          ',' + QByteArray::number(port / 256) + ',' +
                                          QByteArray::number(port % 256) + ')');
        }
        if (word == u"retr" || word == u"stor" || word == u"appe") {
            return transfer(word, m_server.m_folder + u'/' + argument);
        }
        if (word == u"nlst") {
            return list(m_server.m_folder + u'/' + argument);
        }
        if (word == u"size") {
            // Remembered so that a quirk limited to a file can match this query too.
            m_path = m_server.m_folder + u'/' + argument;
            const QFileInfo file(m_path);
            return say(FtpStep::Size, file.isFile() ? "213 " + QByteArray::number(file.size())
                                                    : QByteArray("550 No such file"));
        }
        if (word == u"dele") {
            return m_control.send(QFile::remove(m_server.m_folder + u'/' + argument)
                                      ? "250 Deleted\r\n"
                                      : "550 No such file\r\n");
        }
        if (word == u"rnfr") {
            // Leaves `m_path` alone, so a quirk on a rename step that names a file is compared
            // with the path of the last transfer or size query.
            m_renamed = m_server.m_folder + u'/' + argument;
            return say(FtpStep::RenameFrom, QFile::exists(m_renamed) ? "350 Ready for the new name"
                                                                     : "550 No such file");
        }
        if (word == u"rnto") {
            // Replaces an existing file at once, as a stock server's rename does.
            const bool renamed =
                std::rename(QFile::encodeName(std::exchange(m_renamed, {})).constData(),
                            QFile::encodeName(m_server.m_folder + u'/' + argument).constData()) ==
                0;
            // The old name is used up by each attempt. Without a new "rnfr" it is empty, the
            // rename fails and the answer is 553.
            return say(FtpStep::RenameTo, renamed ? "250 Renamed" : "553 Not renamed");
        }
        if (word == u"quit") {
            // The outcome does not matter, as the session ends either way.
            say(FtpStep::Quit, "221 Goodbye");
            return false;
        }
        return m_control.send("200 Fine\r\n");
    }

    bool transfer(const QString& word, const QString& path)
    {
        const bool isDownload = word == u"retr";
        m_path = path;
        QFile file(path);
        // A file is only created once the transfer has been agreed to.
        if (isDownload ? !file.open(QIODevice::ReadOnly) : !QFileInfo(path).dir().exists()) {
            return say(FtpStep::Transfer, "550 No such file");
        }
        // A server that refuses the transfer takes no data.
        if (const auto quirk = findQuirk(FtpStep::Transfer);
            quirk != m_quirks.end() && quirk->kind == FtpQuirk::Kind::Reply &&
            (quirk->bytes.startsWith('4') || quirk->bytes.startsWith('5'))) {
            // Sends the quirk's refusal and waits for no data connection. The session goes on if
            // the reply could be sent.
            return say(FtpStep::Transfer, {});
        }
        // Other quirks take effect here: a reply such as "125 Starting" replaces the usual one and
        // the transfer proceeds, while the other kinds end the session.
        if (!say(FtpStep::Transfer, "150 Opening")) {
            return false;
        }
        if (!isDownload) {
            // WriteOnly empties an existing file and Append adds to it. Unbuffered puts each piece
            // on disk as it arrives, so a broken upload leaves exactly what was written so far.
            file.open((word == u"appe" ? QIODevice::Append : QIODevice::WriteOnly) |
                      QIODevice::Unbuffered);
        }
        return (isDownload ? sendFile(file) : receiveFile(file)) &&
               say(FtpStep::Completion, "226 Complete");
    }

    /// Names the file, when there is one, as its only line.
    bool list(const QString& path)
    {
        if (!QFileInfo(path).isFile()) {
            return m_control.send("550 No such file\r\n");
        }
        const std::optional<int> descriptor =
            m_control.send("150 Listing\r\n") ? acceptData() : std::nullopt;
        if (!descriptor) {
            return false;
        }
        // The data peer is a temporary, gone before the closing reply is sent.
        Peer(*descriptor, m_control.stopping()).send(QFileInfo(path).fileName().toUtf8() + "\r\n");
        return m_control.send("226 Listed\r\n");
    }

    QByteArray passiveAddress() const
    {
        const std::scoped_lock lock(m_server.m_mutex);
        return m_server.m_passiveAddress;
    }

    /// The data connection, unless the client went to the advertised address instead.
    std::optional<int> acceptData()
    {
        // Watches both listeners in turn, every 10 ms, until the client picks one. Without a decoy
        // it goes straight to accept().
        while (m_decoy && !m_passive.hasWaiting()) {
            if (m_decoy->hasWaiting() || m_control.stopping()) {
                const std::scoped_lock lock(m_server.m_mutex);
                // Being stopped ends the wait as well, but is not counted as a misdirected
                // connection.
                m_server.m_misdirected += m_decoy->hasWaiting() ? 1 : 0;
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return m_passive.accept();
    }

    bool sendFile(QFile& file)
    {
        const std::optional<int> descriptor = acceptData();
        if (!descriptor) {
            return false;
        }
        Peer data(*descriptor, m_control.stopping());
        // Sends half, then gives a quirk its chance: of 1001 bytes, 500 go now and 501 after it.
        data.send(file.read(file.size() / 2));
        // Tested before `say`, which would end the session for this kind. Returning true instead
        // makes `transfer` report "226 Complete" for a file of which only half was sent.
        if (quirkAt(FtpStep::Data) == FtpQuirk::Kind::Stop) {
            return true;
        }
        if (!say(FtpStep::Data, {}, &data)) {
            return false;
        }
        data.send(file.readAll());
        return true;
    }

    bool receiveFile(QFile& file)
    {
        const std::optional<int> descriptor = acceptData();
        if (!descriptor) {
            return false;
        }
        Peer data(*descriptor, m_control.stopping());
        const QByteArray start = data.receive();
        // Writes half of the first piece before the quirk, so that an upload which breaks off here
        // leaves a partial file.
        file.write(start.first(start.size() / 2));
        if (!say(FtpStep::Data, {}, &data)) {
            return false;
        }
        file.write(start.sliced(start.size() / 2));
        // Ends when nothing more is received, as write() then gives 0, or when writing fails.
        while (file.write(data.receive()) > 0) {
        }
        return true;
    }

    std::vector<FtpQuirk>::const_iterator findQuirk(FtpStep step) const
    {
        // The first match wins, so the order given to `setQuirks` counts. A quirk without a file
        // fits any path; otherwise the end of the path decides, so "a.txt" also fits
        // "docs/data.txt".
        return std::ranges::find_if(m_quirks, [&](const FtpQuirk& candidate) {
            return candidate.step == step &&
                   (candidate.file.isEmpty() || m_path.endsWith(candidate.file));
        });
    }

    std::optional<FtpQuirk::Kind> quirkAt(FtpStep step) const
    {
        const auto quirk = findQuirk(step);
        return quirk == m_quirks.end() ? std::nullopt : std::optional(quirk->kind);
    }

    /// Sends the `usual` reply, if there is one, unless a quirk takes its place. A quirk speaks on
    /// `peer`, by default the control connection.
    bool say(FtpStep step, const QByteArray& usual, Peer* peer = nullptr)
    {
        Peer& speaker = peer != nullptr ? *peer : m_control;
        const auto quirk = findQuirk(step);
        if (quirk == m_quirks.end()) {
            // With no usual text and no quirk nothing is sent and the step succeeds, which is how
            // the data steps pass unnoticed.
            return usual.isEmpty() || m_control.send(usual + "\r\n");
        }
        switch (quirk->kind) {
        case FtpQuirk::Kind::Reply:
            // The only kind that lets the session go on. The bytes are sent as they are, so a
            // reply line must bring its own line end.
            return speaker.send(quirk->bytes);
        case FtpQuirk::Kind::Endless:
            // Repeats until sending fails.
            while (speaker.send(quirk->bytes)) {
            }
            break;
        case FtpQuirk::Kind::Trickle:
            for (const char byte : quirk->bytes) {
                if (!speaker.send(QByteArray(1, byte)) || speaker.stopping()) {
                    break;
                }
                std::this_thread::sleep_for(quirk->pause);
            }
            break;
        case FtpQuirk::Kind::Silence:
            speaker.staySilent();
            break;
        case FtpQuirk::Kind::Cut:
        case FtpQuirk::Kind::Stop:
            break;
        }
        return false;
    }

    ScriptedFtpServer& m_server;
    Peer& m_control;
    std::vector<FtpQuirk> m_quirks;
    QString m_path;    ///< of the transfer under way
    QString m_renamed; ///< what "rnfr" named
    Listener m_passive;
    std::optional<Listener> m_decoy; ///< at the advertised address, when it is another
};

// Keeps only a pointer to the certificate, which must outlive the server; null means that TLS is
// refused.
ScriptedFtpServer::ScriptedFtpServer(QString folder, const TestCertificate* certificate)
    : m_folder(std::move(folder)),
      m_certificate(certificate),
      m_server([this](Peer& control) { Session(*this, control).run(); })
{
}

void ScriptedFtpServer::configure(Settings& settings) const
{
    settings.FtpHost = QStringLiteral("localhost");
    settings.FtpPort = port();
    // Turns TLS off even when there is a certificate, so a test of TLS must switch it on after
    // this call.
    settings.FtpSSL = false;
}

void ScriptedFtpServer::setQuirks(std::vector<FtpQuirk> quirks)
{
    const std::scoped_lock lock(m_mutex);
    // Counts for sessions that begin later; those under way keep their copies.
    m_quirks = std::move(quirks);
}

void ScriptedFtpServer::advertisePassiveAddress(const QByteArray& address)
{
    const std::scoped_lock lock(m_mutex);
    // Read anew at each "pasv", so unlike the quirks it also reaches sessions under way.
    m_passiveAddress = address;
}

int ScriptedFtpServer::misdirectedConnections() const
{
    const std::scoped_lock lock(m_mutex);
    return m_misdirected;
}

QStringList ScriptedFtpServer::commands() const
{
    const std::scoped_lock lock(m_mutex);
    // Returns a copy made under the lock, as sessions may still be adding to the list.
    return m_commands;
}

int ScriptedFtpServer::sessions() const
{
    const std::scoped_lock lock(m_mutex);
    return m_sessions;
}

} // namespace vendora

#pragma once

#include "support/loopback_server.h"

#include <QStringList>

#include <array>
#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

namespace vendora {

struct Settings;
class TestCertificate;

/// The moments at which an FTP server speaks, named by what it answers.
enum class FtpStep {
    Greeting,
    AuthTls,
    User,
    Pass,
    Opts,
    Type,
    Size, ///< "size"
    Pasv,
    Transfer,   ///< "stor", "appe" or "retr"
    Data,       ///< halfway through a download, or through the first bytes of an upload; its quirk
                ///< speaks on the data connection
    Completion, ///< an upload has been stored whole by now
    RenameFrom, ///< "rnfr"
    RenameTo,   ///< "rnto": the file has its new name by now
    Quit,
};

/// The steps of a plain session that the transfer needs in order to succeed.
inline constexpr std::array kEssentialFtpSteps{
    FtpStep::Greeting, FtpStep::User,     FtpStep::Pass, FtpStep::Opts,      FtpStep::Type,
    FtpStep::Pasv,     FtpStep::Transfer, FtpStep::Data, FtpStep::Completion};

/// The steps of a plain session that an upload also needs, after those above.
inline constexpr std::array kRenameFtpSteps{FtpStep::RenameFrom, FtpStep::RenameTo};

/// What the server does at one step in place of the usual.
struct FtpQuirk {
    enum class Kind {
        Cut,     ///< drops the connections
        Silence, ///< says nothing more
        Reply,   ///< sends `bytes` and goes on
        Endless, ///< sends `bytes` over and over
        Trickle, ///< sends `bytes` one at a time, `pause` apart, and then cuts
        Stop,    ///< at `Data`: ends the data there, and goes on as if the file were whole
    };

    FtpStep step = FtpStep::Greeting;
    Kind kind = Kind::Cut;
    QByteArray bytes;
    std::optional<int> session; ///< counted from 0 since the server started; by default every one
    QString file;               ///< when set, only for transfers of a path that ends so
    std::chrono::milliseconds pause{0};
};

/// An FTP server that serves a folder to any login, and misbehaves on demand.
class ScriptedFtpServer {
public:
    /// With a `certificate`, which must outlive it, it offers TLS on the control connection.
    explicit ScriptedFtpServer(QString folder, const TestCertificate* certificate = nullptr);

    int port() const { return m_server.port(); }
    /// Points the app at this server, without TLS.
    void configure(Settings& settings) const;

    /// Replaces the quirks of the sessions to come.
    void setQuirks(std::vector<FtpQuirk> quirks);

    /// Names `address`, a dotted loopback address other than 127.0.0.1, in its passive replies,
    /// and listens there too on the port that they name, to catch a client that goes there.
    void advertisePassiveAddress(const QByteArray& address);
    /// How many data connections came to the advertised address instead of to the server's.
    int misdirectedConnections() const;

    /// Every command line received so far.
    QStringList commands() const;
    int sessions() const;

private:
    class Session;

    QString m_folder;
    const TestCertificate* m_certificate;
    mutable std::mutex m_mutex;
    std::vector<FtpQuirk> m_quirks;
    QStringList m_commands;
    int m_sessions = 0;
    QByteArray m_passiveAddress = "127.0.0.1";
    int m_misdirected = 0;
    LoopbackServer m_server;
};

} // namespace vendora

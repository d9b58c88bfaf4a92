#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace vendora {

/// What explicit TLS covers.
enum class FtpProtection { None, Control, ControlAndData };

/// Where and how FTP sessions are held.
struct FtpServer {
    static constexpr int kDefaultPort = 21;

    QString host;
    int port = kDefaultPort;
    QString user = QStringLiteral("anonymous");
    QString password;
    FtpProtection protection = FtpProtection::None;
    QString trustedRoots; ///< a PEM file; "" for the system's roots
    /// The longest wait of each connect, send and receive.
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    /// Takes the lines of the diagnostic log.
    std::function<void(const QString&)> log = [](const QString&) {};
};

} // namespace vendora

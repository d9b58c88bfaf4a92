/*
 * Has the `openssl` tool write a key and a self-signed certificate, valid for two days, into the
 * temporary folder.
 */
#include "support/test_certificate.h"

#include <QProcess>

namespace vendora {

TestCertificate::TestCertificate(const QString& hostName)
{
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                   "/CN=" + hostName, "-addext", "subjectAltName=DNS:" + hostName, "-keyout",
                   keyFile(), "-out", file()});
    // Also catches a tool that could not be started. `-nodes` leaves the key without a passphrase.
    if (!openssl.waitForFinished() || openssl.exitCode() != 0) {
        qFatal("openssl made no certificate: %s", openssl.readAllStandardError().constData());
    }
}

} // namespace vendora

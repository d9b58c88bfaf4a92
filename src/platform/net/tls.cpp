/*
 * Builds on a copy of the application's default TLS configuration, so the default itself stays
 * unchanged.
 */
#include "platform/net/tls.h"

#include <QFile>
#include <QSslCertificate>

namespace vendora {

QSslConfiguration verifyingTls(const QString& trustedRoots)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!trustedRoots.isEmpty()) {
        QFile file(trustedRoots);
        // Even an empty list replaces the default roots, so nothing falls back to them.
        tls.setCaCertificates(file.open(QIODevice::ReadOnly) ? QSslCertificate::fromDevice(&file)
                                                             : QList<QSslCertificate>());
    }
    return tls;
}

} // namespace vendora

#pragma once

#include <QTemporaryDir>

namespace vendora {

/// A fresh self-signed certificate for one host name; its file also serves as `trustedRoots`.
class TestCertificate {
public:
    explicit TestCertificate(const QString& hostName = QStringLiteral("localhost"));

    QString file() const { return m_folder.filePath(QStringLiteral("certificate.pem")); }
    QString keyFile() const { return m_folder.filePath(QStringLiteral("key.pem")); }

private:
    QTemporaryDir m_folder;
};

} // namespace vendora

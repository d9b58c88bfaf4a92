#pragma once

#include <QSslConfiguration>

namespace vendora {

/// A TLS client that verifies its peer against the certificates in the PEM file `trustedRoots`, or
/// against the system's when that is "". A file that cannot be read trusts nobody.
QSslConfiguration verifyingTls(const QString& trustedRoots);

} // namespace vendora

#pragma once

#include <QString>

namespace vendora {

/// How a transfer ended.
struct TransferResult {
    bool ok = false;
    qint64 bytes = 0; ///< sent or received, on success
    QString error;    ///< the server's reply, or the message of the socket, TLS or the local file
    /// A failed upload whose data had begun to leave: the server may hold the file all the same.
    bool mayHaveArrived = false;

    explicit operator bool() const { return ok; }
};

} // namespace vendora

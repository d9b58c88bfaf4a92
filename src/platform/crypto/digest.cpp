/*
 * Computes SHA-256: text through Qt, bytes and devices through OpenSSL contexts. For the latter,
 * started() hands out a ready context, updates feed it, and finished() takes the result, after
 * which the context is used up. An empty array stands for a failure.
 */
#include "platform/crypto/digest.h"

#include <QCryptographicHash>
#include <QIODevice>

#include <openssl/evp.h>

#include <memory>

namespace vendora {
namespace {

/// What is read at a time. OpenSSL's digest uses the processor's own instructions where it has
/// them, several times faster than a portable one, which counts for a large upload.
constexpr qint64 kChunk = qint64{1} << 20;

using Digest = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

Digest started()
{
    Digest digest(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // A failed start also gives null, so callers have one thing to test.
    if (digest && EVP_DigestInit_ex(digest.get(), EVP_sha256(), nullptr) != 1) {
        digest.reset();
    }
    return digest;
}

QByteArray finished(EVP_MD_CTX* digest)
{
    // The buffer fits the longest digest OpenSSL knows and is then cut to the 32 bytes written.
    QByteArray result(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned size = 0;
    if (EVP_DigestFinal_ex(digest, reinterpret_cast<unsigned char*>(result.data()), &size) != 1) {
        return {};
    }
    result.truncate(static_cast<qsizetype>(size));
    return result;
}

} // namespace

QString sha256Hex(const QString& text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QByteArray sha256(QByteArrayView bytes)
{
    const Digest digest = started();
    if (!digest || EVP_DigestUpdate(digest.get(), bytes.data(), bytes.size()) != 1) {
        return {};
    }
    return finished(digest.get());
}

QByteArray sha256(QIODevice& device)
{
    const Digest digest = started();
    if (!digest) {
        return {};
    }
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (;;) {
        // A file of 2.5 MiB takes three reads with data and a fourth that gives 0 and ends the
        // loop.
        const qint64 read = device.read(chunk.data(), kChunk);
        if (read < 0) {
            return {};
        }
        if (read == 0) {
            break;
        }
        if (EVP_DigestUpdate(digest.get(), chunk.constData(), static_cast<size_t>(read)) != 1) {
            return {};
        }
    }
    return finished(digest.get());
}

} // namespace vendora

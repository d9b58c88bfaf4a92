/*
 * Reads the salted header, derives key and IV from passphrase and salt, and streams the rest
 * through AES-256-CBC into a save file for the same path. The source's read position carries the
 * parse: first the 8 magic bytes, then the 8 of the salt, then the ciphertext. The file is
 * replaced only by the commit at the very end.
 */
#include "platform/crypto/cipher.h"

#include "platform/files/files.h"
#include "platform/net/tcp_socket.h"

#include <QFile>
#include <QSaveFile>

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

namespace vendora {
namespace {

// The format and the defaults of `openssl enc -aes-256-cbc -pbkdf2`.
constexpr char kMagic[] = "Salted__";
constexpr int kMagicSize = 8;
constexpr int kSaltSize = 8;
constexpr int kIterations = 10'000;
constexpr int kKeySize = 32;
constexpr int kBlockSize = 16;

constexpr int kChunkSize = 256 * 1024;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

bool startDecryption(EVP_CIPHER_CTX* cipher, const QByteArray& passphrase, const QByteArray& salt)
{
    // One derivation yields 48 bytes: the first 32 are the key, the last 16 the IV.
    std::array<unsigned char, kKeySize + kBlockSize> keyAndIv{};
    return PKCS5_PBKDF2_HMAC(passphrase.constData(), static_cast<int>(passphrase.size()),
                             bytesOf(salt), kSaltSize, kIterations, EVP_sha256(), keyAndIv.size(),
                             keyAndIv.data()) == 1 &&
           EVP_DecryptInit_ex(cipher, EVP_aes_256_cbc(), nullptr, keyAndIv.data(),
                              keyAndIv.data() + kKeySize) == 1;
}

bool decryptRest(EVP_CIPHER_CTX* cipher, QIODevice& source, QIODevice& target)
{
    // An update may also give out a block held back from the one before, so the buffer has one
    // block more than a chunk.
    QByteArray plain(kChunkSize + kBlockSize, Qt::Uninitialized);
    auto* const out = reinterpret_cast<unsigned char*>(plain.data());
    int size = 0;
    while (!source.atEnd()) {
        // A large archive takes seconds, which the app's end does not wait for.
        if (TcpSocket::isAborted()) {
            return false;
        }
        const QByteArray chunk = source.read(kChunkSize);
        const int chunkSize = static_cast<int>(chunk.size());
        // An empty read before the end is a read error.
        if (chunkSize == 0 ||
            EVP_DecryptUpdate(cipher, out, &size, bytesOf(chunk), chunkSize) != 1 ||
            target.write(plain.constData(), size) != size) {
            return false;
        }
    }
    // The last block comes out only here, once its padding has been checked; a wrong passphrase or
    // a cut file mostly fails at this point.
    return EVP_DecryptFinal_ex(cipher, out, &size) == 1 &&
           target.write(plain.constData(), size) == size;
}

} // namespace

bool decryptInPlace(const QString& path, const QString& passphrase)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly) || source.read(kMagicSize) != kMagic) {
        return false;
    }
    const QByteArray salt = source.read(kSaltSize);
    const Cipher cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // It writes to a temporary file, so the source stays readable meanwhile, and what is not
    // committed is dropped.
    QSaveFile target(path);
    const bool decrypted = salt.size() == kSaltSize && cipher &&
                           startDecryption(cipher.get(), passphrase.toUtf8(), salt) &&
                           target.open(QIODevice::WriteOnly) &&
                           decryptRest(cipher.get(), source, target);
    // Left in this thread's queue, a failure would be taken for one of the next TLS connection.
    ERR_clear_error();
    return decrypted && commitWhole(target);
}

} // namespace vendora

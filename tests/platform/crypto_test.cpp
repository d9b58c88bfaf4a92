/*
 * Checks in-place decryption against files made by the `openssl` command, which must be installed
 * where the tests run, and the SHA-256 helpers against Qt's own hash. Each cipher test writes
 * encrypted bytes to one temporary file, decrypts it there and reads it back. A failed attempt has
 * to leave both the bytes and the folder as they were.
 */
#include "platform/crypto/cipher.h"
#include "platform/crypto/digest.h"
#include "platform/files/files.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace vendora {
namespace {

const QString kPassphrase = "contraseña-16-ca";

class CipherTest : public testing::Test {
protected:
    /// What the stock tool makes of `plain`. The salt is fixed, since one wrong key in 256 happens
    /// to give valid padding; the tool then leaves the header to its caller.
    static QByteArray encrypted(const QByteArray& plain, bool fixedSalt = false)
    {
        const QByteArray salt = "saltsalt";
        QStringList arguments{"enc", "-aes-256-cbc", "-pbkdf2", "-pass", "pass:" + kPassphrase};
        if (fixedSalt) {
            arguments << "-S" << salt.toHex();
        }
        QProcess openssl;
        openssl.start("openssl", arguments);
        openssl.write(plain);
        // Signals the end of input; without it the tool would keep waiting for more and not
        // finish.
        openssl.closeWriteChannel();
        EXPECT_TRUE(openssl.waitForFinished());
        return (fixedSalt ? "Salted__" + salt : QByteArray()) + openssl.readAllStandardOutput();
    }

    QTemporaryDir folder;
    // Built from `folder`, which therefore has to be declared before it.
    QString file = folder.filePath("archive.zip");
};

TEST_F(CipherTest, DecryptsWhatTheStockToolEncrypts)
{
    // No bytes, exactly one cipher block, and 1.1 million bytes. The first two end in a block of
    // nothing but padding, which must vanish without trace.
    for (const QByteArray& plain :
         {QByteArray(), QByteArray(16, 'b'), QByteArray("many chunks").repeated(100'000)}) {
        writeFile(file, encrypted(plain));
        EXPECT_TRUE(decryptInPlace(file, kPassphrase));
        EXPECT_TRUE(readFile(file) == plain) << plain.size();
    }
}

TEST_F(CipherTest, AFileThatDoesNotDecryptStaysAsItWas)
{
    // 100 bytes are padded to 112, which with the 16 of the header makes 128. Taking off one byte
    // leaves a broken block, taking off 16 loses the block with the padding, and the first 12 end
    // inside the header.
    const QByteArray sound = encrypted(QByteArray(100, 'x'), true);
    const QList<std::pair<QByteArray, QString>> cases{{sound, "another"},
                                                      {sound.chopped(1), kPassphrase},
                                                      {sound.chopped(16), kPassphrase},
                                                      {sound.first(12), kPassphrase},
                                                      {"PK not encrypted at all", kPassphrase}};
    for (const auto& [bytes, passphrase] : cases) {
        writeFile(file, bytes);
        EXPECT_FALSE(decryptInPlace(file, passphrase)) << bytes.size();
        EXPECT_EQ(readFile(file), bytes);
    }
    EXPECT_FALSE(decryptInPlace(folder.filePath("missing"), kPassphrase));
    // No temporary file may be left behind by the failures.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"archive.zip"});

    // The untouched sample decrypts, so the failures above came from the changes made to it.
    writeFile(file, sound);
    EXPECT_TRUE(decryptInPlace(file, kPassphrase));
}

TEST(DigestTest, HashesTheUtf8FormIntoLowerCaseHex)
{
    EXPECT_EQ(sha256Hex("contraseña"),
              "edf9cf90718610ee7de53c0dcc250739239044de9ba115bb0ca6026c3e4958a5");
}

TEST(DigestTest, BytesAndWhatADeviceHoldsGiveTheSameDigestWhateverTheirSize)
{
    // Empty, the classic three bytes, and more than one read of the device.
    const QByteArray large(3 * 1024 * 1024 + 7, 'x');
    for (const QByteArray& bytes : {QByteArray(), QByteArray("abc"), large}) {
        const QByteArray awaited = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        EXPECT_EQ(sha256(bytes), awaited);
        QBuffer device;
        device.setData(bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        EXPECT_EQ(sha256(device), awaited);
        EXPECT_TRUE(device.atEnd());
    }
    // A device that cannot be read gives an empty result, which differs from the 32-byte digest of
    // no data.
    QBuffer unopened;
    EXPECT_TRUE(sha256(unopened).isEmpty());
}

} // namespace
} // namespace vendora

#include "platform/archive/zip.h"
#include "platform/files/files.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gmock/gmock.h>

namespace vendora {
namespace {

/// Stores each name uncompressed with the content "new"; "name@" is a link to the parent folder.
constexpr auto kZipProgram = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as archive:
    for name in sys.argv[2:]:
        entry, link = zipfile.ZipInfo(name.rstrip("@")), name.endswith("@")
        entry.external_attr = (0o120777 if link else 0o100644) << 16
        archive.writestr(entry, ".." if link else "new")
)";

/// Deflates one entry "big", of varied text in many blocks, which it also writes beside the archive
/// as "plain"; then damages the archive as the second argument says.
constexpr auto kDeflateProgram = R"(
import os, random, struct, sys, zipfile
path, damage = sys.argv[1], sys.argv[2]
pick = random.Random(7).choice
data = bytes(pick(b"abcdefgh \n") for _ in range(300000))
open(os.path.join(os.path.dirname(path), "plain"), "wb").write(data)
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
    archive.writestr("big", data)
raw = bytearray(open(path, "rb").read())
def change(local, central, delta):
    for signature, offset in ((b"PK\x03\x04", local), (b"PK\x01\x02", central)):
        at = raw.find(signature) + offset
        struct.pack_into("<I", raw, at, (struct.unpack_from("<I", raw, at)[0] + delta) % 2**32)
if damage == "checksum": change(14, 16, 1)
if damage == "shorter": change(22, 24, -1)
if damage == "longer": change(22, 24, 1)
if damage == "data": raw[30 + 3 + 2000] ^= 0x55
open(path, "wb").write(raw)
)";

class ZipTest : public testing::Test {
protected:
    ZipTest()
    {
        QDir().mkpath(folder);
        writeFile(folder + "/kept", "old");
    }

    void pack(const QStringList& names) const
    {
        ASSERT_EQ(QProcess::execute("python3", QStringList{"-c", kZipProgram, archive} + names), 0);
    }

    void packDeflated(const QString& damage) const
    {
        ASSERT_EQ(QProcess::execute("python3", {"-c", kDeflateProgram, archive, damage}), 0);
    }

    Extraction extract(EntryFilter accepts = {},
                       qint64 maxBytes = std::numeric_limits<qint64>::max()) const
    {
        std::optional<Extraction> result;
        QObject owner;
        extractZip(
            archive, folder, &owner, [&](const Extraction& done) { result = done; },
            std::move(accepts), maxBytes);
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20'000));
        return result.value_or(Extraction{});
    }

    /// Everything below the scratch folder, which holds the target folder and what is outside it.
    QStringList tree() const
    {
        QStringList paths;
        QDirIterator entries(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            paths.append(entries.next());
        }
        paths.sort();
        return paths;
    }

    void expectRefusedWithoutATrace(qint64 maxBytes = std::numeric_limits<qint64>::max()) const
    {
        const QStringList before = tree();
        EXPECT_FALSE(extract({}, maxBytes).ok());
        EXPECT_EQ(tree(), before);
        EXPECT_EQ(readFile(folder + "/kept"), "old");
    }

    QTemporaryDir root;
    QString archive = root.filePath("archive.zip");
    QString folder = root.filePath("folder");
};

TEST_F(ZipTest, ExtractsAndListsTheFiles)
{
    pack({"./", "kept", "sub/", "sub/deep/jamón.jpg"});

    const Extraction result = extract();

    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.names, (QStringList{"kept", "sub/deep/jamón.jpg"}));
    EXPECT_EQ(readFile(folder + "/kept"), "new");
    EXPECT_EQ(readFile(folder + "/sub/deep/jamón.jpg"), "new");
}

TEST_F(ZipTest, ARefusedFileIsLeftOutHoweverItIsSpelled)
{
    pack({"kept", "./kept", "sub/../kept", "other"});

    EXPECT_EQ(extract([](const QString& name) { return name != "kept"; }).names,
              QStringList{"other"});
    EXPECT_EQ(readFile(folder + "/kept"), "old");
}

TEST_F(ZipTest, AnEntryThatLeadsOutsideFailsTheWholeArchive)
{
    QFile::link(root.path(), folder + "/door");
    for (const QString& name : QStringList{"../out", "sub/../../out", root.filePath("out"),
                                           "..\\out", "../out/", "link@", "door/out", "kept/out"}) {
        SCOPED_TRACE(name.toStdString());
        pack({"kept", "fresh", name});
        expectRefusedWithoutATrace();
    }
}

TEST_F(ZipTest, ADamagedArchiveChangesNothing)
{
    pack({"kept", "last"});
    const QByteArray sound = readFile(archive).value_or("");
    QByteArray corrupt = sound;
    corrupt[corrupt.lastIndexOf("new")] = 'f';

    for (const QByteArray& bytes : {corrupt, sound.chopped(30), QByteArray("text"), QByteArray()}) {
        writeFile(archive, bytes);
        expectRefusedWithoutATrace();
    }
}

TEST_F(ZipTest, ADeflatedEntryInflatesWholeAndIsHeldToItsSizeAndChecksum)
{
    packDeflated("none");
    EXPECT_TRUE(extract().ok());
    EXPECT_EQ(readFile(folder + "/big"), readFile(root.filePath("plain")));

    QFile::remove(folder + "/big");
    for (const char* damage : {"checksum", "shorter", "longer", "data"}) {
        SCOPED_TRACE(damage);
        packDeflated(damage);
        expectRefusedWithoutATrace();
    }
}

TEST_F(ZipTest, EntriesThatWouldPassTheLimitFailTheWholeArchive)
{
    pack({"kept", "fresh", "last"}); // three bytes each
    expectRefusedWithoutATrace(8);

    EXPECT_TRUE(extract({}, 9).ok());
}

TEST_F(ZipTest, AnOwnerThatHasGoneIsNotCalled)
{
    pack({"kept"});
    auto owner = std::make_unique<QObject>();
    extractZip(archive, folder, owner.get(), [](const Extraction&) { ADD_FAILURE(); });
    owner.reset();

    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

} // namespace
} // namespace vendora

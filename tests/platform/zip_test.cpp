/*
 * Builds archives with small Python scripts, sound, damaged or misleading, and checks that
 * extraction either delivers all accepted entries or leaves the folder as it was. The fixture
 * keeps a scratch root with the archive and the target folder side by side, so a file written
 * outside the target shows up too. `extract` turns the asynchronous call into a blocking one by
 * running the event loop, and the refusal check compares the tree before and after. Other tests
 * measure bytes written and peak memory. The scripts need `python3` on the path.
 */
#include "platform/archive/zip.h"
#include "platform/files/disk.h"
#include "platform/files/files.h"
#include "support/peak_memory.h"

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

/// Packs one entry "big" of varied text in many blocks, of the size and in the way that the third
/// and fourth arguments give, which it also writes beside the archive as "plain"; then damages the
/// archive as the second argument says.
constexpr auto kDeflateProgram = R"(
import os, random, struct, sys, zipfile
path, damage, size, method = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
pick = random.Random(7).choice
data = bytes(pick(b"abcdefgh \n") for _ in range(size))
open(os.path.join(os.path.dirname(path), "plain"), "wb").write(data)
packing = zipfile.ZIP_DEFLATED if method == "deflated" else zipfile.ZIP_STORED
with zipfile.ZipFile(path, "w", packing) as archive:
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
        // Entries of the same name carry "new", so the content tells whether the file was
        // replaced.
        writeFile(folder + "/kept", "old");
    }

    void pack(const QStringList& names) const
    {
        // `execute` gives a negative value when Python cannot be started, which fails here as
        // well. A fatal assertion leaves only this helper; the test itself goes on.
        ASSERT_EQ(QProcess::execute("python3", QStringList{"-c", kZipProgram, archive} + names), 0);
    }

    // A `damage` such as "none", which matches no branch of the script, leaves the archive sound.
    void packBig(const QString& damage, int size, const QString& method) const
    {
        ASSERT_EQ(QProcess::execute("python3", {"-c", kDeflateProgram, archive, damage,
                                                QString::number(size), method}),
                  0);
    }

    /// Packs `count` files of one byte each, "0" to "<count - 1>".
    void packTiny(int count) const
    {
        constexpr auto kProgram = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
    for number in range(int(sys.argv[2])): archive.writestr(str(number), "x")
)";
        ASSERT_EQ(QProcess::execute("python3", {"-c", kProgram, archive, QString::number(count)}),
                  0);
    }

    Extraction extract(EntryFilter accepts = {},
                       qint64 maxBytes = std::numeric_limits<qint64>::max()) const
    {
        std::optional<Extraction> result;
        // Declared after `result` and so destroyed first: after a timeout, the owner is gone
        // before the variable that the callback writes to.
        QObject owner;
        extractZip(
            archive, folder, &owner, [&](const Extraction& done) { result = done; },
            std::move(accepts), maxBytes);
        // The wait runs the event loop, through which the answer arrives. After 20 s without one
        // the test fails and a default `Extraction` is returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20'000));
        return result.value_or(Extraction{});
    }

    /// Everything below the scratch folder, which holds the target folder and what is outside it.
    QStringList tree() const
    {
        QStringList paths;
        // Hidden entries count too, since unfinished extractions lie in folders whose names begin
        // with a dot.
        QDirIterator entries(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            paths.append(entries.next());
        }
        // The iterator promises no order, and the lists are compared element by element.
        paths.sort();
        return paths;
    }

    void expectRefusedWithoutATrace(qint64 maxBytes = std::numeric_limits<qint64>::max()) const
    {
        const QStringList before = tree();
        EXPECT_FALSE(extract({}, maxBytes).ok());
        EXPECT_EQ(tree(), before);
        // The tree holds paths only, so a replaced file would not show in it; its content is
        // checked apart.
        EXPECT_EQ(readFile(folder + "/kept"), "old");
    }

    // Must stay the first member: the initializers of the two paths below use it.
    QTemporaryDir root;
    QString archive = root.filePath("archive.zip");
    QString folder = root.filePath("folder");
};

TEST_F(ZipTest, ExtractsAndListsTheFiles)
{
    pack({"./", "kept", "sub/", "sub/deep/jamón.jpg"});

    const Extraction result = extract();

    EXPECT_TRUE(result.ok());
    // Folder entries such as "./" and "sub/" are not listed, only files are.
    EXPECT_EQ(result.names, (QStringList{"kept", "sub/deep/jamón.jpg"}));
    EXPECT_EQ(readFile(folder + "/kept"), "new");
    EXPECT_EQ(readFile(folder + "/sub/deep/jamón.jpg"), "new");
}

TEST_F(ZipTest, ARefusedFileIsLeftOutHoweverItIsSpelled)
{
    pack({"kept", "./kept", "sub/../kept", "other"});

    // The filter compares with "kept" alone, so all three spellings must be reduced to that name
    // before it is asked.
    EXPECT_EQ(extract([](const QString& name) { return name != "kept"; }).names,
              QStringList{"other"});
    EXPECT_EQ(readFile(folder + "/kept"), "old");
}

TEST_F(ZipTest, AnEntryThatLeadsOutsideFailsTheWholeArchive)
{
    // A link inside the target that points to the scratch root: "door/out" looks harmless as text
    // but would land outside. "kept/out" is refused for another reason, as it needs an existing
    // file to be a folder.
    QFile::link(root.path(), folder + "/door");
    for (const QString& name : QStringList{"../out", "sub/../../out", root.filePath("out"),
                                           "..\\out", "../out/", "link@", "door/out", "kept/out"}) {
        SCOPED_TRACE(name.toStdString());
        // Two good entries come first, so that a refusal also proves that they were not written
        // before the bad one was met.
        pack({"kept", "fresh", name});
        expectRefusedWithoutATrace();
    }
}

TEST_F(ZipTest, ADamagedArchiveChangesNothing)
{
    pack({"kept", "last"});
    const QByteArray sound = readFile(archive).value_or("");
    QByteArray corrupt = sound;
    // The entries are stored uncompressed, so the last "new" is the content of "last". It becomes
    // "few", of the same length, and only the checksum can tell.
    corrupt[corrupt.lastIndexOf("new")] = 'f';

    // The end record of a zip without a comment is 22 bytes long, so cutting 30 removes it and the
    // tail of the directory.
    for (const QByteArray& bytes : {corrupt, sound.chopped(30), QByteArray("text"), QByteArray()}) {
        writeFile(archive, bytes);
        expectRefusedWithoutATrace();
    }
}

TEST_F(ZipTest, AnEntryIsHeldToItsSizeAndChecksumWhicheverWayItUnpacks)
{
    const std::vector<std::pair<int, QString>> ways{
        {300'000, "deflated"}, // inflates whole
        {100'000, "deflated"}, // streams: no more than a chunk
        {300'000, "stored"},
    };
    for (const auto& [size, method] : ways) {
        SCOPED_TRACE((QString::number(size) + u' ' + method).toStdString());
        packBig("none", size, method);
        EXPECT_TRUE(extract().ok());
        EXPECT_EQ(readFile(folder + "/big"), readFile(root.filePath("plain")));

        // Were the file left in place, a damaged archive that replaced it would leave the same
        // paths, and the tree check would see nothing.
        QFile::remove(folder + "/big");
        // The checksum and the sizes are changed in the local and the central header alike, so the
        // two still agree and only the unpacked bytes give the damage away. "data" changes one
        // byte 2,000 into the content, past 30 bytes of header and 3 of name.
        for (const char* damage : {"checksum", "shorter", "longer", "data"}) {
            SCOPED_TRACE(damage);
            packBig(damage, size, method);
            expectRefusedWithoutATrace();
        }
    }
}

TEST_F(ZipTest, TheLimitCountsTheBlocksThatTheFilesTake)
{
    const qint64 unit = disk::allocationUnit(folder);
    // What a file of one byte takes on this disk. At 4,096 bytes, the thousand files need
    // 4,096,000, and a limit one byte lower must refuse them.
    const qint64 oneByte = disk::footprint(1, unit);
    ASSERT_GE(oneByte, 4096);

    // A thousand bytes, which take four megabytes and more.
    packTiny(1000);
    expectRefusedWithoutATrace(1000 * oneByte - 1);
    EXPECT_TRUE(extract({}, 1000 * oneByte).ok());
    EXPECT_EQ(readFile(folder + "/999"), "x");
}

TEST_F(ZipTest, EntriesThatWouldPassTheLimitFailTheWholeArchive)
{
    pack({"kept", "fresh", "last"}); // three bytes each
    const qint64 each = disk::footprint(3, disk::allocationUnit(folder));
    // "kept" replaces an existing file but still counts in full: three footprints less one byte
    // are too few.
    expectRefusedWithoutATrace(3 * each - 1);

    EXPECT_TRUE(extract({}, 3 * each).ok());
}

/// Writes an archive whose entries lie as the second argument says: "shared", the third argument's
/// number of names for one deflated region of the fourth argument's number of zeros; "nested", an
/// entry whose stored bytes hold another entry whole; "into the directory", an entry whose packed
/// size reaches into the central directory; "sound", the same number of names, each with its own
/// region.
constexpr auto kLayoutProgram = R"(
import struct, sys, zlib
path, kind, count, size = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
def deflated(data):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    return packer.compress(data) + packer.flush()
def local(name, data, packed, method, more=0):
    return struct.pack("<IHHHHHIIIHH", 0x04034b50, 20, 0, method, 0, 0, zlib.crc32(data),
                       len(packed) + more, len(data), len(name), 0) + name + packed
def central(name, data, packed, method, offset, more=0):
    return struct.pack("<IHHHHHHIIIHHHHHII", 0x02014b50, 20, 20, 0, method, 0, 0,
                       zlib.crc32(data), len(packed) + more, len(data), len(name), 0, 0, 0, 0, 0,
                       offset) + name
zeros = bytes(size)
packed = deflated(zeros)
body, directory = b"", b""
if kind == "shared":
    body = local(b"0", zeros, packed, 8)
    for i in range(count):
        directory += central(str(i).encode(), zeros, packed, 8, 0)
elif kind == "sound":
    for i in range(count):
        directory += central(str(i).encode(), zeros, packed, 8, len(body))
        body += local(str(i).encode(), zeros, packed, 8)
elif kind == "nested":
    inner = local(b"inner", b"abc", b"abc", 0)
    body = local(b"outer", inner, inner, 0)
    directory = central(b"outer", inner, inner, 0, 0) + central(b"inner", b"abc", b"abc", 0, 35)
    count = 2
elif kind == "into the directory":
    body = local(b"0", b"abc", b"abc", 0, 10)
    directory = central(b"0", b"abc", b"abc", 0, 0, 10)
    count = 1
end = struct.pack("<IHHHHIIH", 0x06054b50, 0, 0, count, count, len(directory), len(body), 0)
open(path, "wb").write(body + directory + end)
)";

/// What this process has written so far, in bytes, through any file.
qint64 bytesWritten()
{
    // Linux only. `wchar` counts the bytes handed to write calls by all threads of the process, so
    // work on a pool thread is included, whether or not it has reached the disk.
    const QByteArray io = readFile("/proc/self/io").value_or(QByteArray());
    const qsizetype at = io.indexOf("wchar:");
    // Skips the six characters of "wchar:" and reads the number up to the line end. Without the
    // entry the result is 0.
    return at < 0 ? 0 : io.mid(at + 6).trimmed().split('\n').value(0).toLongLong();
}

TEST_F(ZipTest, EntriesThatShareTheirBytesOrReachIntoTheDirectoryWriteNothing)
{
    constexpr qint64 kMegabyte = qint64{1} << 20;
    struct Case {
        const char* kind;
        int count;
        qint64 size;
        qint64 maxBytes;
        bool ok;
    };
    // The 60 shared names would unpack to 600 MiB from a single packed region. Two names are
    // enough to be refused, however small the content. The size is not used by "nested" and "into
    // the directory".
    const std::vector<Case> cases{
        {"sound", 3, kMegabyte, 8 * kMegabyte, true},
        {"shared", 60, 10 * kMegabyte, std::numeric_limits<qint64>::max(), false},
        {"shared", 2, 100, std::numeric_limits<qint64>::max(), false},
        {"nested", 2, 0, std::numeric_limits<qint64>::max(), false},
        {"into the directory", 1, 0, std::numeric_limits<qint64>::max(), false},
        // Each fits; together they do not, and nothing of the first is written.
        {"sound", 3, 20 * kMegabyte, 50 * kMegabyte, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + (" of " + std::to_string(c.count)));
        ASSERT_EQ(QProcess::execute("python3", {"-c", kLayoutProgram, archive, c.kind,
                                                QString::number(c.count), QString::number(c.size)}),
                  0);
        const QStringList before = tree();
        // Read after the script has ended, so that the packing is not counted.
        const qint64 written = bytesWritten();

        const Extraction result = extract({}, c.maxBytes);

        EXPECT_EQ(result.ok(), c.ok) << result.error.toStdString();
        // The sound archive unpacks to 3 MiB, so a bound of 4 MiB leaves no room for writing the
        // content twice. A refused one gets 64 KiB for incidental writes.
        EXPECT_LT(bytesWritten() - written, c.ok ? 4 * kMegabyte : 64 * 1024);
        if (!c.ok) {
            EXPECT_EQ(tree(), before);
        }
        // The files of a sound case would otherwise hide in the tree of the next, where the
        // entries have the same names.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        writeFile(folder + "/kept", "old");
    }
}

TEST_F(ZipTest, ALargeEntryUnpacksInBoundedMemory)
{
    constexpr qint64 kMegabyte = qint64{1} << 20;
    constexpr auto kProgram = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
    with archive.open("zeros", "w", force_zip64=True) as entry:
        for _ in range(int(sys.argv[2])): entry.write(bytes(1 << 20))
)";
    // Held whole, 100 MiB stay below the bound of 160 MiB, while 400 MiB would not; the larger
    // entry passes only if it goes through in pieces.
    for (const int megabytes : {100, 400}) { // inflates whole in memory; streams
        SCOPED_TRACE(megabytes);
        ASSERT_EQ(
            QProcess::execute("python3", {"-c", kProgram, archive, QString::number(megabytes)}), 0);
        // The peak only rises, so it is reset for each size; otherwise the first round could mask
        // the second.
        resetPeakMemory();
        const qint64 before = peakMemory();

        ASSERT_TRUE(extract().ok());

        EXPECT_LT(peakMemory() - before, 160 * kMegabyte);
        EXPECT_EQ(QFileInfo(folder + "/zeros").size(), megabytes * kMegabyte);
        QFile::remove(folder + "/zeros");
    }
}

TEST_F(ZipTest, WhatAKilledExtractionLeftIsDiscarded)
{
    // Both are folders named with a leading dot and ending in ".part", one of them below a
    // subfolder, so the search must go deeper than the top.
    const QStringList unfinished{"/.VENDORA2.zip.part/tramalux.sqlite",
                                 "/categorias/.categorias.zip.part/a/1.jpg"};
    // Near misses that must stay: a hidden folder without the ending, and a plain file that has
    // the ending but no dot in front.
    const QStringList kept{"/.hidden/file", "/categorias/1.jpg", "/part/file.part"};
    for (const QString& path : unfinished + kept) {
        QDir().mkpath(QFileInfo(folder + path).path());
        writeFile(folder + path, "x");
    }

    discardUnfinishedExtractions(folder);

    EXPECT_FALSE(QFileInfo::exists(folder + "/.VENDORA2.zip.part"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/categorias/.categorias.zip.part"));
    for (const QString& path : kept) {
        EXPECT_TRUE(QFileInfo::exists(folder + path)) << path.toStdString();
    }
}

TEST_F(ZipTest, AnOwnerThatHasGoneIsNotCalled)
{
    pack({"kept"});
    auto owner = std::make_unique<QObject>();
    extractZip(archive, folder, owner.get(), [](const Extraction&) { ADD_FAILURE(); });
    // Gone right after the start, while the extraction may still be at work.
    owner.reset();

    // Waits for the worker first and then delivers what it queued, so that a wrong call happens
    // within this test. It also keeps the scratch folder in place until the work is done.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

} // namespace
} // namespace vendora

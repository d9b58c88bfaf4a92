/*
 * Exercises path containment, plain and durable file writes, the private folder set and the home
 * lock against real files. Each test that touches the disk works in its own QTemporaryDir, deleted
 * when the test or loop pass ends, so no files carry over. The durable write and lock tests run
 * their whole sequence once per kind, with SCOPED_TRACE naming the kind in a failure. Within a
 * sequence the order matters, since later checks rely on what earlier steps left on disk.
 */
#include "platform/device/folders.h"
#include "platform/device/home_lock.h"
#include "platform/files/durable.h"
#include "platform/files/files.h"
#include "platform/literals.h"
#include "support/printers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vendora {
namespace {

TEST(FilesTest, AnOutsideNameCannotLeaveItsFolder)
{
    // An empty name, a dot or a/.. would give the folder itself, which is refused just like a path
    // above it. The literal with \0 keeps its embedded null, since _s takes the length from the
    // literal.
    for (const QString& name : {u""_s, u"."_s, u".."_s, u"../x"_s, u"a/.."_s, u"a/../../x"_s,
                                u"./.."_s, u"/etc/passwd"_s, u"..\\x"_s, u"a\0b"_s}) {
        EXPECT_FALSE(pathInside(u"/data"_s, name)) << name.toStdString();
    }
    // Here b/.. cancels out and the double slash shrinks to one. In the next line ..a is an
    // ordinary name, so only a whole .. segment climbs.
    EXPECT_EQ(pathInside(u"/data"_s, u"a//b/../c.jpg"_s), u"/data/a/c.jpg"_s);
    EXPECT_EQ(pathInside(u"/data"_s, u"..a"_s), u"/data/..a"_s);
}

TEST(FilesTest, ACopyOfAMissingFileLeavesTheDestination)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"kept"_s);
    writeFile(path, "a\n\nb\n");
    EXPECT_FALSE(copyFile(folder.filePath(u"missing"_s), path));
    EXPECT_EQ(readLines(path), QStringList({u"a"_s, u""_s, u"b"_s}));
}

TEST(FilesTest, ADurableMoveReplacesTheDestinationOrLeavesIt)
{
    for (const Durability durability : {Durability::Synced, Durability::Portable}) {
        SCOPED_TRACE(static_cast<int>(durability));
        const QTemporaryDir folder;
        const QString record = folder.filePath(u"a.json"_s);
        // The new content waits under a second name beside the record, so both files exist before
        // the move and it has something to replace.
        ASSERT_TRUE(writeFileDurably(record + u".paying"_s, "new", durability));
        ASSERT_TRUE(writeFileDurably(record, "old", durability));
        EXPECT_TRUE(moveOverDurably(record + u".paying"_s, record, durability));
        EXPECT_EQ(readFile(record), "new");
        EXPECT_FALSE(QFile::exists(record + u".paying"_s));
        // Nothing to move: the destination stays as it is.
        EXPECT_FALSE(moveOverDurably(record + u".paying"_s, record, durability));
        EXPECT_EQ(readFile(record), "new");
        // The missing parent folder is not created on the way, so the write fails.
        EXPECT_FALSE(writeFileDurably(folder.filePath(u"missing/b.json"_s), "x", durability));
    }
}

TEST(FilesTest, ADurableMoveBetweenFoldersLeavesTheFileInTheNewOneOnly)
{
    for (const Durability durability : {Durability::Synced, Durability::Portable}) {
        SCOPED_TRACE(static_cast<int>(durability));
        const QTemporaryDir folder;
        QDir(folder.path()).mkpath(u"undelivered"_s);
        QDir(folder.path()).mkpath(u"delivered"_s);
        const QString from = folder.filePath(u"undelivered/a.json"_s);
        const QString to = folder.filePath(u"delivered/a.json"_s);
        ASSERT_TRUE(writeFileDurably(from, "paid", durability));
        EXPECT_TRUE(moveOverDurably(from, to, durability));
        EXPECT_EQ(readFile(to), "paid");
        EXPECT_FALSE(QFile::exists(from));
        EXPECT_FALSE(moveOverDurably(from, folder.filePath(u"missing/a.json"_s), durability));
    }
}

TEST(FoldersTest, TheFoldersArePrivateAndAnUnusableHomeIsRefused)
{
    const QTemporaryDir root;
    const std::optional<Folders> folders = createFolders(root.filePath(u"new/home"_s));
    ASSERT_TRUE(folders);
    for (const QString& path : {folders->documents, folders->temporary, folders->caches}) {
        EXPECT_TRUE(QFileInfo(path).isWritable());
        EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    }

    // A plain file stands where a parent folder is needed, so nothing can be created below it.
    writeFile(root.filePath(u"file"_s), {});
    EXPECT_FALSE(createFolders(root.filePath(u"file/home"_s)));
}

TEST(HomeLockTest, OneHolderAtATimeAndTheHomeIsFreeOnceItHasGone)
{
    for (const LockKind kind : {LockKind::System, LockKind::Portable}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const QTemporaryDir root;
        const QString home = root.filePath(u"new/home"_s);
        {
            const HomeLock first(home, kind);
            EXPECT_EQ(first.state(), HomeLock::State::Held);
            EXPECT_EQ(HomeLock(home, kind).state(), HomeLock::State::InUse);
            // A refused attempt has come and gone by now, and must not have freed the lock that
            // first still holds.
            EXPECT_EQ(HomeLock(home, kind).state(), HomeLock::State::InUse);
        }
        EXPECT_EQ(HomeLock(home, kind).state(), HomeLock::State::Held);

        writeFile(root.filePath(u"file"_s), {});
        EXPECT_EQ(HomeLock(root.filePath(u"file/home"_s), kind).state(), HomeLock::State::Failed);
    }
}

} // namespace
} // namespace vendora

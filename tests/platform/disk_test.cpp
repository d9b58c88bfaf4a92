/*
 * Runs the same checks on two implementations of the disk helpers, reached through a table of
 * function pointers. A file of one byte serves to compare the space really taken with the estimate
 * made from the size alone.
 */
#include "platform/files/disk.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace vendora {
namespace {

/// The system's forms and the portable ones, which must agree on what matters.
struct Forms {
    const char* name;
    qint64 (*allocationUnit)(const QString&);
    qint64 (*available)(const QString&);
    qint64 (*used)(const QFile&);
    // For this and the next two, an empty optional means success.
    std::optional<QString> (*sync)(QFile&);
    std::optional<QString> (*release)(QFile&);
    std::optional<QString> (*syncTree)(const QString&);
};

const Forms kForms[] = {
    {"system", &disk::allocationUnit, &disk::available, &disk::used, &disk::sync, &disk::release,
     &disk::syncTree},
    {"portable", &disk::portable::allocationUnit, &disk::portable::available, &disk::portable::used,
     &disk::portable::sync, &disk::portable::release, &disk::portable::syncTree},
};

TEST(DiskTest, AFileTakesWholeBlocksAndWhatIsWrittenIsSynced)
{
    const QTemporaryDir folder;
    for (const Forms& forms : kForms) {
        SCOPED_TRACE(forms.name);
        const qint64 unit = forms.allocationUnit(folder.path());
        EXPECT_GE(unit, 4096);
        // True only for powers of two: 4096 & 4095 is 0.
        EXPECT_EQ(unit & (unit - 1), 0);
        EXPECT_GT(forms.available(folder.path()), 0);

        QFile file(folder.filePath(forms.name));
        // Unbuffered, so the byte reaches the system at once instead of waiting in QFile while its
        // space is measured.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        ASSERT_EQ(file.write("x", 1), 1);
        EXPECT_EQ(forms.sync(file), std::nullopt);
        EXPECT_GE(forms.used(file), unit);
        // Together with the line above this pins the use to one unit: with 4096, the footprint is
        // 4096 + 512.
        EXPECT_LE(forms.used(file) + 512, disk::footprint(1, unit));
        EXPECT_EQ(forms.release(file), std::nullopt);
        EXPECT_EQ(forms.syncTree(folder.path()), std::nullopt);
    }
    // An empty file still counts 512, and one byte beyond a block costs a second whole one.
    EXPECT_EQ(disk::footprint(0, 4096), 512);
    EXPECT_EQ(disk::footprint(4097, 4096), 2 * 4096 + 512);
}

} // namespace
} // namespace vendora

/*
 * Feeds the picture provider small JPEG files that claim various sizes, and checks which ones it
 * decodes and how far peak memory grows. The pixels are always 64 x 64; only the size in the
 * header is rewritten.
 */
#include "platform/files/files.h"
#include "platform/literals.h"
#include "support/peak_memory.h"
#include "ui/theme/picture_provider.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vendora {
namespace {

/// A small progressive JPEG whose frame header declares `width` x `height`: a decoder believes
/// the header, and takes the memory that so many pixels need.
QByteArray progressiveJpeg(int width, int height)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    EXPECT_TRUE(writer.write(image));
    QByteArray bytes = buffer.data();
    // FF C2 marks a progressive frame header. After the marker come two bytes of length and one of
    // precision, so the height starts at offset 5 and the width at 7, each high byte first: 5000
    // is stored as 13 88.
    const qsizetype frame = bytes.indexOf("\xFF\xC2");
    EXPECT_GT(frame, 0);
    const auto put = [&](qsizetype at, int value) {
        bytes[at] = static_cast<char>(value >> 8);
        bytes[at + 1] = static_cast<char>(value & 0xFF);
    };
    put(frame + 5, height);
    put(frame + 7, width);
    return bytes;
}

// Cuts the text up to the third slash from the URL, as the provider is called directly with what
// follows.
QImage shown(const QString& path, QSize box)
{
    PictureProvider provider;
    QSize size;
    return provider.requestImage(
        PictureProvider::url(QUrl::fromLocalFile(path), false).toString().section(u'/', 3), &size,
        box);
}

TEST(PictureProviderTest, APictureThatDeclaresTooManyPixelsIsNotDecoded)
{
    const QTemporaryDir folder;
    const struct {
        int width;
        int height;
        bool decoded;
    } cases[] = {{64, 64, true},        {5000, 5000, true},    {7100, 7100, false},
                 {16000, 16000, false}, {24000, 24000, false}, {65000, 800, false}};
    for (const auto& given : cases) {
        SCOPED_TRACE(given.width);
        const QString path = folder.filePath(u"%1.jpg"_s.arg(given.width));
        ASSERT_TRUE(writeFile(path, progressiveJpeg(given.width, given.height)));
        // Read after the file is written, so that building it is not counted.
        const qint64 before = peakMemory();

        const QImage image = shown(path, {200, 200});

        EXPECT_EQ(image.width() > 1, given.decoded) << image.width();
        EXPECT_LT(peakMemory() - before, qint64{160} << 20);
    }
}

} // namespace
} // namespace vendora

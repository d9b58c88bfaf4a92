/*
 * Feeds a CodeScanner from a handler on its own frameWanted signal, so the scanner sets the pace,
 * with a fake camera and a clock moved by hand.
 */
#include "catalogue/search/code_scanner.h"
#include "support/fakes.h"
#include "support/sample_data.h"

#include <QSignalSpy>
#include <QTransform>

#include <gmock/gmock.h>

namespace vendora {
namespace {

TEST(CodeScannerTest, TheCameraIsReadUntilAFrameHoldsACode)
{
    FakeDevice device;
    device.capture.camera = true;
    Platform platform = device.platform();
    CodeScanner scanner(platform);
    const QSignalSpy codes(&scanner, &CodeScanner::codeRead);

    const QImage label(QStringLiteral(VENDORA_SAMPLE_DIR "/barcodes/aceite.jpg"));
    const QImage sideways = label.transformed(QTransform().rotate(97), Qt::SmoothTransformation);
    // The null image and the cropped corner yield no code, so the third frame, turned by 97
    // degrees, is the first to be read and the fourth is not taken.
    const QList<QImage> frames{QImage(), label.copy(0, 0, 200, 400), sideways, label};
    int framesTaken = 0;
    QObject::connect(&scanner, &CodeScanner::frameWanted,
                     [&] { scanner.readFrame(frames.value(framesTaken++)); });

    scanner.open();
    device.time.advance(10s);
    // The scanner has closed by now, so this readable frame must not give a second codeRead.
    scanner.readFrame(label);

    EXPECT_EQ(framesTaken, 3);
    ASSERT_EQ(codes.size(), 1);
    EXPECT_EQ(codes.front().front().toString(), sample::kOilBarcode);
    EXPECT_EQ(scanner.state(), CodeScanner::Closed);
}

} // namespace
} // namespace vendora

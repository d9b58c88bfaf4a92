/*
 * Flattens the picture onto a white sheet, turns it into 8-bit grey and lets ZXing search it for
 * the accepted symbologies. A null picture, no valid code and a code with empty text all give
 * nothing.
 */
#include "platform/barcode/barcode_reader.h"

#include <QPainter>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace vendora {

namespace {

/// ISBNs are EAN-13 codes, and ITF-14 is an ITF code.
ZXing::BarcodeFormats symbologies()
{
    using enum ZXing::BarcodeFormat;
    return Aztec | Code39 | Code93 | Code128 | Codabar | DataBar | DataBarExpanded | DataMatrix |
           EAN8 | EAN13 | ITF | PDF417 | UPCA | UPCE | QRCode;
}

/// What is transparent counts as paper.
QImage greyOnWhite(const QImage& picture)
{
    QImage sheet(picture.size(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter(&sheet).drawImage(sheet.rect(), picture);
    return sheet.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

std::optional<QString> readBarcode(const QImage& picture)
{
    if (picture.isNull()) {
        return std::nullopt;
    }
    const QImage grey = greyOnWhite(picture);
    // The view borrows the pixels, so grey must outlive it. Rows are padded to 4 bytes, so the
    // stride is passed too: a width of 101 takes 104 bytes a row.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine()));
    const auto found = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(symbologies()));
    if (!found.isValid() || found.text().empty()) {
        return std::nullopt;
    }
    return QString::fromStdString(found.text());
}

} // namespace vendora

#pragma once

#include <QImage>

#include <optional>

namespace vendora {

/// The text of a barcode or QR code in the picture, however it is turned; nothing without one.
std::optional<QString> readBarcode(const QImage& picture);

} // namespace vendora

/*
 * Finds the picture to view, works out where it rests in the window and lets finger gestures close
 * it. `onCreate` settles the file, its size and its enlargement once, and `restingFrame` derives
 * the frame from them for whatever window size it is given.
 */
#include "catalogue/viewer/image_overlay.h"

#include "catalogue/article/thumbnail.h"
#include "catalogue/media/media_files.h"
#include "core/helpers/article_files.h"

#include <QImageReader>

namespace vendora {

namespace {

constexpr double kSecondPictureEnlargement = 1.6;
/// The share of the picture's height that lies above the middle of the window.
constexpr double kShareAboveMiddle = 0.45;

QSize uprightSize(const QString& path)
{
    const QImageReader reader(path);
    // The reader gives the size as stored, before the turn noted in the file. The flag is part of
    // all the quarter-turn values, so a photo stored as 4000 by 3000 counts as 3000 by 4000.
    const bool onItsSide =
        reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    return onItsSide ? reader.size().transposed() : reader.size();
}

} // namespace

void ImageOverlay::onCreate()
{
    const auto given = parameters(routes::imgView).value_or(ImageViewerParameters{});
    const QStringList names = given.file.isEmpty() ? mainPictureNames(given.codi) +
                                                         QStringList{u"1.jpg"_s, kThumbnailFile}
                                                   : QStringList{given.file};
    if (const auto path = firstMediaFile(myapp, given.codi, names)) {
        m_picture = pictureFileUrl(*path).value_or(QUrl());
        m_pixels = uprightSize(*path);
    }
    if (given.file == ReplaceCodiArticle(given.codi) + u"_2.jpg"_s) {
        m_enlargement = kSecondPictureEnlargement;
    }
}

QRectF ImageOverlay::restingFrame(double width, double height) const
{
    if (m_pixels.isEmpty()) {
        return {};
    }
    // The longer side of the window is taken as the box's width in both orientations, so turning
    // the device keeps the picture's size. In a window of 600 by 800, a square picture without
    // enlargement fits the 800 by 600 box at 600 by 600, with its left edge at 0 and its top at
    // 400 - 270 = 130.
    const QSizeF box(std::max(width, height), std::min(width, height));
    const QSizeF size = m_pixels.scaled(box * m_enlargement, Qt::KeepAspectRatio);
    return {QPointF((width - size.width()) / 2, height / 2 - kShareAboveMiddle * size.height()),
            size};
}

void ImageOverlay::move(int finger, QPointF position)
{
    m_gesture.move(finger, position);
    emit moved();
}

void ImageOverlay::lift(int finger, QPointF position)
{
    if (m_gesture.lift(finger, position)) {
        dismiss();
    }
}

} // namespace vendora

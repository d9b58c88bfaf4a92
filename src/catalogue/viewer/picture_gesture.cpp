/*
 * Adds up finger movements into one transform. A press records a finger, a move multiplies the
 * placement by the step between the old and new finger positions, and a lift forgets the finger.
 * The placement outlives the fingers, so the next gesture continues from it.
 */
#include "catalogue/viewer/picture_gesture.h"

#include <QLineF>

#include <cmath>
#include <numeric>

namespace vendora {

namespace {

using Fingers = QMap<int, QPointF>;

/// A finger nearer than this to the centre has no direction, and no distance to divide by.
constexpr double kShortestReach = 0.5;

QPointF centreOf(const Fingers& fingers)
{
    return std::accumulate(fingers.begin(), fingers.end(), QPointF()) /
           static_cast<double>(fingers.size());
}

/// What takes the picture along when the same fingers go from `before` to `after`.
QTransform stepBetween(const Fingers& before, const Fingers& after)
{
    const QPointF from = centreOf(before);
    const QPointF to = centreOf(after);
    double turn = 0;
    double growth = 0;
    for (const auto& [finger, position] : before.asKeyValueRange()) {
        const QLineF was(from, position);
        const QLineF is(to, after[finger]);
        if (was.length() < kShortestReach || is.length() < kShortestReach) {
            growth += 1;
        } else {
            growth += is.length() / was.length();
            // `angleTo` gives 0 to 360 degrees, so a slight turn back reads as 350; the remainder
            // makes it -10 before averaging.
            turn += std::remainder(is.angleTo(was), 360);
        }
    }
    const auto count = static_cast<double>(before.size());
    // A point goes through these from last to first: `from` to the origin, scale, turn, then out
    // to `to`.
    return QTransform::fromTranslate(to.x(), to.y())
        .rotate(turn / count)
        .scale(growth / count, growth / count)
        .translate(-from.x(), -from.y());
}

} // namespace

void PictureGesture::press(int finger, QPointF position)
{
    m_fingers[finger] = position;
    m_tapStart = position;
}

void PictureGesture::move(int finger, QPointF position)
{
    // An unknown finger falls back on `position` and is ignored too, so both maps in the step hold
    // the same fingers.
    if (m_fingers.value(finger, position) == position) {
        return;
    }
    const Fingers before = m_fingers;
    m_fingers[finger] = position;
    m_tapStart.reset();
    m_placement *= stepBetween(before, m_fingers);
}

bool PictureGesture::lift(int finger, QPointF position)
{
    return m_fingers.remove(finger) > 0 && m_tapStart == position;
}

} // namespace vendora

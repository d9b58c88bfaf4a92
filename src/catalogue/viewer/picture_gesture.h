#pragma once

#include <QMap>
#include <QTransform>

#include <optional>

namespace vendora {

/// Moves a picture with the fingers that are on it: it follows their centre, and grows and turns
/// with them about that centre.
class PictureGesture {
public:
    /// From where a point of the picture was at first to where it is now.
    QTransform placement() const { return m_placement; }

    void press(int finger, QPointF position);
    void move(int finger, QPointF position);
    /// True for a tap: nothing has moved since the latest finger came down, and this one lifts
    /// there.
    bool lift(int finger, QPointF position);

private:
    QMap<int, QPointF> m_fingers;
    std::optional<QPointF> m_tapStart;
    QTransform m_placement;
};

} // namespace vendora

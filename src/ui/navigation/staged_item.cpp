/*
 * Animates one number, the presence, and derives the content's shift, opacity and scale from it.
 * `enter` runs it from 0 to 1 and `leave` from 1 to 0, while `arrive` jumps to the end. The item
 * itself does not move: its properties say where the content belongs, and `moved` announces them
 * all.
 */
#include "ui/navigation/staged_item.h"

namespace vendora {

namespace {

constexpr qreal kZoomedOutScale = 0.92;

// As a unit vector with y pointing down; zero for effects that do not slide.
QPointF directionOfTravel(Effect effect)
{
    switch (effect) {
    case Effect::SlideLeft:
        return {-1, 0};
    case Effect::SlideRight:
        return {1, 0};
    case Effect::SlideUp:
        return {0, -1};
    case Effect::SlideDown:
        return {0, 1};
    default:
        return {};
    }
}

} // namespace

StagedItem::StagedItem(QQuickItem* parent) : QQuickItem(parent)
{
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setPresence(value.toReal()); });
}

void StagedItem::enter(Transition transition)
{
    // Set before `animate`, which emits `moved` at once and so has `shift` read again.
    m_leaving = false;
    setVisible(true);
    animate(transition, 0, 1);
}

void StagedItem::leave(Transition transition)
{
    m_leaving = true;
    animate(transition, 1, 0);
}

void StagedItem::arrive()
{
    m_animation.stop();
    setPresence(m_leaving ? 0 : 1);
    setVisible(!m_leaving);
}

QPointF StagedItem::shift() const
{
    // Entering with SlideLeft at presence 0 gives (-1, 0) * -1 = (1, 0), one width to the right;
    // leaving ends at (-1, 0) * 1, one width to the left. Fully on, both give zero.
    return directionOfTravel(m_effect) * (m_leaving ? 1 - m_presence : m_presence - 1);
}

qreal StagedItem::contentOpacity() const
{
    return m_effect == Effect::Fade || m_effect == Effect::ZoomFade ? m_presence : 1;
}

qreal StagedItem::contentScale() const
{
    // Grows from 0.92 to 1: at presence 0.5 it is 0.92 + 0.08 * 0.5 = 0.96.
    return m_effect == Effect::ZoomFade ? kZoomedOutScale + (1 - kZoomedOutScale) * m_presence : 1;
}

void StagedItem::animate(Transition transition, qreal from, qreal to)
{
    m_animation.stop();
    m_effect = transition.effect;
    m_animation.setStartValue(from);
    m_animation.setEndValue(to);
    m_animation.setDuration(static_cast<int>(transition.duration.count()));
    // Puts the content at its starting point before the animation begins. An interrupted
    // transition is not continued from where it was.
    setPresence(from);
    m_animation.start();
}

void StagedItem::setPresence(qreal presence)
{
    m_presence = presence;
    emit moved();
}

} // namespace vendora

#pragma once

#include "ui/contract/route.h"

#include <QQuickItem>
#include <QVariantAnimation>

namespace vendora {

/// The root of every screen's and overlay's view. It tells where a transition has the content now.
class StagedItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// 0 when gone, 1 when fully on.
    Q_PROPERTY(qreal presence READ presence NOTIFY moved)
    /// The content's displacement, in widths and heights of the view.
    Q_PROPERTY(QPointF shift READ shift NOTIFY moved)
    Q_PROPERTY(qreal contentOpacity READ contentOpacity NOTIFY moved)
    Q_PROPERTY(qreal contentScale READ contentScale NOTIFY moved)
    Q_PROPERTY(bool leaving READ isLeaving NOTIFY moved)

public:
    explicit StagedItem(QQuickItem* parent = nullptr);

    void enter(Transition transition);
    void leave(Transition transition);
    /// Jumps to the end of the running transition.
    void arrive();

    qreal presence() const { return m_presence; }
    QPointF shift() const;
    qreal contentOpacity() const;
    qreal contentScale() const;
    bool isLeaving() const { return m_leaving; }

signals:
    void moved();

private:
    void animate(Transition transition, qreal from, qreal to);
    void setPresence(qreal presence);

    QVariantAnimation m_animation;
    Effect m_effect = Effect::None;
    qreal m_presence = 0;
    bool m_leaving = false;
};

} // namespace vendora

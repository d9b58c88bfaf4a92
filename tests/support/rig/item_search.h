#pragma once

#include <QQuickItem>

namespace vendora {

/// The visible items below `root` whose text, accessible name or object name is `label`, from top
/// to bottom and left to right. An item inside another match is left out.
QList<QQuickItem*> itemsLabelled(QQuickItem& root, const QString& label);

/// Every visible text below `root`, in the same order.
QStringList textsBelow(QQuickItem& root);

/// The visible items below `root` that act on a touch: buttons, text fields and mouse areas.
QList<QQuickItem*> controlsBelow(QQuickItem& root);

/// Of `candidates`, the one that shares the closest ancestor with `neighbour`.
QQuickItem* nearestTo(const QQuickItem& neighbour, const QList<QQuickItem*>& candidates);

/// In window coordinates.
QPoint centreOf(const QQuickItem& item);

/// Scrolls the lists that hold `item` until its middle is in sight; false while one of them moves.
bool scrollIntoView(const QQuickItem& item);

} // namespace vendora

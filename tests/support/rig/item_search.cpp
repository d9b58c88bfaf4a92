/*
 * Finds items in a Qt Quick tree as a user would see them and scrolls them into reach. The
 * searches share one walk that skips whatever is out of sight together with everything below it,
 * then sort the finds by their centres in the window. Qt Quick's private types are recognised by
 * class name, and their state is read through properties.
 */
#include "support/rig/item_search.h"

#include <algorithm>
#include <functional>

namespace vendora {

namespace {

/// A list keeps delegates for reuse without hiding them.
bool isPooled(QQuickItem& item)
{
    // A delegate's parent is the list's content item, and the list is the parent of that.
    QQuickItem* list = item.parentItem() ? item.parentItem()->parentItem() : nullptr;
    if (!list || !list->property("reuseItems").toBool() || !item.property("index").isValid()) {
        return false;
    }
    QQuickItem* placed = nullptr;
    // A pooled delegate keeps its old index, but the list no longer places it there and answers
    // with another item or none.
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, placed),
                              Q_ARG(int, item.property("index").toInt()));
    return placed != &item;
}

bool isInSight(QQuickItem& item)
{
    // An item with zero opacity still counts as visible to Qt, hence the separate test.
    return item.isVisible() && item.opacity() > 0 && !item.property("leaving").toBool() &&
           !isPooled(item);
}

void collect(QQuickItem& item, const std::function<bool(QQuickItem&)>& wanted, bool lookInside,
             QList<QQuickItem*>& found)
{
    if (!isInSight(item)) {
        return;
    }
    if (wanted(item)) {
        found.append(&item);
        // Stopping here makes a button and the text inside it, both matching one label, count
        // once.
        if (!lookInside) {
            return;
        }
    }
    for (QQuickItem* child : item.childItems()) {
        collect(*child, wanted, lookInside, found);
    }
}

QList<QQuickItem*> inReadingOrder(QQuickItem& root, const std::function<bool(QQuickItem&)>& wanted,
                                  bool lookInside)
{
    QList<QQuickItem*> found;
    collect(root, wanted, lookInside, found);
    // Items with the same centre, such as a control and its filling child, keep their tree order,
    // parent first.
    std::ranges::stable_sort(found, {}, [](const QQuickItem* item) {
        const QPoint centre = centreOf(*item);
        return std::pair(centre.y(), centre.x());
    });
    return found;
}

QString accessibleName(const QQuickItem& item)
{
    // The attached accessibility object is a child of the item it describes.
    for (const QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached")) {
            return child->property("name").toString();
        }
    }
    return {};
}

bool drawsText(const QQuickItem& item)
{
    return item.inherits("QQuickText") || item.inherits("QQuickTextInput") ||
           item.inherits("QQuickTextEdit");
}

void scrollAlong(QQuickItem& list, const char* position, qreal centre, qreal half, qreal extent)
{
    // Keeps the whole item inside the view, or centres one larger than the view. In a view of 400,
    // an item with centre 450 and half size 20 is clamped to 380, so the list moves by 70. With
    // half size 300 the reach is 200, and the centre goes to 200.
    const qreal reach = std::min(half, extent / 2);
    const qreal distance = centre - std::clamp(centre, reach, extent - reach);
    if (std::abs(distance) >= 1) {
        list.setProperty(position, list.property(position).toReal() + distance);
    }
}

} // namespace

QList<QQuickItem*> itemsLabelled(QQuickItem& root, const QString& label)
{
    const auto matches = [&label](QQuickItem& item) {
        return item.objectName() == label || accessibleName(item) == label ||
               (drawsText(item) && item.property("text").toString() == label);
    };
    return inReadingOrder(root, matches, false);
}

QStringList textsBelow(QQuickItem& root)
{
    QStringList texts;
    for (const QQuickItem* item : inReadingOrder(root, drawsText, true)) {
        texts.append(item->property("text").toString());
    }
    texts.removeAll(QString());
    return texts;
}

QList<QQuickItem*> controlsBelow(QQuickItem& root)
{
    const auto isControl = [](QQuickItem& item) {
        return item.inherits("QQuickAbstractButton") || item.inherits("QQuickTextInput") ||
               item.inherits("QQuickTextEdit") || item.inherits("QQuickMouseArea");
    };
    return inReadingOrder(root, isControl, true);
}

QQuickItem* nearestTo(const QQuickItem& neighbour, const QList<QQuickItem*>& candidates)
{
    // Starts at the neighbour itself and widens step by step, so the first hit shares the closest
    // ancestor. Among equally close candidates the earliest in the list wins; with no candidates
    // the result is null.
    for (const QQuickItem* ancestor = &neighbour; ancestor; ancestor = ancestor->parentItem()) {
        for (QQuickItem* candidate : candidates) {
            if (candidate == ancestor || ancestor->isAncestorOf(candidate)) {
                return candidate;
            }
        }
    }
    return nullptr;
}

QPoint centreOf(const QQuickItem& item)
{
    return item.mapToScene({item.width() / 2, item.height() / 2}).toPoint();
}

bool scrollIntoView(const QQuickItem& item)
{
    for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable")) {
            continue;
        }
        // Positions are still changing, so the caller has to try again later. Lists further in may
        // already have been scrolled.
        if (list->property("moving").toBool()) {
            return false;
        }
        // Worked out anew for each list, because scrolling an inner one has moved the item within
        // the outer ones.
        const QPointF centre = list->mapFromScene(centreOf(item));
        // Content that fits its list is left where it is, separately for each direction.
        if (list->property("contentHeight").toReal() > list->height()) {
            scrollAlong(*list, "contentY", centre.y(), item.height() / 2, list->height());
        }
        if (list->property("contentWidth").toReal() > list->width()) {
            scrollAlong(*list, "contentX", centre.x(), item.width() / 2, list->width());
        }
    }
    return true;
}

} // namespace vendora

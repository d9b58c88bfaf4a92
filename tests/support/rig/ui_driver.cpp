/*
 * Plays a person at the stage with synthetic touches and keys. The `find` methods poll through
 * `atRest` until an item of the front layer can be touched, and the taps and swipes then aim at
 * its centre. Conditions are awaited in `waitUntil`, which alternates `pump` with small steps of
 * fake time. Two clocks matter: the app's time is fake and moves only when told to, while the
 * view's animations and the time limit run on real time.
 */
#include "support/rig/ui_driver.h"

#include "platform/literals.h"
#include "support/rig/item_search.h"

#include <QDeadlineTimer>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

namespace vendora {

namespace {

// Real time, whereas `kTick` is fake and passes once per round of waiting. At 5 ms a round, the
// limit would cover 6000 rounds, or 120 s of fake time.
constexpr auto kPatience = 30s;
constexpr auto kTick = 20ms;
constexpr int kDragSteps = 12;

QPointingDevice* touchScreen()
{
    // Created at the first touch and then shared, so that the press, moves and release of a
    // gesture come from the same device.
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

QPoint along(QLine path, int step)
{
    // Multiplies before it divides, so that the last step lands exactly on the end: over 100
    // pixels, step 1 is at 8 and step 12 at 100.
    return path.p1() + (path.p2() - path.p1()) * step / kDragSteps;
}

bool isUnderBusyBox(const Stage& stage, const QQuickItem& item)
{
    QRect box(0, 0, 150, 150);
    box.moveCenter(QRect({0, 0}, stage.window().size()).center());
    // An open alert lifts the restriction, so its buttons can be tapped even in the middle of the
    // window.
    return stage.busyIndicator().isUp() && !stage.alerts().isOpen() && box.contains(centreOf(item));
}

} // namespace

void UiDriver::pump()
{
    // Asks for a frame even when nothing has changed.
    stage().window().requestUpdate();
    // The second round handles what the frame, and the first round's events, have posted.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        // processEvents() by itself leaves objects given to deleteLater() alive, and a search
        // could still find them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void UiDriver::waitUntil(const std::function<bool()>& done, const QString& what)
{
    const QDeadlineTimer deadline(kPatience);
    // The condition is tested after a pump and before the first tick, so one that already holds
    // costs no fake time. It may run many times, and may act as well as look, as in `scrollUntil`.
    for (pump(); !done(); pump()) {
        if (deadline.hasExpired()) {
            screenshot(u"timed-out"_s);
            throw std::runtime_error(
                u"Waited in vain for %1 on %2/%3, which shows: %4"_s
                    .arg(what.isEmpty() ? u"a condition"_s : what, stage().currentScreen(),
                         stage().screens().currentOverlay(), texts().join(u" | "_s))
                    .toStdString());
        }
        fakeTime().advance(kTick);
        // Lets servers and worker threads have the processor.
        QTest::qWait(1);
    }
}

void UiDriver::advance(std::chrono::milliseconds duration)
{
    // Handles what is pending before the clock moves, and afterwards what the move has made due.
    pump();
    fakeTime().advance(duration);
    pump();
}

void UiDriver::settle()
{
    waitUntil([this] { return !stage().screens().isMoving(); }, u"the transitions to end"_s);
}

void UiDriver::expectText(const QString& label)
{
    waitUntil([&] { return sees(label); }, u"\"%1\""_s.arg(label));
}

void UiDriver::expectGone(const QString& label)
{
    waitUntil([&] { return !sees(label); }, u"\"%1\" to go"_s.arg(label));
}

void UiDriver::expectPlace(const QString& name, bool overlay)
{
    const ScreenManager& screens = stage().screens();
    const auto reached = [&] {
        // An overlay counts as reached even under the busy box; a screen does not.
        if (overlay) {
            return screens.currentOverlay() == name;
        }
        return screens.currentScreen() == name && screens.currentOverlay().isEmpty() &&
               !stage().busyIndicator().isUp();
    };
    waitUntil([&] { return reached() && !screens.isMoving(); }, name);
}

bool UiDriver::sees(const QString& label)
{
    // Searches the whole window, so a text behind an alert or overlay counts as well. `find` is
    // stricter: what `expectText` accepts may still be out of its reach.
    return !itemsLabelled(*stage().window().contentItem(), label).isEmpty();
}

QStringList UiDriver::texts()
{
    return textsBelow(frontLayer());
}

QList<QQuickItem*> UiDriver::findAll(const QString& label)
{
    QList<QQuickItem*> found = itemsLabelled(frontLayer(), label);
    // A title may read the same as the button beneath it.
    const QList<QQuickItem*> controls = controlsBelow(frontLayer());
    // Both groups keep their order. With a title and a button that both read "Pedidos", index 0 is
    // the button and 1 the title.
    std::ranges::stable_partition(found, [&](QQuickItem* item) { return controls.contains(item); });
    return found;
}

QQuickItem& UiDriver::frontLayer()
{
    // An alert hides an overlay, and an overlay hides the screen, so the order of these tests
    // matters. The window must be a QQuickView whose root object has the three properties, each
    // holding an item.
    const char* layer = "screenLayer";
    if (stage().alerts().isOpen()) {
        layer = "alertLayer";
    } else if (!stage().screens().currentOverlay().isEmpty()) {
        layer = "overlayLayer";
    }
    const auto& view = static_cast<QQuickView&>(stage().window());
    return *view.rootObject()->property(layer).value<QQuickItem*>();
}

// Gives an item once it is found, scrolled into view, clear of the busy box and still for 35 ms.
// `locate` is called again in each round, because the view may replace its items meanwhile.
QQuickItem& UiDriver::atRest(const std::function<QQuickItem*()>& locate, const QString& what)
{
    // The view's own animations run on real time, so only real time tells that they have ended.
    constexpr auto kStillness = 35ms;
    QQuickItem* item = nullptr;
    std::optional<QPoint> place;
    QDeadlineTimer still;
    waitUntil(
        [&] {
            item = stage().screens().isMoving() ? nullptr : locate();
            if (!item || !scrollIntoView(*item) || isUnderBusyBox(stage(), *item)) {
                return false;
            }
            // An item seen at y = 300 that has slid to 340 after the pause is timed again from
            // 340.
            while (place != centreOf(*item)) {
                // Pumping may delete the item; the guarded pointer then turns null, where the
                // plain one would dangle.
                const QPointer<QQuickItem> alive = item;
                place = centreOf(*item);
                for (still.setRemainingTime(kStillness); !still.hasExpired(); QTest::qWait(5)) {
                    pump();
                }
                if (!alive || locate() != item) {
                    return false;
                }
            }
            return true;
        },
        what);
    return *item;
}

QQuickItem& UiDriver::find(const QString& label, int nth)
{
    // With fewer than `nth` + 1 matches value() gives null, which keeps the wait going.
    return atRest([&] { return findAll(label).value(nth); }, u"\"%1\""_s.arg(label));
}

QQuickItem& UiDriver::findNear(const QString& label, const QString& neighbour)
{
    return atRest(
        [&]() -> QQuickItem* {
            const QQuickItem* anchor = findAll(neighbour).value(0);
            return anchor ? nearestTo(*anchor, findAll(label)) : nullptr;
        },
        u"\"%1\" near \"%2\""_s.arg(label, neighbour));
}

void UiDriver::tap(const QString& label, int nth)
{
    tapAt(centreOf(find(label, nth)));
}

void UiDriver::tapNear(const QString& label, const QString& neighbour)
{
    tapAt(centreOf(findNear(label, neighbour)));
}

void UiDriver::tapAt(QPoint point)
{
    // The event sequence is a temporary that is sent as its statement ends, so press and release
    // arrive as separate events with a pump between them.
    QTest::touchEvent(&stage().window(), touchScreen()).press(0, point);
    pump();
    QTest::touchEvent(&stage().window(), touchScreen()).release(0, point);
    pump();
}

void UiDriver::swipe(const QString& label, QPoint distance)
{
    drag(centreOf(find(label)), distance);
}

void UiDriver::drag(QPoint from, QPoint distance)
{
    QWindow* window = &stage().window();
    const QLine path(from, from + distance);
    QTest::touchEvent(window, touchScreen()).press(0, from);
    for (int step = 1; step <= kDragSteps; ++step) {
        QTest::touchEvent(window, touchScreen()).move(0, along(path, step));
        pump();
    }
    // A finger that rests before it lifts flings nothing.
    QTest::qWait(120);
    QTest::touchEvent(window, touchScreen()).release(0, path.p2());
    pump();
}

void UiDriver::dragTwo(QLine first, QLine second)
{
    QWindow* window = &stage().window();
    // Chained calls put both fingers into one touch event, as a pinch needs.
    QTest::touchEvent(window, touchScreen()).press(0, first.p1()).press(1, second.p1());
    for (int step = 1; step <= kDragSteps; ++step) {
        QTest::touchEvent(window, touchScreen())
            .move(0, along(first, step))
            .move(1, along(second, step));
        pump();
    }
    QTest::touchEvent(window, touchScreen()).release(0, first.p2()).release(1, second.p2());
    pump();
}

void UiDriver::scrollUntil(const QString& label)
{
    settle();
    const QSize size = stage().window().size();
    waitUntil(
        [&] {
            if (sees(label)) {
                return true;
            }
            // Stays inside the window: at a height of 800 the finger goes from y = 400 to y = 1.
            // The next round looks for the label.
            drag({size.width() / 2, size.height() / 2}, {0, -size.height() / 2 + 1});
            return false;
        },
        u"\"%1\" to scroll in"_s.arg(label));
}

void UiDriver::type(const QString& label, const QString& text)
{
    tap(label);
    QTest::keyClick(&stage().window(), Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Delete);
    type(text);
}

void UiDriver::type(const QString& text)
{
    for (const QChar character : text) {
        // The character travels as the event's text, without a key code, so accented letters need
        // no key of their own.
        QTest::sendKeyEvent(QTest::Click, &stage().window(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
    pump();
}

void UiDriver::pressKey(Qt::Key key)
{
    QTest::keyClick(&stage().window(), key);
    pump();
}

void UiDriver::rotate()
{
    const Orientation before = stage().orientation();
    QTest::keyClick(&stage().window(), Qt::Key_R, Qt::ControlModifier);
    waitUntil([&] { return stage().orientation() != before; }, u"the device to turn"_s);
}

void UiDriver::answer(const QString& title, const QString& message, const QString& button)
{
    const AlertQueue& alerts = stage().alerts();
    waitUntil([&] { return alerts.isOpen(); }, u"the alert \"%1\""_s.arg(message));
    // A mismatch is recorded without ending the test, and the button is still pressed. Comparing
    // as std::string makes the failure message readable.
    EXPECT_EQ(alerts.title().toStdString(), title.toStdString());
    EXPECT_EQ(alerts.message().toStdString(), message.toStdString());
    tap(button);
}

void UiDriver::screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("VENDORA_SCREENSHOTS");
    if (folder.isEmpty()) {
        return;
    }
    // Time for transitions to end, pictures to arrive and the view's animations to run out.
    for (const QDeadlineTimer pause(600ms); !pause.hasExpired(); QTest::qWait(15)) {
        // Advances both clocks: 600 ms of real time in rounds of at least 15 ms make at most 40
        // rounds, or 800 ms of fake time.
        advance(kTick);
    }
    QDir().mkpath(folder);
    stage().window().grabWindow().save(u"%1/%2.png"_s.arg(folder, name));
}

} // namespace vendora

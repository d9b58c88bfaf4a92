#pragma once

#include "support/fakes.h"
#include "ui/stage/stage.h"

#include <QPointingDevice>
#include <QQuickItem>

namespace vendora {

/// Uses a stage as a person would: by its texts, with fingers and keys.
///
/// A `label` is a control's text, accessible name or object name. Whatever looks for something
/// waits for it while fake time passes, and ends the test with a list of what is on screen when it
/// does not come.
class UiDriver {
public:
    virtual ~UiDriver() = default;

    // Waiting.
    void waitUntil(const std::function<bool()>& done, const QString& what = {});
    /// Lets that much fake time pass.
    void advance(std::chrono::milliseconds duration);
    /// Waits until no transition runs.
    void settle();
    void expectText(const QString& label);
    void expectGone(const QString& label);
    /// Waits until that screen is current, with no overlay, no transition and no busy box.
    template <typename P>
    void expectScreen(Route<P> route)
    {
        expectPlace(route.name(), false);
    }
    template <typename P>
    void expectOverlay(Route<P> route)
    {
        expectPlace(route.name(), true);
    }

    // Looking, without waiting.
    bool sees(const QString& label);
    /// The texts of the frontmost layer (alert, overlay or screen) in reading order.
    QStringList texts();
    QList<QQuickItem*> findAll(const QString& label);

    /// The `nth` match in the frontmost layer, scrolled into view and at rest.
    QQuickItem& find(const QString& label, int nth = 0);
    /// The match that belongs with `neighbour`, such as the button in one article's row.
    QQuickItem& findNear(const QString& label, const QString& neighbour);

    // Acting.
    void tap(const QString& label, int nth = 0);
    void tapNear(const QString& label, const QString& neighbour);
    void tapAt(QPoint point);
    /// Drags from the middle of an item.
    void swipe(const QString& label, QPoint distance);
    void drag(QPoint from, QPoint distance);
    /// Moves two fingers at once, each from the start to the end of its line.
    void dragTwo(QLine first, QLine second);
    /// Drags the middle of the window upwards until `label` exists.
    void scrollUntil(const QString& label);
    /// Taps a field and replaces its text.
    void type(const QString& label, const QString& text);
    /// Types into whatever has the keyboard.
    void type(const QString& text);
    void pressKey(Qt::Key key);
    void pressBack() { pressKey(Qt::Key_Escape); }
    void rotate();
    /// Expects the alert with this title and message, and presses one of its buttons.
    void answer(const QString& title, const QString& message,
                const QString& button = QStringLiteral("Aceptar"));

    /// Saves the window as "<name>.png" in the folder $VENDORA_SCREENSHOTS, when that is set.
    void screenshot(const QString& name);

    virtual Stage& stage() = 0;

protected:
    virtual FakeTime& fakeTime() = 0;

    /// Handles pending events and draws a frame; no fake time passes.
    void pump();
    QQuickItem& frontLayer();

private:
    void expectPlace(const QString& name, bool overlay);
    QQuickItem& atRest(const std::function<QQuickItem*()>& locate, const QString& what);
};

} // namespace vendora

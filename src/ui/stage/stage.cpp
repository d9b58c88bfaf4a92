/*
 * Builds the window around one QML root and passes presenter calls on to the screens, the busy box
 * and the alerts. `open` must come first, since it makes the window that `window` and `turn`
 * dereference. Calls that bring text on show install the fonts beforehand. Window events run
 * through `eventFilter`, which turns back keys into an alert's dismissal or a signal, and size
 * changes into an orientation.
 */
#include "ui/stage/stage.h"

#include "platform/literals.h"
#include "ui/theme/appearance.h"

#include <QQuickItem>
#include <QQuickView>

namespace vendora {

namespace {

constexpr QSize kSmallestWindow{320, 320};

QQuickItem& layer(const QQuickView& window, const char* name)
{
    return *window.rootObject()->property(name).value<QQuickItem*>();
}

} // namespace

// The engine is declared before the window and the screens, so it exists when they take it and
// outlives them both.
Stage::Stage(Scheduler& scheduler) : m_busy(scheduler), m_screens(m_engine, scheduler)
{
    m_engine.addImportPath(u":/qml"_s);
}

// Defined here because the header only declares `QQuickView`, and deleting the window needs the
// whole type.
Stage::~Stage() = default;

void Stage::open(const QString& title, QSize size, const AppearanceSettings& appearance)
{
    // The first frame holds no text: the fonts wait for the first screen or notice.
    installTheme(m_engine, appearance);

    m_window = std::make_unique<QQuickView>(&m_engine, nullptr);
    m_window->setTitle(title);
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_window->setMinimumSize(kSmallestWindow);
    m_window->resize(size);
    // Initial properties are applied while the root is created, so they must be set before the
    // source.
    m_window->setInitialProperties({
        {u"alerts"_s, QVariant::fromValue(&m_alerts)},
        {u"busy"_s, QVariant::fromValue(&m_busy)},
    });
    m_window->setSource(QUrl(u"qrc:/qml/Vendora/Ui/StageView.qml"_s));
    if (!m_window->rootObject()) {
        qFatal("The stage cannot be built");
    }
    m_screens.setLayers(layer(*m_window, "screenLayer"), layer(*m_window, "overlayLayer"));
    // Follows `setLayers`, because a resize seen by the filter can make the screens rotate.
    m_window->installEventFilter(this);
    m_window->show();
}

void Stage::turn()
{
    // Swaps the sides, as 400 by 800 to 800 by 400; the orientation follows from the resize event,
    // in `followShape`.
    m_window->resize(m_window->size().transposed());
}

QQuickWindow& Stage::window() const
{
    return *m_window;
}

void Stage::showBusy(const QString& text, Duration delay)
{
    installFonts();
    m_busy.show(text, delay);
}

void Stage::hideBusy(Duration delay)
{
    m_busy.hide(delay);
}

void Stage::changeScreen(const QString& name, Transition transition, std::any parameters)
{
    installFonts();
    m_screens.gotoScreen(name, transition, std::move(parameters));
}

void Stage::hideOverlay(Transition transition)
{
    m_screens.hideOverlay(transition);
}

void Stage::removeScreen(const QString& name)
{
    m_screens.removeScreen(name);
}

void Stage::removeHidden()
{
    m_screens.removeHidden();
}

QString Stage::currentScreen() const
{
    return m_screens.currentScreen();
}

QString Stage::previousScreen() const
{
    return m_screens.previousScreen();
}

QString Stage::currentOverlay() const
{
    return m_screens.currentOverlay();
}

bool Stage::esOverlay() const
{
    return m_screens.overlayBackKeyTransition().has_value();
}

void Stage::showAlert(Alert alert, std::function<void(Alert::Answer)> answered)
{
    installFonts();
    m_alerts.add(std::move(alert), std::move(answered));
}

void Stage::openOverlay(const QString& name, Transition transition, std::any parameters)
{
    installFonts();
    m_screens.showOverlay(name, transition, std::move(parameters));
}

bool Stage::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return handleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::Resize:
        followShape(static_cast<QResizeEvent*>(event)->size());
        return false;
    default:
        return false;
    }
}

bool Stage::handleKey(const QKeyEvent& key)
{
    // A held key repeats its releases too; counting just the real one makes a long press act once.
    const bool released = key.type() == QEvent::KeyRelease && !key.isAutoRepeat();
    if (key.key() == Qt::Key_Back || key.key() == Qt::Key_Escape) {
        if (released && m_alerts.isOpen()) {
            m_alerts.dismiss();
        } else if (released) {
            emit backKeyReleased();
        }
        // The press is swallowed as well, so that no item acts on a key handled at its release.
        return true;
    }
    if (key.key() == Qt::Key_R && key.modifiers() == Qt::ControlModifier) {
        if (key.type() == QEvent::KeyPress && !key.isAutoRepeat()) {
            turn();
        }
        return true;
    }
    // An alert is modal for the keyboard too.
    return m_alerts.isOpen();
}

void Stage::followShape(QSize size)
{
    // A square window counts as portrait. The member is updated before the signal, so its handlers
    // read the new orientation, and a resize within the same shape tells nobody.
    const auto orientation =
        size.width() > size.height() ? Orientation::Landscape : Orientation::Portrait;
    if (std::exchange(m_orientation, orientation) != orientation) {
        emit orientationChanged();
        m_screens.rotate();
    }
}

} // namespace vendora

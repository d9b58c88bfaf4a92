#pragma once

#include "platform/device/device.h"
#include "ui/contract/presenter.h"
#include "ui/navigation/screen_manager.h"
#include "ui/stage/alert_queue.h"
#include "ui/stage/indicador_ocupat.h"

#include <QQmlEngine>

class QKeyEvent;
class QQuickView;
class QQuickWindow;

namespace vendora {

struct AppearanceSettings;

/// The app's window: screens, above them the overlay, the busy box and alerts.
class Stage : public QObject, public Presenter {
    Q_OBJECT

public:
    explicit Stage(Scheduler& scheduler);
    ~Stage() override;

    /// Opens the window, upright.
    void open(const QString& title, QSize size, const AppearanceSettings& appearance);
    /// Turns the device by a quarter.
    void turn();

    QQuickWindow& window() const;
    ScreenManager& screens() { return m_screens; }
    const AlertQueue& alerts() const { return m_alerts; }
    const IndicadorOcupat& busyIndicator() const { return m_busy; }
    Orientation orientation() const { return m_orientation; }

    void showBusy(const QString& text, Duration delay) override;
    void hideBusy(Duration delay) override;
    void changeScreen(const QString& name, Transition transition, std::any parameters) override;
    void hideOverlay(Transition transition) override;
    void removeScreen(const QString& name) override;
    void removeHidden() override;
    void withdraw(const Alert& alert) override { m_alerts.withdraw(alert); }
    QString currentScreen() const override;
    QString previousScreen() const override;
    QString currentOverlay() const override;
    bool esOverlay() const override;

signals:
    /// The back key was released while no alert was open.
    void backKeyReleased();
    /// Sent before the screens hear of it.
    void orientationChanged();

protected:
    void showAlert(Alert alert, std::function<void(Alert::Answer)> answered) override;
    void openOverlay(const QString& name, Transition transition, std::any parameters) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(const QKeyEvent& key);
    void followShape(QSize size);

    AlertQueue m_alerts;
    IndicadorOcupat m_busy;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickView> m_window;
    ScreenManager m_screens;
    Orientation m_orientation = Orientation::Portrait;
};

} // namespace vendora

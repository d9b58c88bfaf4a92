/*
 * Holds the state that QML binds to and the timers that change it later; both properties share one
 * signal, so a binding to either is read again on each change.
 */
#pragma once

#include "platform/time/scheduler.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// The state of the app's one busy box; `Presenter` tells the contract.
class IndicadorOcupat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the stage")
    Q_PROPERTY(bool up READ isUp NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    explicit IndicadorOcupat(Scheduler& scheduler) : m_scheduler(scheduler) {}

    void show(const QString& text, Scheduler::Duration delay);
    void hide(Scheduler::Duration delay);

    bool isUp() const { return m_up; }
    QString text() const { return m_text; }

signals:
    void changed();

private:
    void putUp(const QString& text);
    void takeDown();

    // Held by reference, so the scheduler must outlive this object.
    Scheduler& m_scheduler;
    std::unique_ptr<Timer> m_delayedShow;
    std::unique_ptr<Timer> m_delayedHide;
    QString m_text;
    bool m_up = false;
};

} // namespace vendora

#pragma once

#include "ui/contract/presenter.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <deque>

namespace vendora {

/// Alerts, shown one at a time in the order in which they were raised.
class AlertQueue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the stage")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY changed)

public:
    void add(Alert alert, std::function<void(Alert::Answer)> answered);

    bool isOpen() const { return !m_pending.empty(); }
    QString title() const { return isOpen() ? m_pending.front().alert.title : QString(); }
    QString message() const { return isOpen() ? m_pending.front().alert.message : QString(); }
    QStringList buttons() const;

    /// The user has pressed the button at `index` of the open alert.
    Q_INVOKABLE void press(int index) { close(index); }
    /// Closes the open alert without a button.
    void dismiss() { close(std::nullopt); }
    /// Removes the alerts equal to `alert`, open or waiting, without calling their receivers.
    void withdraw(const Alert& alert);

signals:
    void changed();

private:
    struct Pending {
        Alert alert;
        std::function<void(Alert::Answer)> answered;
    };

    void close(Alert::Answer answer);

    std::deque<Pending> m_pending;
};

} // namespace vendora

#pragma once

#include "platform/time/clock.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vendora {

/// The state of the day, month and year wheels. A screen owns one, and lays a `DatePickerPanel`
/// over its view. The wheels only ever show a day that exists.
class DatePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(bool opened READ isOpen NOTIFY openedChanged)
    Q_PROPERTY(QStringList days READ days NOTIFY dateChanged)
    Q_PROPERTY(QStringList months READ months CONSTANT)
    Q_PROPERTY(QStringList years READ years CONSTANT)
    Q_PROPERTY(int dayIndex READ dayIndex NOTIFY dateChanged)
    Q_PROPERTY(int monthIndex READ monthIndex NOTIFY dateChanged)
    Q_PROPERTY(int yearIndex READ yearIndex NOTIFY dateChanged)

public:
    /// Takes the chosen date, as YYYYMMDD, once the picker has closed.
    using Accepted = std::function<void(const QString& date)>;
    /// False keeps the picker open; the check has told the user why.
    using Check = std::function<bool(QDate date)>;

    explicit DatePicker(const Clock& clock);

    /// Opens at `target` (YYYYMMDD), or at today when that is "". Does nothing while open.
    void open(const QString& target, Accepted accepted, Check check = {});
    /// Turns the wheels of an open picker back to the date at which it opened.
    void restart();
    /// Closes without a result.
    Q_INVOKABLE void close();
    Q_INVOKABLE void accept();
    /// Follows the wheels; a day beyond the month's end becomes its last.
    Q_INVOKABLE void turnTo(int dayIndex, int monthIndex, int yearIndex);

    bool isOpen() const { return m_open; }
    QStringList days() const;
    static QStringList months();
    QStringList years() const;
    int dayIndex() const { return m_date.day() - 1; }
    int monthIndex() const { return m_date.month() - 1; }
    int yearIndex() const { return m_date.year() - m_firstYear; }

signals:
    void openedChanged();
    void dateChanged();

private:
    void showDate(QDate date);

    const Clock& m_clock;
    QDate m_date;
    QDate m_openingDate;
    int m_firstYear;
    bool m_open = false;
    Accepted m_accepted;
    Check m_check;
};

} // namespace vendora

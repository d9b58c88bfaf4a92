/*
 * Keeps one valid date behind the three wheels and translates between it and the wheel positions.
 * Opening sets the date to start from and the two callbacks; turning the wheels replaces the date.
 * Accepting runs the check first, then closes the picker and hands over the date, whereas closing
 * alone hands over nothing.
 */
#include "ordering/dates/date_picker.h"

#include "core/helpers/dates.h"
#include "platform/literals.h"

#include <algorithm>

namespace vendora {
namespace {

constexpr int kYearsBack = 49;
// With 49 years back, a picker made in 2024 runs from 1975 to 2074.
constexpr int kYearCount = 100;

QStringList numbersFrom(int first, int count)
{
    QStringList numbers;
    for (int i = 0; i < count; ++i) {
        numbers.append(QString::number(first + i));
    }
    return numbers;
}

} // namespace

DatePicker::DatePicker(const Clock& clock)
    : m_clock(clock),
      m_date(DBDateToStruct(localDate(clock))),
      m_openingDate(m_date),
      m_firstYear(m_date.year() - kYearsBack)
{
}

void DatePicker::open(const QString& target, Accepted accepted, Check check)
{
    if (m_open) {
        return;
    }
    const QDate stored = DBDateToStruct(target);
    // A stored date that is invalid or outside the year wheel has no position there, so today
    // takes its place.
    const bool onTheWheels = stored.isValid() && stored.year() >= m_firstYear &&
                             stored.year() < m_firstYear + kYearCount;
    m_openingDate = onTheWheels ? stored : DBDateToStruct(localDate(m_clock));
    m_accepted = std::move(accepted);
    m_check = std::move(check);
    restart();
    m_open = true;
    emit openedChanged();
}

void DatePicker::restart()
{
    showDate(m_openingDate);
}

void DatePicker::close()
{
    if (std::exchange(m_open, false)) {
        emit openedChanged();
    }
}

void DatePicker::accept()
{
    if (!m_open || (m_check && !m_check(m_date))) {
        return;
    }
    close();
    // Taken out before the call, so that the callback may open the picker again with a new one.
    std::exchange(m_accepted, {})(dateAsDB(m_date));
}

void DatePicker::turnTo(int dayIndex, int monthIndex, int yearIndex)
{
    if (std::min({dayIndex, monthIndex, yearIndex}) < 0) {
        return;
    }
    const QDate first(m_firstYear + yearIndex, monthIndex + 1, 1);
    // From 31 January to February 2025, day index 30 is cut to 27, which gives the 28th.
    showDate(first.addDays(std::min(dayIndex, first.daysInMonth() - 1)));
}

QStringList DatePicker::days() const
{
    return numbersFrom(1, m_date.daysInMonth());
}

QStringList DatePicker::months()
{
    return {u"Enero"_s,      u"Febrero"_s, u"Marzo"_s,     u"Abril"_s,
            u"Mayo"_s,       u"Junio"_s,   u"Julio"_s,     u"Agosto"_s,
            u"Septiembre"_s, u"Octubre"_s, u"Noviembre"_s, u"Diciembre"_s};
}

QStringList DatePicker::years() const
{
    return numbersFrom(m_firstYear, kYearCount);
}

void DatePicker::showDate(QDate date)
{
    if (std::exchange(m_date, date) != date) {
        emit dateChanged();
    }
}

} // namespace vendora

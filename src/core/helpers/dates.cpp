/*
 * Turns dates and moments into digit texts and back, reading the current time only from the Clock
 * passed in. The local functions keep that clock's own time, while GetCurrentTimeAsDB converts to
 * UTC first, so near midnight the two can name different days. DateBetweenDates goes by the UTC
 * day.
 */
#include "core/helpers/dates.h"

#include "platform/literals.h"

#include <algorithm>

namespace vendora {
namespace {

constexpr qsizetype kDateLength = 8;

bool isFullDate(QStringView date)
{
    // Checks digits only, not the calendar: "20241399" passes.
    return date.size() == kDateLength &&
           std::ranges::all_of(date, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QString dateAsDB(QDate date)
{
    return date.toString(u"yyyyMMdd");
}

QString dateTimeAsDB(const QDateTime& moment)
{
    return moment.toString(u"yyyyMMdd HH:mm:00");
}

QString stampOf(const QDateTime& moment)
{
    return moment.toString(u"yyyyMMddHHmmss");
}

QDate DBDateToStruct(const QString& date)
{
    // Whatever follows the eighth character is ignored, so "20240131 10:30:00" gives 31 January
    // 2024.
    return QDate::fromString(date.left(kDateLength), u"yyyyMMdd");
}

QString localDate(const Clock& clock)
{
    return dateAsDB(clock.now().date());
}

QString localDateTime(const Clock& clock)
{
    return dateTimeAsDB(clock.now());
}

QString localStamp(const Clock& clock)
{
    return stampOf(clock.now());
}

QString GetCurrentTimeAsDB(const Clock& clock)
{
    return dateAsDB(clock.now().toUTC().date());
}

bool DateBetweenDates(const Clock& clock, const QString& from, const QString& to)
{
    // Compared as digits, so that an open end such as 99999999 needs no place in the calendar.
    const QStringView first = QStringView(from).left(kDateLength);
    const QStringView last = QStringView(to).left(kDateLength);
    if (!isFullDate(first) || !isFullDate(last)) {
        return false;
    }
    const QString today = GetCurrentTimeAsDB(clock);
    // All three are eight digits with the year first, so text order is date order.
    return first <= today && today <= last;
}

QString RetornaData(const QString& date)
{
    if (date.isEmpty() || date == u"nil") {
        return {};
    }
    return u"%1-%2-%3"_s.arg(date.mid(6, 2), date.mid(4, 2), date.left(4));
}

} // namespace vendora

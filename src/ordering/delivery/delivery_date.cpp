/*
 * Settles which delivery date an order shows and judges whether a day can still be chosen. Weekly
 * routes come first; without them, or when no weekday is marked, the date in the header counts and
 * is filled in if empty. Settling therefore writes to the order as well as reading it.
 */
#include "ordering/delivery/delivery_date.h"

#include "core/helpers/dates.h"
#include "core/helpers/lookups.h"
#include "core/myapp.h"

#include <array>

namespace vendora {
namespace {

QString dateInDays(const Clock& clock, int days)
{
    constexpr qint64 kSecondsPerDay = 86'400;
    return dateAsDB(clock.now().addSecs(days * kSecondsPerDay).date());
}

/// A working day is a route day when any row marks it.
std::optional<int> daysToNextRoute(MyApp& myapp)
{
    constexpr std::array kMarks{"Lunes = 1", "Martes = 1", "Miercoles = 1", "Jueves = 1",
                                "Viernes = 1"};
    const QDate today = myapp.platform.clock.now().date();
    // Today is left out, but the same weekday next week is day 7. On a Friday with only Monday
    // marked, the answer is 3.
    for (int days = 1; days <= 7; ++days) {
        const int weekday = today.addDays(days).dayOfWeek();
        // The weekday test comes first because the marks stop at Friday.
        if (weekday <= Qt::Friday && anyRow(myapp, "RUTES_SEMANALS", kMarks[weekday - 1])) {
            return days;
        }
    }
    return std::nullopt;
}

} // namespace

QString settleDeliveryDate(MyApp& myapp)
{
    const Clock& clock = myapp.platform.clock;
    QString& stored = myapp.dbCabecera.fecha_envio;
    if (const auto days = myapp.rutesSemana ? daysToNextRoute(myapp) : std::nullopt) {
        stored = localDate(clock);
        return dateInDays(clock, *days);
    }
    if (stored.isEmpty()) {
        // A negative lead time counts as 0, which means today.
        stored = dateInDays(clock, std::max(myapp.settings.diasEntrega, 0));
    }
    return stored;
}

bool isDeliverable(const Clock& clock, QDate day)
{
    const QDateTime now = clock.now();
    return day > now.date() || (day == now.date() && now.time() < QTime(12, 0, 1));
}

} // namespace vendora

/*
 * Tests dates against the bounds and prepares the search text.
 */
#include "ordering/account/record_filter.h"

#include "core/helpers/texts.h"

namespace vendora {

bool RecordFilter::admitsDate(const QString& date) const
{
    if (date.isEmpty()) {
        return from.isEmpty() && to.isEmpty();
    }
    // Only the day counts: "20240315 10:20" would sort after the bound "20240315" and lose the
    // last day.
    const QString day = date.left(8);
    return day >= from && (to.isEmpty() || day <= to);
}

QString RecordFilter::searchText() const
{
    return isSearchText(text) ? asciiUpper(text) : QString();
}

} // namespace vendora

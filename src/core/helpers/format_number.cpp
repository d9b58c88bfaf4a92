#include "core/helpers/format_number.h"

#include "core/myapp.h"
#include "platform/numbers.h"

namespace vendora {
namespace {

int decimalsOf(const Settings& settings, NumberKind kind)
{
    switch (kind) {
    case NumberKind::Total:
        return 2;
    case NumberKind::Quantity:
        return settings.DecCantitats;
    case NumberKind::Price:
        return settings.DecPreus;
    case NumberKind::Discount:
        return settings.DecDtos;
    case NumberKind::Whole:
        break;
    }
    return 0;
}

} // namespace

QString FormatNumber(const MyApp& myapp, NumberKind kind, double value)
{
    // A cent is rounded alike wherever it is shown, summed, stored or sent.
    if (kind == NumberKind::Total) {
        return roundedNumber(value, 2);
    }
    return fixedNumber(value, decimalsOf(myapp.settings, kind));
}

} // namespace vendora

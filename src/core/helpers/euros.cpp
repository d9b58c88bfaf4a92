#include "core/helpers/euros.h"

#include "platform/literals.h"
#include "platform/numbers.h"

namespace vendora {

QString amountDigits(double amount)
{
    return fixedNumber(amount, 2);
}

QString euros(double amount)
{
    return amountDigits(amount) + u" €"_s;
}

QString eurosPer(double amount, const QString& unit)
{
    return euros(amount) + u" / "_s + unit;
}

QString wholePercent(double percentage)
{
    return fixedNumber(percentage, 0);
}

QString plainPercent(double percentage)
{
    return plainNumber(percentage);
}

QString discountText(double percentage)
{
    return u"(%1%)"_s.arg(wholePercent(percentage));
}

} // namespace vendora

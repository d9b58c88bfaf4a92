/*
 * Builds the money and percentage texts from two number forms, two decimals or shortest, and adds
 * the sign, word or unit. The longer forms call the shorter ones, so a change to amountDigits or
 * plainAmount reaches every amount here, and one to wholePercent reaches all three discount forms.
 */
#include "core/helpers/euros.h"

#include "platform/literals.h"
#include "platform/numbers.h"

namespace vendora {

QString amountDigits(double amount)
{
    return roundedNumber(amount, 2);
}

QString plainAmount(double amount)
{
    return plainNumber(amount);
}

QString euros(double amount)
{
    return amountDigits(amount) + u" €"_s;
}

QString plainEuros(double amount)
{
    return plainAmount(amount) + u" €"_s;
}

QString tightEuros(double amount)
{
    return amountDigits(amount) + u"€"_s;
}

QString plainEurosInWords(double amount)
{
    return plainAmount(amount) + u" euros"_s;
}

QString eurosPerUnit(double amount, const QString& unit)
{
    return euros(amount) + u" / "_s + unit;
}

QString plainEurosPerUnit(double amount, const QString& unit)
{
    return plainEuros(amount) + u" / "_s + unit;
}

QString eurosBeforeUnit(double amount, const QString& unit)
{
    // Without this test an empty unit would leave a blank after the sign.
    return unit.isEmpty() ? euros(amount) : euros(amount) + u' ' + unit;
}

QString wholePercent(double percentage)
{
    return fixedNumber(percentage, 0);
}

QString plainPercent(double percentage)
{
    return plainNumber(percentage);
}

QString bracketedDiscount(double percentage)
{
    // Only "%1" is replaced; the second % has no digit after it, so arg leaves it alone.
    return u"(%1%)"_s.arg(wholePercent(percentage));
}

QString spacedDiscount(double percentage)
{
    return u"( %1 % )"_s.arg(wholePercent(percentage));
}

QString namedDiscount(double percentage)
{
    return u"(Dto %1%)"_s.arg(wholePercent(percentage));
}

} // namespace vendora

#include "core/helpers/euros.h"

#include "platform/literals.h"
#include "platform/numbers.h"

namespace vendora {

QString amountDigits(double amount)
{
    return fixedNumber(amount, 2);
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
    return plainNumber(amount) + u" €"_s;
}

QString tightEuros(double amount)
{
    return amountDigits(amount) + u"€"_s;
}

QString eurosPer(double amount, const QString& unit, bool plain)
{
    return (plain ? plainEuros(amount) : euros(amount)) + u" / "_s + unit;
}

QString wholePercent(double percentage)
{
    return fixedNumber(percentage, 0);
}

QString plainPercent(double percentage)
{
    return plainNumber(percentage);
}

QString discountText(double percentage, DiscountForm form)
{
    const QString figure = wholePercent(percentage);
    switch (form) {
    case DiscountForm::Row:
        return u"(%1%)"_s.arg(figure);
    case DiscountForm::Sheet:
        return u"(Dto %1%)"_s.arg(figure);
    case DiscountForm::Line:
        break;
    }
    return u"( %1 % )"_s.arg(figure);
}

} // namespace vendora

/*
 * Writes amounts with the euro sign and picks the words of a promotion's badge.
 */
#include "catalogue/article/article_texts.h"

#include "platform/literals.h"
#include "platform/numbers.h"
#include "pricing/promotions.h"

namespace vendora {

QString euros(double amount)
{
    return fixedNumber(amount, 2) + u" €"_s;
}

QString plainEuros(double amount)
{
    return plainNumber(amount) + u" €"_s;
}

QString promotionLabel(MyApp& myapp, const PromotionLine& entry)
{
    // Two buy lines give "PROMOS"; one or none leaves the entry's own text.
    return buyLines(myapp, entry.CODIC_ARTICLE).size() > 1 ? u"PROMOS"_s : entry.descripcio;
}

} // namespace vendora

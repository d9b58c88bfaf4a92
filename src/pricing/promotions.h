#pragma once

#include "core/records/catalogue_records.h"

#include <vector>

namespace vendora {

struct MyApp;

/// What a promotion asks the customer to buy: an "O" row of `LINPROMOCIONES`.
struct BuyLine {
    QString CODIGO_LINEA;
    double CANTIDAD = 0;
    std::optional<double> MULTIPLO;
    QString desc_ampliada;
};

/// The article's buy lines in stored order, whatever their dates.
std::vector<BuyLine> buyLines(MyApp& myapp, const QString& article);

/// The article's entries of `dbLinPromociones` whose promotion is running today.
std::vector<PromotionLine> currentPromotions(const MyApp& myapp, const QString& article);

/// The article's first entry, provided that its promotion is running today.
std::optional<PromotionLine> leadingPromotion(const MyApp& myapp, const QString& article);

/// What the badge of `entry` says: its own text, or "PROMOS" when its article has several.
QString promotionLabel(MyApp& myapp, const PromotionLine& entry);

/// The free units that the add-to-cart overlay announces for a quantity: those that the cart's
/// gift line would hold, so 0 when the gift's promotion is not running today. Nothing when the buy
/// line reached lacks a quantity or a gift: the text then stays as it is.
std::optional<double> giftUnits(MyApp& myapp, const QString& article, double quantity);

struct Gift {
    QString codigo_promocion;
    double units = 0;
};

/// What the cart gives away today for a quantity of the article.
std::optional<Gift> giftDue(MyApp& myapp, const QString& article, double quantity);

} // namespace vendora

/*
 * Works out which promotions an article has today and how many free units a quantity earns. For
 * gifts, `offerFor` reads LINPROMOCIONES for the buy line reached and its gift row, `unitsOf`
 * turns them into units, and the dates in CAPPROMOCIONES decide whether they are given.
 * `giftUnits` and `giftDue` share those steps but differ in what they return when nothing is due.
 * `currentPromotions` and `leadingPromotion` go by the cached entries and headers instead.
 */
#include "pricing/promotions.h"

#include "core/helpers/dates.h"
#include "core/myapp.h"
#include "platform/numbers.h"
#include "pricing/quantity.h"

namespace vendora {

namespace {

/// The buy line that a quantity reaches, with what its "R" row gives for each step.
struct Offer {
    BuyLine buy;
    QString CODIGO;
    double giftPerStep = 0;
};

// Takes the largest CANTIDAD that does not exceed the quantity; of equal ones, the first stored
// stays. With buy lines of 3 and 10, a quantity of 7 reaches the 3 and one of 12 the 10.
std::optional<Offer> offerFor(MyApp& myapp, const QString& article, double quantity)
{
    std::optional<Offer> offer;
    for (const BuyLine& line : buyLines(myapp, article)) {
        if (line.CANTIDAD <= quantity && (!offer || line.CANTIDAD > offer->buy.CANTIDAD)) {
            offer = Offer{.buy = line};
        }
    }
    if (offer) {
        myapp.dbConn.forEach(
            "SELECT CODIGO, CANTIDAD FROM LINPROMOCIONES "
            "WHERE CODIC_ARTICLE = ? AND TIPO_LINEA = 'R' AND CODIGO_LINEA = ? ORDER BY rowid",
            {article, offer->buy.CODIGO_LINEA}, [&](const SqlRow& row) {
                // Each row overwrites the one before, so the last stored gift row counts. With no
                // row, CODIGO stays empty and giftPerStep 0.
                offer->CODIGO = row.text(0);
                offer->giftPerStep = row.number(1);
            });
    }
    return offer;
}

// CANTIDAD must be above 0, which both callers check first, because `wholeSteps` divides by it.
// With a step of 3 and a gift of 1, a quantity of 7 gives 0 when MULTIPLO is 0 (just 3 itself
// counts), 2 when it is 1, and 0 when it is 2, where 6 would give 2.
double unitsOf(const Offer& offer, double quantity)
{
    const double step = offer.buy.CANTIDAD;
    const double forEveryStep = tidyQuantity(wholeSteps(quantity, step) * offer.giftPerStep);
    if (offer.buy.MULTIPLO == 0) {
        return quantity == step ? offer.giftPerStep : 0;
    }
    if (offer.buy.MULTIPLO == 1) {
        return forEveryStep;
    }
    if (offer.buy.MULTIPLO == 2) {
        return isMultipleOf(quantity, step) ? forEveryStep : 0;
    }
    return step;
}

bool isRunning(const MyApp& myapp, const PromotionLine& entry)
{
    const auto& headers = myapp.dbCapPromociones;
    // Searched from the back so that the last header with the code counts, as in
    // `isStoredAsRunning`. An entry without a header is not running.
    const auto header =
        std::ranges::find(headers.rbegin(), headers.rend(), entry.CODIGO, &PromotionHeader::CODIGO);
    return header != headers.rend() &&
           DateBetweenDates(myapp.platform.clock, header->FECHA_INICIO, header->FECHA_FINAL);
}

/// By the table, which is ahead of the cached headers during an import.
bool isStoredAsRunning(MyApp& myapp, const QString& code)
{
    bool running = false;
    myapp.dbConn.forEach(
        "SELECT FECHA_INICIO, FECHA_FINAL FROM CAPPROMOCIONES WHERE CODIGO = ? ORDER BY rowid",
        {code}, [&](const SqlRow& row) {
            running = DateBetweenDates(myapp.platform.clock, row.text(0), row.text(1));
        });
    return running;
}

/// Whether the offer's gift row names a promotion that runs today, as `giftDue` asks.
bool givesToday(MyApp& myapp, const Offer& offer)
{
    return parseNumber(offer.CODIGO).value_or(0) > 0 && isStoredAsRunning(myapp, offer.CODIGO);
}

} // namespace

std::vector<BuyLine> buyLines(MyApp& myapp, const QString& article)
{
    return myapp.dbConn.select(
        "SELECT CODIGO_LINEA, CANTIDAD, MULTIPLO, desc_ampliada FROM LINPROMOCIONES "
        "WHERE CODIC_ARTICLE = ? AND TIPO_LINEA = 'O' ORDER BY rowid",
        {article}, [](const SqlRow& row) {
            return BuyLine{.CODIGO_LINEA = row.text(0),
                           .CANTIDAD = row.number(1),
                           .MULTIPLO = row.value(2).optionalNumber(),
                           .desc_ampliada = row.text(3)};
        });
}

std::vector<PromotionLine> currentPromotions(const MyApp& myapp, const QString& article)
{
    std::vector<PromotionLine> entries;
    for (const PromotionLine& entry : myapp.dbLinPromociones) {
        if (entry.CODIC_ARTICLE == article && isRunning(myapp, entry)) {
            entries.push_back(entry);
        }
    }
    return entries;
}

std::optional<PromotionLine> leadingPromotion(const MyApp& myapp, const QString& article)
{
    // Only the first entry is looked at: if its promotion is not running, a later one does not
    // take its place.
    const auto entry =
        std::ranges::find(myapp.dbLinPromociones, article, &PromotionLine::CODIC_ARTICLE);
    if (entry == myapp.dbLinPromociones.end() || !isRunning(myapp, *entry)) {
        return std::nullopt;
    }
    return *entry;
}

QString promotionLabel(MyApp& myapp, const PromotionLine& entry)
{
    return buyLines(myapp, entry.CODIC_ARTICLE).size() > 1 ? u"PROMOS"_s : entry.descripcio;
}

std::optional<double> giftUnits(MyApp& myapp, const QString& article, double quantity)
{
    const auto offer = offerFor(myapp, article, quantity);
    if (!offer) {
        // A quantity below every buy line is a definite 0, not the empty result used below.
        return 0;
    }
    if (offer->buy.CANTIDAD <= 0 || offer->giftPerStep == 0) {
        return std::nullopt;
    }
    return givesToday(myapp, *offer) ? unitsOf(*offer, quantity) : 0;
}

std::optional<Gift> giftDue(MyApp& myapp, const QString& article, double quantity)
{
    const auto offer = offerFor(myapp, article, quantity);
    if (!offer || offer->buy.CANTIDAD <= 0 || parseNumber(offer->CODIGO).value_or(0) <= 0) {
        return std::nullopt;
    }
    const double units = unitsOf(*offer, quantity);
    // The units are tested first, so the header table is read only when there is something to
    // give.
    if (units <= 0 || !isStoredAsRunning(myapp, offer->CODIGO)) {
        return std::nullopt;
    }
    return Gift{.codigo_promocion = offer->CODIGO, .units = units};
}

} // namespace vendora

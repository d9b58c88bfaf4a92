#include "pricing/prices/unit_price.h"

#include "core/myapp.h"
#include "pricing/prices/article_terms.h"

#include <algorithm>

namespace vendora {

namespace {

/// The rows among which the price is looked for.
struct RowFilter {
    std::optional<QString> tarifa; ///< unset for any
    QString unit;
};

/// Whether the last row in exactly that unit, of one tariff or of any, has a price. Its end date
/// and its discount do not matter here.
bool isPriced(const PriceRows& rows, const std::optional<QString>& tarifa, const QString& unit)
{
    const auto last =
        std::find_if(rows.tariffs.rbegin(), rows.tariffs.rend(), [&](const TariffRow& row) {
            return row.exactCode && row.unidadmedida == unit && (!tarifa || row.tarifa == tarifa);
        });
    return last != rows.tariffs.rend() && last->preu != 0;
}

/// The base unit of `unit`, provided that the tariff, or any tariff, has a price in it.
std::optional<QString> pricedBaseUnit(const PriceRows& rows, const std::optional<QString>& tarifa,
                                      const QString& unit)
{
    const UnitRow* conversion = rows.unit(unit);
    if (conversion == nullptr || !conversion->unidadmedidabase) {
        return std::nullopt;
    }
    const bool priced = std::ranges::any_of(rows.tariffs, [&](const TariffRow& row) {
        return row.exactCode && row.preu != 0 && row.unidadmedida == conversion->unidadmedidabase &&
               (!tarifa || row.tarifa == tarifa);
    });
    return priced ? conversion->unidadmedidabase : std::nullopt;
}

RowFilter chooseRows(const PriceRows& rows, const peticioPreu& request)
{
    const QString& unit = request.unidadmedida;
    const QString rowUnit = isPriced(rows, std::nullopt, unit) ? unit : QString();

    for (const QString& tarifa : {request.tarifa, request.tarifa2}) {
        if (!tarifa.isEmpty() && isPriced(rows, tarifa, unit)) {
            return {.tarifa = tarifa, .unit = rowUnit};
        }
    }
    const bool hasOneTariff = !request.tarifa.isEmpty() && request.tarifa2.isEmpty();
    if (!hasOneTariff) {
        return {.unit = pricedBaseUnit(rows, std::nullopt, unit).value_or(rowUnit)};
    }
    if (const auto baseUnit = pricedBaseUnit(rows, request.tarifa, unit)) {
        return {.tarifa = request.tarifa, .unit = *baseUnit};
    }
    return {.tarifa = isPriced(rows, request.tarifa, {}) ? request.tarifa : QString()};
}

/// Of the current rows that pass the filter and carry no discount, the one that ends last.
const TariffRow* priceRow(const PriceRows& rows, const RowFilter& filter)
{
    const TariffRow* best = nullptr;
    for (const TariffRow& row : rows.tariffs) {
        const bool passes = row.trimmedCode && row.current && row.dto == 0 &&
                            row.isIn(filter.unit) &&
                            (!filter.tarifa || row.tarifa == filter.tarifa);
        if (passes && (best == nullptr || row.endOrder > best->endOrder)) {
            best = &row;
        }
    }
    return best;
}

} // namespace

resultatPreu PVP(MyApp& myapp, const peticioPreu& request)
{
    if (myapp.settings.isObradorNiveo()) {
        return myapp.hooks.PVPCustom(request);
    }
    const auto terms = readArticleTerms(myapp, request.article);
    return PVP(readPriceRows(myapp, request.article), terms ? terms->tarifa1 : 0, request);
}

resultatPreu PVP(const PriceRows& rows, double tarifa1, const peticioPreu& request)
{
    const TariffRow* row = priceRow(rows, chooseRows(rows, request));
    if (row == nullptr) {
        return {.preu = tarifa1};
    }
    double preu = row->preu;
    if (!row->isIn(request.unidadmedida)) {
        const UnitRow* conversion = rows.unit(request.unidadmedida);
        preu *= conversion == nullptr ? 0 : conversion->cantidad;
    }
    if (row->includesVat && request.iva != 0) {
        preu /= 1 + request.iva / 100;
    }
    return {.preu = preu, .tarifa = row->tarifa.value_or(QString()), .preufixe = row->preufixe};
}

peticioPreu priceRequest(const MyApp& myapp, const QString& article, const QString& unit)
{
    return {.article = article,
            .unidadmedida = unit,
            .tarifa = myapp.dbCliente.codic_tarifa,
            .tarifa2 = myapp.dbCliente.codic_tarifa2,
            .client = myapp.dbCliente.codic_client};
}

} // namespace vendora

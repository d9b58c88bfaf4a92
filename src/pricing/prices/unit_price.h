#pragma once

#include "core/records/requests.h"
#include "pricing/prices/price_rows.h"

namespace vendora {

/// The price of one unit of an article, from its tariff rows or else its base price.
resultatPreu PVP(MyApp& myapp, const peticioPreu& request);

/// The same rule over rows that are already in memory; `tarifa1` is the base price.
resultatPreu PVP(const PriceRows& rows, double tarifa1, const peticioPreu& request);

/// The request for the current customer's price of an article in a unit.
peticioPreu priceRequest(const MyApp& myapp, const QString& article, const QString& unit);

} // namespace vendora

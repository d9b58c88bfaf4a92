#pragma once

namespace vendora {

struct MyApp;

/// Stores the customer's discount, net price and tariff price in every row of `articles`, for the
/// catalogue to show. When that fails, all rows keep their values.
void UpdateDtos(MyApp& myapp);

/// `UpdateDtos` and `CheckProductesCarrito` as one change, so that the cart never lags behind.
void refreshPrices(MyApp& myapp);

} // namespace vendora

/*
 * Chooses the stock text and its tone, the first matching case winning.
 */
#include "catalogue/article/stock_label.h"

#include "core/myapp.h"

namespace vendora {

StockLabel stockLabel(const MyApp& myapp, const Stock& stock)
{
    if (!myapp.isLoggedIn() || myapp.settings.TipoStock.isEmpty()) {
        return {};
    }
    // Tested before the count, so an article made to order with 5 in stock still reads "BAJO
    // ENCARGO".
    if (stock.madeToOrder) {
        return {.text = u"BAJO ENCARGO"_s, .tone = Availability::MadeToOrder};
    }
    if (stock.existencias > 0) {
        return {.text = u"EN STOCK"_s, .tone = Availability::InStock};
    }
    return {.text = u"NO DISPONIBLE"_s, .tone = Availability::OutOfStock};
}

} // namespace vendora

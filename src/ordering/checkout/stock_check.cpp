/*
 * Asks for the stock of the cart's lines one by one and counts the answers down. The last answer
 * to arrive, in whatever order, marks the stock as checked and calls back.
 */
#include "ordering/checkout/stock_check.h"

#include "backoffice/link/online_query.h"
#include "core/myapp.h"
#include "pricing/stock.h"

namespace vendora {

void checkStockOnline(MyApp& myapp, QObject* owner, const std::function<void()>& done)
{
    const auto pending = std::make_shared<int>(0);
    for (const liniaCarrito& line : myapp.dbLineas) {
        if (line.Cantidad <= 0) {
            continue;
        }
        // Shared by the callbacks, since they run on after this function has returned.
        ++*pending;
        sendStockQuery(
            myapp, line.num_producto, StockAsker::Checkout, owner,
            [&myapp, pending, done, article = line.num_producto](std::optional<double> stock) {
                if (stock) {
                    storeStock(myapp, article, *stock);
                }
                if (--*pending == 0) {
                    myapp.stockRevisado = true;
                    done();
                }
            });
    }
}

} // namespace vendora

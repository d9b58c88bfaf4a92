/*
 * Offers an online stock update, sends the query, stores the answer and reports the outcome. The
 * question is tied to the owner, but the query to `myapp.lifetime`, so an answer is still stored
 * after the screen has closed.
 */
#include "catalogue/sheet/stock_refresh.h"

#include "backoffice/link/online_query.h"
#include "core/myapp.h"
#include "pricing/stock.h"

namespace vendora {

namespace {

const QString kTitle = u"Stock"_s;

void refreshStock(MyApp& myapp, const QString& article, QObject* owner,
                  const std::function<void()>& stored)
{
    // The QPointer turns null when the owner is destroyed. A plain pointer would still look valid,
    // and `stored` could then run on a screen that no longer exists.
    sendStockQuery(myapp, article, StockAsker::ProductSheet, &myapp.lifetime,
                   [&myapp, article, owner = QPointer(owner), stored](std::optional<double> stock) {
                       // `storeStock` is reached only with an answer in hand; a missing answer and
                       // a failed write give the same message.
                       if (!stock || !storeStock(myapp, article, *stock)) {
                           myapp.ui.alert({kTitle, u"No se ha podido actualizar"_s});
                           return;
                       }
                       // Runs before the message, so the sheet is already redrawn when the success
                       // is announced.
                       if (owner) {
                           stored();
                       }
                       myapp.ui.alert({kTitle, u"Stock actualizado"_s});
                   });
}

} // namespace

void offerStockRefresh(MyApp& myapp, const QString& article, QObject* owner,
                       std::function<void()> stored)
{
    if (myapp.settings.HostKvController.isEmpty()) {
        return;
    }
    myapp.ui.ask({.title = kTitle,
                  .message = u"¿Quiere actualizar el stock online?"_s,
                  .buttons = {u"Cancelar"_s, u"Aceptar"_s}},
                 owner, [&myapp, article, owner, stored = std::move(stored)](Alert::Answer answer) {
                     // Answers count from 0 in the order of the buttons, so 1 is "Aceptar".
                     if (answer == 1) {
                         refreshStock(myapp, article, owner, stored);
                     }
                 });
}

} // namespace vendora

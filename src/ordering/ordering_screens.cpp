/*
 * Registers the ordering screens with the screen manager, tying each route to a class, a QML view
 * and the arguments for its constructor. Code elsewhere moves between screens by route alone, so a
 * screen can be reached only if its route is registered. Some classes and views serve two routes,
 * and a change to one of those affects both.
 */
#include "ordering/ordering_screens.h"

#include "ordering/account/history_screen.h"
#include "ordering/account/receipts_screen.h"
#include "ordering/calculator/calculator_overlay.h"
#include "ordering/cart/cart_screen.h"
#include "ordering/delivery/delivery_overlay.h"
#include "ordering/documents/documents_screen.h"
#include "ordering/payment/card_page_screen.h"
#include "ordering/payment/payment_method_screen.h"
#include "ordering/sale/sale_overlay.h"
#include "ui/navigation/screen_manager.h"

namespace vendora {

void addOrderingScreens(ScreenManager& screens, MyApp& myapp)
{
    screens.add<CalculatorOverlay>(routes::calculadora, "Vendora/Ordering/CalculatorView.qml",
                                   myapp);
    screens.add<SaleOverlay>(routes::popVenta, "Vendora/Ordering/SaleView.qml", myapp);
    screens.add<CartScreen>(routes::finpedido, "Vendora/Ordering/CartView.qml", myapp);
    screens.add<DeliveryOverlay>(routes::entrega, "Vendora/Ordering/DeliveryView.qml", myapp);
    // The older route uses the same class as the one above; only this argument and the view set
    // them apart.
    static constexpr auto kOlderForm = DeliveryOverlay::Form::Card;
    screens.add<DeliveryOverlay>(routes::entrega_COPIASEGURIDAD,
                                 "Vendora/Ordering/DeliveryCardView.qml", myapp, kOlderForm);
    screens.add<PaymentMethodScreen>(routes::pagoPedido, "Vendora/Ordering/PaymentMethodView.qml",
                                     myapp);
    screens.add<CardPageScreen>(routes::pagoWeb, "Vendora/Ordering/CardPageView.qml", myapp);

    // Receipts and history share one view, so both classes must offer the properties and methods
    // that it uses.
    screens.add<ReceiptsScreen>(routes::cobros, "Vendora/Ordering/RecordListView.qml", myapp);
    screens.add<HistoryScreen>(routes::docshistory, "Vendora/Ordering/RecordListView.qml", myapp);
    screens.add<DocumentsScreen>(routes::docscomerciales, "Vendora/Ordering/DocumentsView.qml",
                                 myapp);
    // The documents screen goes to this route when the system cannot open a downloaded file.
    screens.add<DocumentViewerScreen>(routes::documentosweb,
                                      "Vendora/Ordering/DocumentViewerView.qml", myapp);
}

} // namespace vendora

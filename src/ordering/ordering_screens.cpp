#include "ordering/ordering_screens.h"

#include "ordering/calculator/calculator_overlay.h"
#include "ordering/cart/cart_screen.h"
#include "ordering/sale/sale_overlay.h"
#include "ui/navigation/screen_manager.h"

namespace vendora {

void addOrderingScreens(ScreenManager& screens, MyApp& myapp)
{
    screens.add<CalculatorOverlay>(routes::calculadora, "Vendora/Ordering/CalculatorView.qml",
                                   myapp);
    screens.add<SaleOverlay>(routes::popVenta, "Vendora/Ordering/SaleView.qml", myapp);
    screens.add<CartScreen>(routes::finpedido, "Vendora/Ordering/CartView.qml", myapp);
}

} // namespace vendora

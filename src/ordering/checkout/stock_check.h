#pragma once

#include <QObject>

#include <functional>

namespace vendora {

struct MyApp;

/// Asks the back office for the stock of every line with a quantity and stores the answers; an
/// article without one keeps its stored stock. Once all are in, it sets `stockRevisado` and calls
/// `done`. Destroying `owner` calls the check off. The cart must hold some product.
void checkStockOnline(MyApp& myapp, QObject* owner, const std::function<void()>& done);

} // namespace vendora

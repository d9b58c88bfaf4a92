#pragma once

#include <QObject>

#include <functional>

namespace vendora {

struct MyApp;

/// Offers to ask the back office for the article's stock, when the edition has a controller. The
/// answer is stored and its outcome told even when `owner` has gone; `stored` runs only while it
/// has not.
void offerStockRefresh(MyApp& myapp, const QString& article, QObject* owner,
                       std::function<void()> stored);

} // namespace vendora

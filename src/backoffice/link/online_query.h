#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Questions that the back office's controller, `HostKvController`, answers at once. They run in the
// background; a callback runs exactly once, after the call has returned, unless `owner` has gone.

namespace vendora {

struct MyApp;

/// What the parameters of a configured query can refer to.
struct QueryContext {
    QString num_producto;
    QString almacen;
    QString unidadmedida;
    QString variante1;
    QString variante2;
    QString variante3;
    QString codic_client;
};

/// The text of the configured query `code`: the code, then ";" and the value of each parameter.
/// "" when there is no such query.
QString PreparaQuery(MyApp& myapp, const QString& code, const QueryContext& context);

/// Sends the configured query `code` for the current customer. `answered` gets the reply's last
/// line (see `parseQueryRecords`), or "" when there is no answer.
void sendConfiguredQuery(MyApp& myapp, const QString& code, QObject* owner,
                         std::function<void(const QString& answer)> answered);

/// Who asks for a stock, which decides how long the answer is waited for.
enum class StockAsker { ProductSheet, Checkout };

/// Asks for the stock of an article; several such queries may be under way. `answered` gets nothing
/// when the request fails or the answer is no number. Storing the stock is up to the caller.
void sendStockQuery(MyApp& myapp, const QString& articleCode, StockAsker asker, QObject* owner,
                    std::function<void(std::optional<double> stock)> answered);

} // namespace vendora

#pragma once

#include "backoffice/uploads/script.h"

#include <QDateTime>

namespace vendora {

struct MyApp;
struct cabeceraPedido;

/// The open order, already totalled, as the back office takes it in: the header statement and one
/// statement for each line with a quantity.
Script orderScript(const MyApp& myapp, const QDateTime& sentAt);

/// Puts in `header` the delivery data, the remarks and the payment terms that `script`, made by
/// `orderScript`, carries. False, and `header` as it was, when its first line is no such header.
bool readSentHeader(const QByteArray& script, cabeceraPedido& header);

} // namespace vendora

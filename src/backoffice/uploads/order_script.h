#pragma once

#include "backoffice/uploads/script.h"
#include "core/device/under_way.h"

#include <QDateTime>

namespace vendora {

struct MyApp;
struct cabeceraPedido;

/// The open order, already totalled, as the back office takes it in: the header statement and one
/// statement for each line with a quantity.
Script orderScript(const MyApp& myapp, const QDateTime& sentAt);

/// The order's remarks as the back office reads them when card attempts at the order may have
/// been charged though their outcome never came: each attempt's reference and amount follow the
/// customer's own remarks.
QString remarksNaming(const QString& remarks, const std::vector<CardAttempt>& attempts);

/// Puts in `header` the delivery data, the remarks and the payment terms that `script`, made by
/// `orderScript`, carries, the customer's own remarks without the attempts they name. False, and
/// `header` as it was, when its first line is no such header.
bool readSentHeader(const QByteArray& script, cabeceraPedido& header);

} // namespace vendora

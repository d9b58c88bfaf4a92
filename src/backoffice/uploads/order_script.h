#pragma once

#include "backoffice/uploads/script.h"

#include <QDateTime>

namespace vendora {

struct MyApp;

/// The open order, already totalled, as the back office takes it in: the header statement and one
/// statement for each line with a quantity.
Script orderScript(const MyApp& myapp, const QDateTime& sentAt);

} // namespace vendora

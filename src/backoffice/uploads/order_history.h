#pragma once

#include <QDateTime>

namespace vendora {

struct MyApp;

/// Writes the open order, already totalled, into the device's own history in place of any rows of
/// its number, and counts its articles among the usual products.
void recordOrder(MyApp& myapp, const QDateTime& sentAt);

/// Takes the open order out of the device's own history.
void forgetOrder(MyApp& myapp);

} // namespace vendora

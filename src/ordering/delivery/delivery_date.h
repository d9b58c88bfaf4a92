#pragma once

#include <QDate>

namespace vendora {

class Clock;
struct MyApp;

/// The delivery date to show, as YYYYMMDD; an order that has none yet is given one.
///
/// With weekly routes it is the next route day, while `fecha_envio` holds today: the back office
/// plans the route from that. Otherwise it is the chosen date, or the lead time from now.
QString settleDeliveryDate(MyApp& myapp);

/// Whether a delivery can still be asked for that day: today only until noon.
bool isDeliverable(const Clock& clock, QDate day);

} // namespace vendora

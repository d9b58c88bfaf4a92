#pragma once

#include <QString>

// The addresses in the open order's header: the working one and the one that is sent.
namespace vendora {

struct MyApp;

/// Gives an order that is not kept as it went and has no working address the customer's delivery
/// address, else the last of the listed ones, else (as the working address only) the fiscal one.
void applyDeliveryDefaults(MyApp& myapp);

/// Takes the address chooser's answer: "fiscal", the street of a listed address, or "" for none.
void chooseDeliveryAddress(MyApp& myapp, const QString& choice);

} // namespace vendora

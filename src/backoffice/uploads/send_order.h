#pragma once

namespace vendora {

struct MyApp;

// Both block, tell the user how the send ended and take the busy box down. With an empty cart, as
// after a second tap, they send nothing.

/// Whether the current customer's own data is on the device, so that an order can go out priced
/// and named as theirs; when it is not, the user has been told so.
bool confirmCustomerData(MyApp& myapp);

/// Sends the open order, provided that a remembered login still matches its user file.
void validacioUsuari(MyApp& myapp);

/// Totals the open order, records it in the local history and uploads its script. Success empties
/// the cart and goes to the home screen; failure keeps the cart for another try.
void enviarPedido(MyApp& myapp);

} // namespace vendora

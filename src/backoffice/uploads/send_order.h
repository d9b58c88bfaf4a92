#pragma once

namespace vendora {

struct MyApp;

// Both block, tell the user how the send ended and take the busy box down. With an empty cart, as
// after a second tap, they send nothing.

/// Sends the open order, provided that a remembered login still matches its user file.
void validacioUsuari(MyApp& myapp);

/// Totals the open order, records it in the local history and uploads its script. Success empties
/// the cart and goes to the home screen; failure keeps the cart for another try.
void enviarPedido(MyApp& myapp);

} // namespace vendora

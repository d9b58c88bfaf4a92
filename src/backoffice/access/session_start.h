#pragma once

namespace vendora {

struct MyApp;

/// Loads the records of `usuario`, restores the cart, opens the usage session and registers the
/// push token. After an import it also refreshes the net prices and re-prices the cart.
void IniciaSessio(MyApp& myapp, bool imported);

} // namespace vendora

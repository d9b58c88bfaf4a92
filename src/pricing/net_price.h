#pragma once

#include <QString>

namespace vendora {

struct MyApp;

/// The note "12 Unidad/CAJ, Unidad a: 0.85€" of an article sold in packs; "" for any other. The
/// price is what the cart charges for one base unit, as a line of its own shows it.
QString CalculaEquivalencia(MyApp& myapp, const QString& article);

} // namespace vendora

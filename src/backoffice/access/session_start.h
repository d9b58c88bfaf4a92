#pragma once

#include <QString>

namespace vendora {

struct MyApp;

inline const QString kDeviceDataTitle = QStringLiteral("Datos del dispositivo");
inline const QString kDeviceDataFails =
    QStringLiteral("No se pueden leer ni guardar los datos de este dispositivo. Cierre la "
                   "aplicación y vuelva a abrirla.");
inline const QString kDeviceDataNoRoom =
    QStringLiteral("No hay espacio en este dispositivo para guardar sus datos. Libere espacio y "
                   "vuelva a abrir la aplicación.");

/// Loads the records of `usuario`, restores the cart, opens the usage session and registers the
/// push token. After an import it also refreshes the net prices and re-prices the cart. When the
/// device's database fails, it stops there and tells the customer so.
void IniciaSessio(MyApp& myapp, bool imported);

} // namespace vendora

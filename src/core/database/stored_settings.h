#pragma once

namespace vendora {

struct MyApp;

/// Gives `PARAMETRES` and `CONFIGURATION` a default row when they have none.
void CheckParametres(MyApp& myapp);

/// Applies the settings that the back office stores, loads `dbCliente`, tidies the imported tables
/// and derives the flags that depend on them.
void ReadParametros(MyApp& myapp);

} // namespace vendora

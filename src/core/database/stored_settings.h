#pragma once

#include <QString>

namespace vendora {

class Database;
struct MyApp;

/// Gives `PARAMETRES` and `CONFIGURATION` a default row when they have none.
void CheckParametres(MyApp& myapp);

/// Applies the settings that the back office stores, loads `dbCliente`, tidies the imported tables
/// and derives the flags that depend on them.
void ReadParametros(MyApp& myapp);

/// Deletes the rows of `tariff` of every article that has a row of another tariff.
void deleteSupersededPrices(Database& database, const QString& tariff);

} // namespace vendora

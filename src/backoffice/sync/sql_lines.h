#pragma once

#include <QString>

namespace vendora {

struct MyApp;

inline constexpr QLatin1StringView kSqlLinesFile("BrelvantaPC.dll");

/// Runs the SQL-lines file of the sync inbox, if there is one, in one transaction, and deletes it.
/// A failing line is skipped; the app's tables have their layout back before the commit. False when
/// the changes cannot be kept: nothing has changed then.
bool ImportarSincro(MyApp& myapp);

/// Fetches the current user's SQL-lines file from the web server in the background and imports it,
/// unless the user has changed by then.
void checkSincro(MyApp& myapp);

} // namespace vendora

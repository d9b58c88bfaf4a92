#pragma once

#include <QString>

namespace vendora {

struct MyApp;

inline constexpr QLatin1StringView kSqlLinesFile("BrelvantaPC.dll");

/// How an import ended.
enum class ImportOutcome {
    Imported,
    Failed,  ///< nothing has changed, and the payload may come again
    Refused, ///< it passed a bound of its run: nothing has changed, and it does not run again
};

/// Runs the SQL-lines file of the sync inbox, if there is one, in one transaction and within the
/// bounds of the settings, and deletes it. A failing line is skipped; the app's tables have their
/// layout back before the commit. A file that passes a
/// bound is undone, and refused from then on, from the archive and from the web server alike.
ImportOutcome ImportarSincro(MyApp& myapp);

/// Fetches the current user's SQL-lines file from the web server in the background and imports it,
/// unless the user has changed by then.
void checkSincro(MyApp& myapp);

} // namespace vendora

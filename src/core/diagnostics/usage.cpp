/*
 * Stores each usage event as a row of USER_STATS, its code going to ARTICULO for a product sheet
 * and to CODIGO for any other event.
 */
#include "core/diagnostics/usage.h"

#include "core/helpers/dates.h"
#include "core/myapp.h"

namespace vendora {
namespace {

const char* storedKind(UsageEvent event)
{
    switch (event) {
    case UsageEvent::Highlight:
        return "HIG";
    case UsageEvent::FeaturedTile:
        return "DES";
    case UsageEvent::Category:
        return "CAT";
    case UsageEvent::Search:
        return "SCH";
    case UsageEvent::ProductSheet:
        break;
    }
    // A product sheet has no kind of its own: its row has an empty TIPO and is told by its
    // ARTICULO.
    return "";
}

} // namespace

void UserStat(MyApp& myapp, UsageEvent event, const QString& code)
{
    // Without a session there is nothing to file the event under, so it is dropped.
    if (myapp.settings.isValdoriaFogones() || myapp.session.isEmpty()) {
        return;
    }
    const Clock& clock = myapp.platform.clock;
    const bool ofArticle = event == UsageEvent::ProductSheet;
    myapp.dbConn.execute(
        "INSERT INTO USER_STATS (SESSION, FECHA, HORA, ARTICULO, USUARIO, TIPO, CODIGO)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)",
        {myapp.session, localDate(clock), localDateTime(clock), ofArticle ? code : QString(),
         myapp.usuario, storedKind(event), ofArticle ? QString() : code});
}

} // namespace vendora

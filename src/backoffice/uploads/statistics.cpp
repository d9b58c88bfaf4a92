/*
 * Records usage in local tables and uploads it as a script of SQL statements. `session` ties the
 * steps together: opening a session inserts a row under that id, and the ticks and the sold mark
 * update the row with the same id. `EnviaStatS` replaces the id, so a sale has to be marked before
 * it is called. Sessions and events are deleted once their upload is done, while favourites stay
 * and are sent whole each time.
 */
#include "backoffice/uploads/statistics.h"

#include "backoffice/link/transfers.h"
#include "backoffice/uploads/script.h"
#include "core/helpers/dates.h"
#include "core/myapp.h"
#include "platform/console.h"
#include "platform/files/files.h"

namespace vendora {
namespace {

Script::Field textField(const SqlRow& row, const char* column)
{
    return {column, sqlText(row[column].toText())};
}

// The number goes out bare, without quotes, unlike the values of `textField`.
Script::Field numberField(const SqlRow& row, const char* column)
{
    return {column, QString::number(row[column].toInteger())};
}

void addSessions(Database& database, Script& script)
{
    database.forEach("SELECT * FROM USER_SESSIONS", {}, [&](const SqlRow& row) {
        // Read as an integer and then quoted, so 90 seconds go out as '90', while ID and VENTASN
        // go out bare.
        const QString seconds = QString::number(row["TIEMPOCONEXION"].toInteger());
        script.addInsert("USER_SESSIONS", {numberField(row, "ID"),
                                           textField(row, "FECHA"),
                                           textField(row, "INICIOCONEXION"),
                                           numberField(row, "VENTASN"),
                                           {"TIEMPOCONEXION", sqlText(seconds)},
                                           textField(row, "USUARIO")});
    });
}

void addEvents(Database& database, Script& script)
{
    database.forEach("SELECT * FROM USER_STATS", {}, [&](const SqlRow& row) {
        script.addInsert("USER_STATS", {numberField(row, "SESSION"), textField(row, "FECHA"),
                                        textField(row, "HORA"), textField(row, "ARTICULO"),
                                        textField(row, "USUARIO"), textField(row, "TIPO"),
                                        textField(row, "CODIGO")});
    });
}

void addFavourites(Database& database, Script& script, const QString& user)
{
    constexpr auto kFavourites = "SELECT * FROM FAVORITOS WHERE ifnull(usuario, '') = ?";
    constexpr auto kLists = "SELECT * FROM CAPFAVORITOS WHERE ifnull(usuario, '') = ?";
    // Without a row in FAVORITOS for this user nothing is written, not even the DELETEs, whatever
    // CAPFAVORITOS holds. `ifnull` lets rows with no user count as those of the empty name.
    if (!database.value("SELECT count(*) FROM FAVORITOS WHERE ifnull(usuario, '') = ?", {user})
             .toBool()) {
        return;
    }
    // One literal serves the DELETEs and the INSERTs, so that the rows written are those that the
    // next upload's DELETEs will find.
    const Script::Field owner{"USUARIO", sqlText(user)};
    // The old rows go before the new ones are inserted, so that running the script again replaces
    // the favourites and does not double them.
    script.add(u"DELETE FROM CAPFAVORITOS WHERE USUARIO="_s + owner.value);
    script.add(u"DELETE FROM FAVORITOS WHERE USUARIO="_s + owner.value);
    database.forEach(kLists, {user}, [&](const SqlRow& row) {
        script.addInsert("CAPFAVORITOS", {textField(row, "NOM"), owner});
    });
    database.forEach(kFavourites, {user}, [&](const SqlRow& row) {
        script.addInsert("FAVORITOS",
                         {textField(row, "CODIC_ARTICLE"), textField(row, "DESC_ARTICLE"),
                          textField(row, "CODI"), owner});
    });
}

void clearDelivered(Database& database)
{
    // Both tables are emptied in one transaction, so that sessions and their events go together.
    Transaction transaction(database);
    database.execute("DELETE FROM USER_SESSIONS");
    database.execute("DELETE FROM USER_STATS");
    transaction.commit();
}

} // namespace

void openUsageSession(MyApp& myapp)
{
    const Clock& clock = myapp.platform.clock;
    myapp.session = localStamp(clock);
    // A row that already has this key is replaced, and its sale mark and time start again from 0.
    myapp.dbConn.execute("INSERT OR REPLACE INTO USER_SESSIONS "
                         "(ID, USUARIO, FECHA, INICIOCONEXION, VENTASN, TIEMPOCONEXION) "
                         "VALUES (?, ?, ?, ?, 0, 0)",
                         {myapp.session, myapp.usuario, localDate(clock), localDateTime(clock)});
}

void addSessionTime(MyApp& myapp)
{
    // The sum is made in the database, so two calls on a new row give 60 seconds. The user is
    // written again at each tick, so the row carries whoever was current at the last one.
    myapp.dbConn.execute(
        "UPDATE USER_SESSIONS SET TIEMPOCONEXION = TIEMPOCONEXION + ?, USUARIO = ? WHERE ID = ?",
        {kSessionTick.count(), myapp.usuario, myapp.session});
}

void markSessionSold(MyApp& myapp)
{
    // A mark and not a count: a second order in the same session leaves it at 1.
    myapp.dbConn.execute("UPDATE USER_SESSIONS SET VENTASN = 1 WHERE ID = ?", {myapp.session});
}

void EnviaStatS(MyApp& myapp)
{
    if (myapp.settings.isValdoriaFogones()) {
        return;
    }
    // Renewed before anything is gathered, and so even when there is nothing to send or the upload
    // fails. The new id also goes into the file name.
    myapp.session = localStamp(myapp.platform.clock);
    // Taken before the upload blocks, so an upload that runs past midnight is noted under the day
    // it began.
    const QString today = localDate(myapp.platform.clock);

    Script script;
    addSessions(myapp.dbConn, script);
    addEvents(myapp.dbConn, script);
    addFavourites(myapp.dbConn, script, myapp.usuario);
    if (script.content().isEmpty()) {
        return;
    }

    const QString name = u"sessions_%1_%2.dll"_s.arg(myapp.session, myapp.usuario);
    const Transfer transfer =
        sendFile(myapp, script.content(), myapp.dataPath(name), u"actions/"_s + name);
    // On failure the rows stay, and the next call sends them again with whatever has been added.
    // `stats.txt` keeps its old date.
    if (!transfer.isDone()) {
        qCInfo(console).noquote() << "Error sessions" << transfer.error;
        return;
    }
    clearDelivered(myapp.dbConn);
    writeFile(myapp.dataPath(u"stats.txt"_s), today.toUtf8());
}

} // namespace vendora

/*
 * Checks that EnviaStatS turns the session, event and favourites rows into one script of SQL
 * statements, and that it empties the session and event tables only once the upload has gone
 * through. After a refused upload the next call therefore sends the same rows. Nothing goes out
 * without rows to send, or under the default company setting.
 */
#include "back_office_fixture.h"
#include "backoffice/uploads/statistics.h"
#include "platform/files/files.h"

#include <QDir>

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using StatisticsTest = BackOfficeTest;

TEST_F(StatisticsTest, RowsAreKeptUntilTheirScriptHasBeenDelivered)
{
    myapp().settings.nomEmpresa = u"Otra"_s;
    openUsageSession(myapp());
    // The user is set only after the session was opened, yet the uploaded row names 1001.
    myapp().usuario = u"1001"_s;
    addSessionTime(myapp());
    addSessionTime(myapp());
    markSessionSold(myapp());
    app.sql("INSERT INTO USER_STATS (SESSION, FECHA, HORA, USUARIO, TIPO, CODIGO) VALUES "
            " (20260305090702, '20260305', '20260305 09:07:00', '1001', 'SCH', 'd''oli');"
            "INSERT INTO CAPFAVORITOS (NOM, usuario) VALUES ('L''hort', '1001'), ('other', '2');"
            "INSERT INTO FAVORITOS (CODIC_ARTICLE, codi, usuario) VALUES "
            " ('A', 'L''hort', '1001'), ('B', 'other', '2');");
    office.refuseUploads();
    EnviaStatS(myapp());
    EXPECT_FALSE(fileExists(u"stats.txt"_s, myapp().directoriCache));

    office.refuseUploads(false);
    // A day later, the script's name and stats.txt carry the 6th while the rows keep the 5th,
    // which tells the time of sending from the time of use.
    app.device.time.advance(24h);
    EnviaStatS(myapp());

    // The two calls of addSessionTime add up to 60. The DELETEs stand before the INSERTs, so
    // running the script replaces the user's lists; user 2's are left out, and the quote in L'hort
    // stays doubled.
    EXPECT_EQ(office.readUpload(u"actions"_s, u"sessions_20260306090702_1001.dll"_s),
              "INSERT INTO USER_SESSIONS (ID,FECHA,INICIOCONEXION,VENTASN,TIEMPOCONEXION,USUARIO) "
              "VALUES (20260305090702,'20260305','20260305 09:07:00',1,'60','1001')\r\n"
              "INSERT INTO USER_STATS (SESSION,FECHA,HORA,ARTICULO,USUARIO,TIPO,CODIGO) "
              "VALUES (20260305090702,'20260305','20260305 09:07:00','','1001','SCH','d''oli')\r\n"
              "DELETE FROM CAPFAVORITOS WHERE USUARIO='1001'\r\n"
              "DELETE FROM FAVORITOS WHERE USUARIO='1001'\r\n"
              "INSERT INTO CAPFAVORITOS (NOM,USUARIO) VALUES ('L''hort','1001')\r\n"
              "INSERT INTO FAVORITOS (CODIC_ARTICLE,DESC_ARTICLE,CODI,USUARIO) "
              "VALUES ('A','','L''hort','1001')\r\n");
    EXPECT_THAT(rows("SELECT 1 FROM USER_SESSIONS UNION SELECT 1 FROM USER_STATS"), IsEmpty());
    EXPECT_EQ(readFile(myapp().dataPath(u"stats.txt"_s)), "20260306");
    EXPECT_THAT(QDir(myapp().directoriCache).entryList({u"sessions_*"_s}), IsEmpty());
}

TEST_F(StatisticsTest, NothingIsSentWithoutRowsOrInAnEditionWithoutStatistics)
{
    openUsageSession(myapp());
    EnviaStatS(myapp());
    EXPECT_THAT(rows("SELECT ID FROM USER_SESSIONS"), ElementsAre("20260305090702"));

    myapp().settings.nomEmpresa = u"Otra"_s;
    // The heading of a list, with no favourites in it, is not enough to be sent.
    app.sql("DELETE FROM USER_SESSIONS; INSERT INTO CAPFAVORITOS (NOM) VALUES ('empty list')");
    EnviaStatS(myapp());

    EXPECT_THAT(newTransfers(), IsEmpty());
}

} // namespace
} // namespace vendora

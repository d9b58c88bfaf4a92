/*
 * Takes the app through whole logins against the fixture's back office and checks which files are
 * fetched, what the tables, folders and records in memory hold afterwards, and whether a session
 * begins. Most tests log in, change something, then log in again as the same user, another one or
 * a guest, with a restart between where the state has to come back from the device. newTransfers()
 * hands out the transfers since its last call, so the order of the calls matters.
 */
#include "back_office_fixture.h"
#include "backoffice/access/login_chain.h"
#include "backoffice/access/session_start.h"
#include "backoffice/sync/planner.h"
#include "core/device/device_files.h"
#include "platform/files/files.h"
#include "pricing/cart.h"
#include "pricing/paid_mark.h"

#include <QDir>

#include <filesystem>

namespace vendora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class LoginChainTest : public BackOfficeTest {
protected:
    void fillCart()
    {
        // ASSERT_EQ leaves only this helper when it fails; the calling test goes on with an empty
        // cart.
        ASSERT_EQ(InsertemLinia(myapp(), {.num_producto = sample::kOil.code}), CartResult::Done);
    }
};

TEST_F(LoginChainTest, AFirstLoginFetchesEverythingAndTheNextOneNothing)
{
    // A favourite without an owner, which the first login has to assign to the customer who logs
    // in.
    app.sql("INSERT INTO CAPFAVORITOS (NOM, usuario) VALUES ('Mía', '')");

    logIn(sample::kPlain.code);

    // The order counts: the stamps come first, since they decide what else is due, then the
    // database, then the pictures, the customer's own ahead of the shared ones.
    EXPECT_THAT(newTransfers(),
                ElementsAre("RETR users/1001/fileinfo.dll", "RETR users/1001/VENDORA2.zip",
                            "RETR categorias.zip", "RETR users/1001/destacados.zip",
                            "RETR destacados.zip", "RETR users/1001/highlights.zip",
                            "RETR highlights.zip"));
    EXPECT_EQ(myapp().dbCliente.nom_comercial, sample::kPlain.name);
    EXPECT_FALSE(myapp().dbArticles.empty());
    EXPECT_THAT(rows("SELECT 1 FROM articles WHERE preunet IS NULL"), IsEmpty());
    EXPECT_THAT(rows("SELECT usuario FROM CAPFAVORITOS"), ElementsAre("1001"));
    EXPECT_THAT(rows("SELECT ID, USUARIO, FECHA, VENTASN, TIEMPOCONEXION FROM USER_SESSIONS"),
                ElementsAre(myapp().session + u"|1001|20260305|0|0"_s));
    EXPECT_FALSE(app.ui.busy);
    EXPECT_FALSE(app.device.system.awake);

    fillCart();
    app.restart();
    logIn(sample::kPlain.code);

    // The stamps on the device now match, so only the list itself is fetched. The cart line has to
    // survive the restart and the login.
    EXPECT_THAT(newTransfers(), ElementsAre("RETR users/1001/fileinfo.dll"));
    EXPECT_EQ(myapp().dbLineas.size(), 1U);
    EXPECT_FALSE(myapp().dbHistorico.empty());
}

TEST_F(LoginChainTest, AGuestIsServedFromTheRootAndWipesNobodysCart)
{
    logIn(sample::kPlain.code);
    fillCart();
    app.restart();
    // Called only to discard the transfers of the first login.
    newTransfers();

    logIn({});
    EXPECT_THAT(newTransfers(), ElementsAre("RETR fileinfo.dll", "RETR VENDORA2.zip"));

    // The guest's database has replaced the customer's, so that is fetched again, while the cart
    // still belongs to the last customer and stays.
    logIn(sample::kPlain.code);
    EXPECT_THAT(newTransfers(), Contains("RETR users/1001/VENDORA2.zip"));
    EXPECT_EQ(myapp().dbLineas.size(), 1U);
}

TEST_F(LoginChainTest, AChangeOfUserWipesEvenOfflineAndLeavesTheArchiveDue)
{
    logIn(sample::kPlain.code);
    fillCart();
    // Puts something into each place that the next user must not see: a payment, rows of orders
    // and a receipt in memory. With the office stopped, the wipe cannot rely on a new database
    // replacing the old one.
    markOrderPaid(myapp(), myapp().dbCabecera.Importe_total);
    app.sql("INSERT INTO capventa (num_pedido) VALUES (1);"
            "INSERT INTO linventa (num_pedido) VALUES (1);");
    myapp().dbRecibos.resize(1);
    office.stop();

    logIn(sample::kHashed.code);

    for (const std::string table :
         {"capdocs", "lindocs", "CapCobros", "capventa", "linventa", "LinVentaTemp", "clients",
          "DireccionEnvioClients", "ESTADISTIQUES"}) {
        EXPECT_THAT(rows("SELECT 1 FROM " + table), IsEmpty()) << table;
    }
    EXPECT_EQ(myapp().dbCliente.nom_client, "");
    EXPECT_TRUE(myapp().dbLineas.empty() && myapp().dbHistorico.empty() &&
                myapp().dbRecibos.empty());
    EXPECT_EQ(amountPaid(myapp()), std::nullopt);
    // The highlights were fetched for the customer and go; the category pictures are shared and
    // stay.
    EXPECT_TRUE(QDir(myapp().dataPath(u"highlights"_s)).isEmpty());
    EXPECT_FALSE(QDir(myapp().dataPath(u"categorias"_s)).isEmpty());
    EXPECT_FALSE(app.ui.busy);

    office.start();
    app.restart();
    // The failed login must not have left stamps that claim the data are current, or this one
    // would fetch nothing and the tables would stay empty.
    logIn(sample::kHashed.code);
    EXPECT_EQ(myapp().dbCliente.nom_comercial, sample::kHashed.name);
    EXPECT_FALSE(QDir(myapp().dataPath(u"highlights"_s)).isEmpty());
}

TEST_F(LoginChainTest, ALoginDuringThePlannersQueueEndsWithoutThePreviousUsersData)
{
    myapp().usuario = sample::kPlain.code;
    SetLastUser(myapp(), sample::kPlain.code);
    // Without its archive the second user's download fails, so it cannot cover up rows that the
    // first user's waiting download may still bring in.
    QFile::remove(office.ftpPath(u"users/1002/VENDORA2.zip"_s));
    DescargarSN(myapp());

    logIn(sample::kHashed.code);

    EXPECT_THAT(rows("SELECT codic_client FROM clients"), IsEmpty());
    EXPECT_THAT(newTransfers(), Contains("RETR users/1002/VENDORA2.zip"));
    // A stamp of zero keeps the synchronization due at the next login.
    EXPECT_EQ(readDeviceStamps(myapp())[StampLine::Sync], "0");
    EXPECT_FALSE(myapp().downloads.downloading);
}

TEST_F(LoginChainTest, TheSessionStartsEvenWhenTheOverlayHasGone)
{
    auto overlay = std::make_unique<QObject>();
    // The callback is tied to the overlay, which is destroyed before the queue runs, so it must
    // not be called. Loading the articles and ending the busy state may not depend on it.
    DescargarSNLogin(myapp(), {}, overlay.get(), [] { ADD_FAILURE(); });
    overlay.reset();

    waitForQueue();

    EXPECT_FALSE(myapp().dbArticles.empty());
    EXPECT_FALSE(app.ui.busy);
}

TEST_F(LoginChainTest, SqlLinesThatComeWithADatabaseAreNeverRun)
{
    const QString empty = app.device.home.filePath(u"empty.sqlite"_s);
    // VACUUM INTO writes a complete copy of the open database, which gives the archive a valid one
    // to carry beside the SQL file.
    ASSERT_TRUE(myapp().dbConn.execute("VACUUM INTO ?", {empty}));
    publishArchive(u"users/1001/VENDORA2.zip"_s,
                   {{u"tramalux.sqlite"_s, readFile(empty).value_or("")},
                    {u"BrelvantaPC.dll"_s, "INSERT INTO VALORES (CODIGO) VALUES ('LINE')"}});

    logIn(sample::kPlain.code);

    // The stamp shows that the archive was accepted. Without this check, the missing row could
    // simply mean a failed download.
    EXPECT_NE(readDeviceStamps(myapp())[StampLine::Sync], "0");
    EXPECT_THAT(rows("SELECT CODIGO FROM VALORES"), IsEmpty());
    EXPECT_FALSE(fileExists(u"BrelvantaPC.dll"_s, myapp().directoriCache));
}

TEST_F(LoginChainTest, ThePushTokenIsRegisteredForTheDevicesCustomer)
{
    const QString name = u"brelvanta_token%1.dll"_s.arg(myapp().device.iddevice);
    // The quote in the token a'b is doubled for SQL. A guest's script deletes only the row without
    // a customer, so it cannot unregister one; a customer's deletes every row of the token before
    // it adds the new one.
    const auto script = [&](const QByteArray& condition, const QByteArray& customer) {
        return "DELETE FROM CLIENTS_TOKEN WHERE TOKEN='a''b'" + condition + "\r\n" +
               "INSERT INTO CLIENTS_TOKEN (CODIC_CLIENT,TOKEN,CODIC_PRODUCTE,FECHA_INSTALL,"
               "FECHA_UPGRADE,VERSION_APP) VALUES ('" +
               customer + "','a''b','331','20260305','" +
               app.device.time.now().toString(u"yyyyMMdd HH:mm").toUtf8() + ":00','1.0.64')\r\n";
    };
    myapp().token = u"a'b"_s;

    logIn({});
    EXPECT_EQ(office.readUpload(u"docs"_s, name), script(" AND CODIC_CLIENT=''", ""));

    logIn(sample::kPlain.code);
    EXPECT_EQ(office.readUpload(u"docs"_s, name), script("", "1001"));
}

TEST_F(LoginChainTest, ASessionDoesNotStartOnADatabaseFileThatHasBeenReplaced)
{
    logIn(sample::kPlain.code);
    fillCart();
    const QString copy = myapp().pathDB + u".copy"_s;
    ASSERT_TRUE(myapp().dbConn.execute("VACUUM INTO ?", {copy}));
    std::error_code error;
    // Unlike QFile::rename, this replaces an existing file. The open connection goes on with the
    // old file while the path names the new one, so a session written now would be lost with the
    // old file. Neither of them may change.
    std::filesystem::rename(copy.toStdString(), myapp().pathDB.toStdString(), error);
    ASSERT_FALSE(error);
    const QStringList sessions = rows("SELECT ID FROM USER_SESSIONS");
    const auto stored = readFile(myapp().pathDB);

    IniciaSessio(myapp(), false);

    EXPECT_THAT(app.ui.alertMessages(), ElementsAre(kDeviceDataFails));
    EXPECT_EQ(rows("SELECT ID FROM USER_SESSIONS"), sessions);
    EXPECT_EQ(readFile(myapp().pathDB), stored);
}

} // namespace
} // namespace vendora

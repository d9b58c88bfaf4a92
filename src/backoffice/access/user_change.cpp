#include "backoffice/access/user_change.h"

#include "backoffice/sync/download_plan.h"
#include "core/device/device_files.h"
#include "platform/files/files.h"
#include "pricing/cart.h"

namespace vendora {
namespace {

/// Every table that holds only the previous customer's rows: documents, receipts, sent orders,
/// profile, addresses, and the price, discount and promotion rows that the sync brought for them.
constexpr const char* kCustomerTables[] = {
    "capdocs",
    "lindocs",
    "CapCobros",
    "linventa",
    "capventa",
    "clients",
    "DireccionEnvioClients",
    "tarixprodu",
    "DescxClixPro",
    "CAPPROMOCIONES",
    "LINPROMOCIONES",
};

bool wipeTables(MyApp& myapp)
{
    Transaction transaction(myapp.dbConn);
    for (const std::string table : kCustomerTables) {
        if (!myapp.dbConn.execute("DELETE FROM " + table)) {
            return false;
        }
    }
    // Favourites lists without an owner are the guest's, whom the newcomer succeeds.
    for (const std::string table : {"FAVORITOS", "CAPFAVORITOS"}) {
        if (!myapp.dbConn.execute("DELETE FROM " + table +
                                      " WHERE ifnull(usuario, '') NOT IN ('', ?)",
                                  {myapp.usuario})) {
            return false;
        }
    }
    return myapp.dbConn.execute(
               "UPDATE articles SET DTO = NULL, PREUNET = NULL, CampoLibre10 = NULL") &&
           myapp.dbConn.execute("DELETE FROM ESTADISTIQUES WHERE CODIC_CLIENT <> ?",
                                {myapp.usuario}) &&
           transaction.commit();
}

} // namespace

bool wipePreviousUser(MyApp& myapp)
{
    // First, so that no kill leaves emptied tables under a stamp that says they are up to date, nor
    // a catalogue that prices by nothing.
    const bool marked = setAwaitingCustomerData(myapp, true);
    forgetStamp(myapp, kSyncArchive);
    myapp.dbCliente = {};
    myapp.tpcdtoPP = 0;
    myapp.dbHistorico.clear();
    myapp.dbRecibos.clear();
    myapp.Habituales.clear();
    myapp.dbLinPromociones.clear();
    myapp.dbCapPromociones.clear();
    const bool cartIsGone = closeOrder(myapp) != CartResult::NotSaved;
    return wipeTables(myapp) && cartIsGone && marked;
}

void wipeHomePictures(MyApp& myapp)
{
    for (const Archive& archive : {kDestacados, kHighlights}) {
        forgetStamp(myapp, archive);
        delFiles(archive.folder, myapp.directoriCache);
    }
}

} // namespace vendora

#include "backoffice/access/user_change.h"

#include "backoffice/sync/download_plan.h"
#include "platform/files/files.h"
#include "pricing/cart.h"

namespace vendora {
namespace {

bool wipeTables(MyApp& myapp)
{
    Transaction transaction(myapp.dbConn);
    for (const std::string table : {"capdocs", "lindocs", "CapCobros", "linventa", "capventa",
                                    "clients", "DireccionEnvioClients"}) {
        if (!myapp.dbConn.execute("DELETE FROM " + table)) {
            return false;
        }
    }
    return myapp.dbConn.execute("DELETE FROM ESTADISTIQUES WHERE CODIC_CLIENT <> ?",
                                {myapp.usuario}) &&
           transaction.commit();
}

} // namespace

bool wipePreviousUser(MyApp& myapp)
{
    // First, so that no kill leaves emptied tables under a stamp that says they are up to date.
    forgetStamp(myapp, kSyncArchive);
    myapp.dbCliente = {};
    myapp.tpcdtoPP = 0;
    myapp.dbHistorico.clear();
    myapp.dbRecibos.clear();
    myapp.Habituales.clear();
    const bool cartIsGone = closeOrder(myapp) != CartResult::NotSaved;
    return wipeTables(myapp) && cartIsGone;
}

void wipeHomePictures(MyApp& myapp)
{
    for (const Archive& archive : {kDestacados, kHighlights}) {
        forgetStamp(myapp, archive);
        delFiles(archive.folder, myapp.directoriCache);
    }
}

} // namespace vendora

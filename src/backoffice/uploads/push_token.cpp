/*
 * Builds a script that replaces the push token's row in CLIENTS_TOKEN and sends it under a name
 * that contains the device's id; without a token it does nothing.
 */
#include "backoffice/uploads/push_token.h"

#include "backoffice/link/transfers.h"
#include "backoffice/uploads/script.h"
#include "core/device/device_files.h"
#include "core/helpers/dates.h"
#include "core/helpers/lookups.h"
#include "core/myapp.h"

namespace vendora {

void sendPushToken(MyApp& myapp)
{
    if (myapp.token.isEmpty()) {
        return;
    }
    const QString customer = Dlookup(myapp, "codic_client", "clients").toText();

    Script script;
    // With a known customer, each row of the token goes, whoever it belonged to. Without one, only
    // rows that have no customer go, so a row tying the token to a customer survives the insert
    // below.
    script.add(u"DELETE FROM CLIENTS_TOKEN WHERE TOKEN="_s + sqlText(myapp.token) +
               (customer.isEmpty() ? u" AND CODIC_CLIENT=''"_s : QString()));
    script.addInsert("CLIENTS_TOKEN",
                     {
                         {"CODIC_CLIENT", sqlText(customer)},
                         {"TOKEN", sqlText(myapp.token)},
                         {"CODIC_PRODUCTE", sqlText(myapp.device.productCode)},
                         {"FECHA_INSTALL", sqlText(ReturnInstallDate(myapp))},
                         {"FECHA_UPGRADE", sqlText(localDateTime(myapp.platform.clock))},
                         {"VERSION_APP", sqlText(myapp.device.Appversion)},
                     });
    sendFile(myapp, script.content(), myapp.platform.folders.documents + u"/token.dll"_s,
             u"docs/brelvanta_token%1.dll"_s.arg(myapp.device.iddevice));
}

} // namespace vendora

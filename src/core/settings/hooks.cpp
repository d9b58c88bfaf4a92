/*
 * Fills every hook of this build: buying depends on the customer, the order check always passes,
 * and the rest log a line, do nothing or give a zero price.
 */
#include "core/settings/hooks.h"

#include "core/helpers/lookups.h"
#include "core/myapp.h"
#include "platform/console.h"

namespace vendora {
namespace {

bool customerMayBuy(MyApp& myapp)
{
    qCInfo(console) << "PreSaveProd";
    // A blocked customer stops at the first check, and `confirmCustomerData` does not run.
    return confirmNotBlocked(myapp) && confirmCustomerData(myapp);
}

bool acceptOrder()
{
    qCInfo(console) << "PreSaveDoc";
    return true;
}

} // namespace

Hooks configApp(MyApp& myapp)
{
    // `PreSaveProd` keeps a reference to `myapp`, which must outlive the hooks.
    return {
        .copyInitialFiles = [] {},
        .canvisDB = [] { qCInfo(console) << "canvisDB"; },
        .postRebreDB = [] { qCInfo(console) << "postRebreBT"; },
        .PreSaveProd = [&myapp](const resultatVenta&) { return customerMayBuy(myapp); },
        .PreSaveDoc = acceptOrder,
        .postSaveDoc = [] { qCInfo(console) << "postSaveDoc"; },
        .PVPCustom = [](const peticioPreu&) { return resultatPreu{}; },
        .UpdateDtosCustom = [] {},
    };
}

} // namespace vendora

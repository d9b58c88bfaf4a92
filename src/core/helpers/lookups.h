#pragma once

#include "platform/literals.h"
#include "platform/sql/sql_value.h"

#include <string_view>

namespace vendora {

struct MyApp;

/// The value of `expr` in the last row of `from` that meets `where` ("" for every row); null
/// without one. The three texts are the app's own: every value goes in `params`.
SqlValue Dlookup(MyApp& myapp, std::string_view expr, std::string_view from,
                 std::string_view where = {}, const SqlParams& params = {});

/// Whether some row of `from` meets `where` ("" for every row).
bool anyRow(MyApp& myapp, std::string_view from, std::string_view where = {},
            const SqlParams& params = {});

/// The description of a unit of measure; "" for an unknown one.
QString unitDescription(MyApp& myapp, const QString& unit);

/// Whether some category has this one as its parent.
bool hasSubcategories(MyApp& myapp, const QString& category);

/// Whether the current customer is free of unpaid receipts that are overdue.
bool ControlPagos(MyApp& myapp);

/// Whether the current customer may buy; a blocked one is told why not.
bool confirmNotBlocked(MyApp& myapp);

/// What the user is told of an order that cannot be made or sent before the customer's own data
/// has come, after a change of user.
inline const QString kAwaitingCustomerData =
    u"Faltan por descargar sus datos de cliente. Inténtelo de nuevo más tarde."_s;

/// Whether the current customer's own data has come since a change of user, so that a line can be
/// priced on their terms; when it has not, the user is told so.
bool confirmCustomerData(MyApp& myapp);

/// The same, and whether the customer has a name for an order to go out under.
bool confirmOrderCustomer(MyApp& myapp);

} // namespace vendora

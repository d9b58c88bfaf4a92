/*
 * Answers short questions about the local database and the current customer. The database helpers
 * build their SELECT with query and run it on myapp.dbConn, most of them through Dlookup or
 * anyRow. The confirm functions read the customer held in memory and show an alert themselves when
 * the answer is no.
 */
#include "core/helpers/lookups.h"

#include "core/helpers/dates.h"
#include "core/myapp.h"

namespace vendora {
namespace {

// Joins the parts as they stand, without quoting: "1" and "CapCobros" give "SELECT 1 FROM
// CapCobros".
std::string query(std::string_view expr, std::string_view from, std::string_view where)
{
    std::string sql = "SELECT ";
    sql.append(expr).append(" FROM ").append(from);
    if (!where.empty()) {
        sql.append(" WHERE ").append(where);
    }
    return sql;
}

} // namespace

SqlValue Dlookup(MyApp& myapp, std::string_view expr, std::string_view from, std::string_view where,
                 const SqlParams& params)
{
    return myapp.dbConn.value(query(expr, from, where), params);
}

bool anyRow(MyApp& myapp, std::string_view from, std::string_view where, const SqlParams& params)
{
    // Selecting the constant 1 makes null mean "no row"; a real column could be null in a matching
    // row.
    return !myapp.dbConn.value(query("1", from, where) + " LIMIT 1", params).isNull();
}

QString unitDescription(MyApp& myapp, const QString& unit)
{
    return Dlookup(myapp, "descripcion", "UNIDADMEDIDA", "codigo = ?", {unit}).toText();
}

bool hasSubcategories(MyApp& myapp, const QString& category)
{
    return anyRow(myapp, "Categorias", "proviene = ?", {category});
}

bool ControlPagos(MyApp& myapp)
{
    // The comparison is strict, so a receipt due today is not overdue yet; both sides need the
    // YYYYMMDD form to compare in date order.
    return !anyRow(myapp, "CapCobros", "liquidada = 0 AND fechavto < ? AND codic_client = ?",
                   {localDate(myapp.platform.clock), myapp.dbCliente.codic_client});
}

bool confirmNotBlocked(MyApp& myapp)
{
    if (myapp.dbCliente.isBlocked()) {
        myapp.ui.alert({.title = u"Estado"_s, .message = myapp.settings.txtClienteBloqueado});
    }
    return !myapp.dbCliente.isBlocked();
}

namespace {

// While awaitingCustomerData is set the answer is no either way; `named` adds the test for a name.
bool confirmCustomerData(MyApp& myapp, bool named)
{
    // A blank name is the mark of a customer whose records never arrived.
    if (!myapp.awaitingCustomerData &&
        (!named || !myapp.dbCliente.nom_client.trimmed().isEmpty())) {
        return true;
    }
    myapp.ui.alert({.title = u"Mi pedido"_s, .message = kAwaitingCustomerData});
    return false;
}

} // namespace

bool confirmCustomerData(MyApp& myapp)
{
    return confirmCustomerData(myapp, false);
}

bool confirmOrderCustomer(MyApp& myapp)
{
    return confirmCustomerData(myapp, true);
}

} // namespace vendora

#include "core/helpers/lookups.h"

#include "core/helpers/dates.h"
#include "core/myapp.h"

namespace vendora {

SqlValue Dlookup(MyApp& myapp, std::string_view expr, std::string_view from, std::string_view where,
                 const SqlParams& params)
{
    std::string sql = "SELECT ";
    sql.append(expr).append(" FROM ").append(from);
    if (!where.empty()) {
        sql.append(" WHERE ").append(where);
    }
    return myapp.dbConn.value(sql, params);
}

bool ControlPagos(MyApp& myapp)
{
    return !Dlookup(myapp, "count(*)", "CapCobros",
                    "liquidada = 0 AND fechavto < ? AND codic_client = ?",
                    {localDate(myapp.platform.clock), myapp.dbCliente.codic_client})
                .toBool();
}

} // namespace vendora

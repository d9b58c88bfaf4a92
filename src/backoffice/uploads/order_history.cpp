/*
 * Keeps the device's copy of an order in capventa and linventa, under the order's number.
 * `recordOrder` clears what that number already has, writes the header and then the lines with a
 * quantity, and renews the customer's ESTADISTIQUES rows, all inside one transaction. The data
 * comes from the `MyApp` it is given, whose header, customer, lines and order number must already
 * describe the order; no total is worked out here.
 */
#include "backoffice/uploads/order_history.h"

#include "core/helpers/dates.h"
#include "core/myapp.h"
#include "platform/numbers.h"

namespace vendora {
namespace {

// Turns an amount held as text into the number to store; text that does not parse is stored as 0.
double amount(const QString& digits)
{
    return parseNumber(digits).value_or(0);
}

void insertHeader(MyApp& myapp, const QDateTime& sentAt)
{
    const cabeceraPedido& header = myapp.dbCabecera;
    // The values follow the placeholders one by one, and cod_tarifa and total_ivainclos have none
    // because the statement fills them with literals. A commercial discount that is not set is
    // stored as 0.
    myapp.dbConn.execute(
        "INSERT INTO capventa (num_pedido, serie, fecha, hora, grup_iva, cod_tarifa, observacions, "
        "total, total_iva, total_ivainclos, Importe_total, Importe_Impost1, Importe_Impost2, "
        "domicili, ciutat, cp, provincia, telefon, nom_entrega, fecha_envio, "
        "TPC_descPP, TPC_descCIAL, total_descPP, total_descCIAL, facturat) "
        "VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {myapp.num_Pedido,
         myapp.usuario,
         dateAsDB(sentAt.date()),
         dateTimeAsDB(sentAt),
         myapp.dbCliente.codic_ivaneg,
         header.observacions,
         amount(header.total),
         amount(header.total_iva),
         amount(header.Importe_total),
         amount(header.Importe_Impost1),
         amount(header.Importe_Impost2),
         header.domicili,
         header.ciutat,
         header.cp,
         header.provincia,
         header.telefon,
         header.nom_entrega,
         header.fecha_envio,
         header.TPC_descPP,
         header.TPC_descCIAL.value_or(0),
         amount(header.total_descPP),
         amount(header.total_descCIAL),
         header.facturat});
}

/// With the discounts that the upload carries, so that the copy shows what the customer was
/// charged.
void insertLine(MyApp& myapp, const liniaCarrito& line, int position, const QDateTime& sentAt)
{
    // VARIANTE3 and tipo are literals in the statement, so the discount values come straight after
    // dVARIANTE2. The two prices are text and go through `amount`; the other figures are bound as
    // the line holds them.
    myapp.dbConn.execute(
        "INSERT INTO linventa (num_pedido, serie_pedido, Lin_pedido, Fecha_pedido, num_producto, "
        "Descripcion, Cantidad, observacions, Precio_unitario, precioud, Tpc_impost1, Tpc_impost2, "
        "Importe, Importe_impost1, Importe_impost2, codigo_tarifa, Grup_Iva, Familia, subfamilia, "
        "unidadmedida, VARIANTE1, VARIANTE2, dVARIANTE1, dVARIANTE2, VARIANTE3, tipo, "
        "Tpc_DtoCliProd, Tpc_DtoCliProd2, TPC_DtoPP, TPC_DtoCom, Importe_DtoCliPro, Importe_DtoPP, "
        "importe_dtocom) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', "
        "?, ?, ?, ?, ?, ?, ?)",
        {myapp.num_Pedido,
         myapp.usuario,
         position,
         dateAsDB(sentAt.date()),
         line.num_producto,
         line.Descripcion,
         line.Cantidad,
         line.observacions,
         amount(line.Precio_unitario),
         amount(line.precioud),
         line.Tpc_impost1,
         line.Tpc_impost2,
         line.Importe,
         line.Importe_impost1,
         line.Importe_impost2,
         line.codigo_tarifa,
         line.Grup_Iva,
         line.Familia,
         line.subfamilia,
         line.unidadmedida,
         line.VARIANTE1,
         line.VARIANTE2,
         line.dVARIANTE1,
         line.dVARIANTE2,
         line.Tpc_DtoCliProd,
         line.Tpc_DtoCliProd2,
         line.TPC_DtoPP,
         line.TPC_DtoCom,
         line.Importe_DtoCliPro,
         line.Importe_DtoPP,
         line.importe_dtocom});
}

// Deleting before inserting leaves one row for the customer and article, also when the article is
// on two lines of the order or a sync has already brought the pair.
void renewUsualProduct(MyApp& myapp, const QString& article)
{
    const SqlParams pair{myapp.usuario, article};
    myapp.dbConn.execute("DELETE FROM ESTADISTIQUES WHERE CODIC_CLIENT = ? AND CODIC_ARTICLE = ?",
                         pair);
    myapp.dbConn.execute("INSERT INTO ESTADISTIQUES (CODIC_CLIENT, CODIC_ARTICLE) VALUES (?, ?)",
                         pair);
}

} // namespace

void recordOrder(MyApp& myapp, const QDateTime& sentAt)
{
    Transaction transaction(myapp.dbConn);
    forgetOrder(myapp);
    insertHeader(myapp, sentAt);
    // Counts the lines written, not the lines looked at: quantities 2, 0 and 5 are stored as
    // positions 1 and 2, the numbering that `orderScript` gives them too.
    int position = 0;
    for (const liniaCarrito& line : myapp.dbLineas) {
        if (line.Cantidad != 0) {
            insertLine(myapp, line, ++position, sentAt);
            renewUsualProduct(myapp, line.num_producto);
        }
    }
    transaction.commit();
}

// Matches by number alone, whatever the series. The header and its lines go in one transaction,
// which is nested in the one of `recordOrder` when called from there.
void forgetOrder(MyApp& myapp)
{
    Transaction transaction(myapp.dbConn);
    myapp.dbConn.execute("DELETE FROM capventa WHERE num_pedido = ?", {myapp.num_Pedido});
    myapp.dbConn.execute("DELETE FROM linventa WHERE num_pedido = ?", {myapp.num_Pedido});
    transaction.commit();
}

} // namespace vendora

/*
 * Fills the app's lists from its database, replacing what they held. `ReadArticles` is the widest
 * load: it refills the catalogue, then the habitual articles and the promotions, and ends by
 * shrinking the database cache. The history, the receipts and the commercial documents are loaded
 * separately, the last being returned to the caller instead of kept in `MyApp`. Columns are read
 * by position, so each query and the record built from it must change together.
 */
#include "core/database/loaders.h"

#include "core/database/catalogue_reader.h"
#include "core/device/receipt_outbox.h"
#include "core/helpers/lookups.h"
#include "core/myapp.h"

namespace vendora {

// Until a file is stored in it, nobody can tell an article's image folder from a missing one, and a
// folder for each article would cost more than the whole load.
void ReadArticles(MyApp& myapp)
{
    readCatalogue(myapp.dbConn, myapp.ordenpro, myapp.dbArticles);
    // The catalogue is refilled in the same vector, so pointers and positions taken from it before
    // the load no longer hold. The number differs after each load.
    ++myapp.catalogueVersion;
    myapp.settings.VALES = anyRow(myapp, "VALORES", "TIPO = 'VALE'");
    ReadHabituales(myapp);
    ReadLinPromociones(myapp);
    ReadCapPromociones(myapp);
    // Every article's page has passed through the database's cache, which nothing reads again soon.
    // From here on a screen reads a few pages at a time, and the file's pages stay in the system's
    // own cache, so a small cache of the app's costs nothing.
    myapp.dbConn.execute("PRAGMA shrink_memory");
    // SQLite takes a negative size as KiB instead of pages, so this is 256 KiB. It holds for this
    // connection until it is set again.
    myapp.dbConn.execute("PRAGMA cache_size = -256");
}

void ReadHabituales(MyApp& myapp)
{
    // Without a customer nothing is deleted; comparing with an empty code would remove the rows of
    // every named customer. Rows whose customer is null stay in either case, as `<>` is not true
    // for them.
    if (const QString& customer = myapp.dbCliente.codic_client; !customer.isEmpty()) {
        myapp.dbConn.execute("DELETE FROM ESTADISTIQUES WHERE CODIC_CLIENT <> ?", {customer});
    }
    myapp.Habituales.clear();
    // One entry for each row, by description, so a code that stands in several rows is listed as
    // often.
    myapp.dbConn.forEach("SELECT CODIC_ARTICLE FROM ESTADISTIQUES ORDER BY DESC_ARTICLE", {},
                         [&](const SqlRow& row) { myapp.Habituales.append(row.text(0)); });
}

void ReadLinPromociones(MyApp& myapp)
{
    // The order keeps the lines of one promotion together; their order within it is left open.
    constexpr auto kSql =
        "SELECT CODIC_ARTICLE, CODIGO, CANTIDAD, descripcio FROM LINPROMOCIONES ORDER BY CODIGO";
    myapp.dbLinPromociones = myapp.dbConn.select(kSql, {}, [](const SqlRow& row) {
        return PromotionLine{.CODIC_ARTICLE = row.text(0),
                             .CODIGO = row.text(1),
                             .CANTIDAD = row.number(2),
                             .descripcio = row.text(3)};
    });
}

void ReadCapPromociones(MyApp& myapp)
{
    constexpr auto kSql =
        "SELECT CODIGO, FECHA_INICIO, FECHA_FINAL FROM CAPPROMOCIONES ORDER BY CODIGO";
    // The dates stay the texts that the table holds; nothing is parsed here.
    myapp.dbCapPromociones = myapp.dbConn.select(kSql, {}, [](const SqlRow& row) {
        return PromotionHeader{
            .CODIGO = row.text(0), .FECHA_INICIO = row.text(1), .FECHA_FINAL = row.text(2)};
    });
}

void ReadHistorico(MyApp& myapp)
{
    // `UNION` matches columns by position and takes their names from the first half, so both
    // halves need the same order. Rows from `capventa` get type 'P', 1 for `disp`, their sending
    // date as `entrega` and no due date. As `disp` differs between the halves, a document that
    // stands in both tables is listed twice, and only repeats within one table are merged.
    constexpr auto kSql =
        "SELECT num_pedido, serie, tipo, 0, fecha, hora, entrega, fechavto, total, total_iva,"
        " Importe_total, Importe_Impost1, Importe_Impost2, observacions FROM capdocs"
        " UNION "
        "SELECT num_pedido, serie, 'P', 1, fecha, hora, fecha_envio, '', total, total_iva,"
        " Importe_total, Importe_Impost1, Importe_Impost2, observacions FROM capventa"
        " ORDER BY fecha DESC, hora DESC";
    myapp.dbHistorico = myapp.dbConn.select(kSql, {}, [](const SqlRow& row) {
        return documentHistoric{.num_pedido = row.text(0),
                                .serie = row.text(1),
                                .tipo = row.text(2),
                                .disp = row.integer(3) != 0,
                                .fecha = row.text(4),
                                .hora = row.text(5),
                                .entrega = row.text(6),
                                .fechavto = row.text(7),
                                .total = row.number(8),
                                .total_iva = row.number(9),
                                .Importe_total = row.number(10),
                                .Importe_Impost1 = row.number(11),
                                .Importe_Impost2 = row.number(12),
                                .observacions = row.text(13)};
    });
}

void ReadCobros(MyApp& myapp)
{
    constexpr auto kSql =
        "SELECT num_factura, serie, fecha, fechavto, total, Importe_pendiente, forma_pago,"
        " serie_cobro, num_cobro, efecto FROM CapCobros ORDER BY fechavto DESC";
    myapp.dbRecibos = myapp.dbConn.select(kSql, {}, [](const SqlRow& row) {
        return Receipt{.num_factura = row.text(0),
                       .serie = row.text(1),
                       .fecha = row.text(2),
                       .fechavto = row.text(3),
                       .total = row.number(4),
                       .Importe_pendiente = row.number(5),
                       .forma_pago = row.text(6),
                       .serie_cobro = row.text(7),
                       .num_cobro = row.text(8),
                       .efecto = row.text(9)};
    });
    // Paid, and not yet settled at the back office as far as the latest sync tells.
    std::vector<UndeliveredPayment> payments = undeliveredPayments(myapp);
    // Delivered payments join the others so that a single pass takes out the receipts of both.
    std::ranges::move(deliveredPayments(myapp), std::back_inserter(payments));
    for (const UndeliveredPayment& payment : payments) {
        // Removes every receipt that the payment settles and keeps the order of the rest. Only the
        // list in memory changes: the rows stay in `CapCobros`, so this has to be repeated after
        // each select.
        std::erase_if(myapp.dbRecibos,
                      [&](const Receipt& receipt) { return payment.settles(receipt); });
    }
}

std::vector<CommercialDocument> ReadDocsComerciales(MyApp& myapp)
{
    // Without an explicit order SQL promises none, so `rowid` keeps the list the same from one
    // call to the next.
    constexpr auto kSql =
        "SELECT NOMBRE, DESCRIPCION, FICHERO, RUTA FROM DOCUMENTOSCOMERCIALES ORDER BY rowid";
    return myapp.dbConn.select(kSql, {}, [](const SqlRow& row) {
        return CommercialDocument{.NOMBRE = row.text(0),
                                  .DESCRIPCION = row.text(1),
                                  .FICHERO = row.text(2),
                                  .ruta = row.text(3)};
    });
}

} // namespace vendora

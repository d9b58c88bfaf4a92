/*
 * Brings what the local database stores about the app and its customer into `MyApp`, and prunes
 * the imported tables. `CheckParametres` supplies the rows that the reading needs, since a row
 * callback does nothing for an empty table. `ReadParametros` then works in a fixed order: settings
 * and customer first, then the deletions, then the flags. The deletions need the customer's code
 * to tell whose cart to keep, and the flags have to see the tables as the deletions leave them.
 */
#include "core/database/stored_settings.h"

#include "core/helpers/lookups.h"
#include "core/helpers/texts.h"
#include "core/myapp.h"

#include <QSet>

namespace vendora {
namespace {

void readDecimals(MyApp& myapp)
{
    Settings& settings = myapp.settings;
    // The callback runs once for each row, so with several rows the last one wins, and with none
    // the settings keep the values they had.
    myapp.dbConn.forEach(
        "SELECT decimalscantitats, decimalspreus, decimalsdescomptes FROM parametres", {},
        [&](const SqlRow& row) {
            settings.DecCantitats = static_cast<int>(row.integer(0));
            settings.DecPreus = static_cast<int>(row.integer(1));
            settings.DecDtos = static_cast<int>(row.integer(2));
        });
    // A price precision of 0 counts as not set and becomes 2, whether it was stored or was there
    // before. Quantities and discounts may stay at 0, so they have no such fallback.
    if (settings.DecPreus == 0) {
        settings.DecPreus = 2;
    }
}

// The match is exact, accents and case included: "Lista" gives the list, but "lista", an empty
// text or an unknown name gives the image grid.
CatalogueLayout layoutNamed(const QString& name)
{
    if (name == u"Lista") {
        return CatalogueLayout::List;
    }
    return name == u"Reposición" ? CatalogueLayout::Replenishment : CatalogueLayout::ImageGrid;
}

// Each stored value replaces the one in memory, even when it is empty or zero, so a blank column
// blanks its setting. The payment page alone has a fallback.
void overrideSettings(Settings& settings, const SqlRow& row)
{
    settings.ShowHistorico = row["MostrarHistorico"].toBool();
    settings.showPreus = row["MostrarPrecios"].toBool();
    settings.bloquearVentaSinStock = row["UsuariosSinStock"].toBool();
    settings.bloquearVentaImporteMinimo = row["ImportPedidos"].toNumber();
    settings.ImporteParaDescuento = row["ImportDtoPedidos"].toNumber();
    settings.DescuentoAplicado = row["DtoPedidos"].toNumber();
    settings.TipoCatalogo = layoutNamed(row["TipoCatalogo"].toText());
    settings.URLfacebook = row["UrlFacebook"].toText();
    settings.URLtwitter = row["UrlTwitter"].toText();
    settings.URLyoutube = row["UrlYoutube"].toText();
    settings.URLinstagram = row["UrlInstagram"].toText();
    settings.URLlinkedin = row["UrlLinkedin"].toText();
    settings.URLmanual = row["UrlManual"].toText();
    settings.URLcatalogo = row["UrlCatalogo"].toText();
    settings.emailNewsLetter = row["EmailNewsletter"].toText();
    settings.selEntrega = row["SeleccionarDireccion"].toBool();
    settings.showMarcas = row["VerMarcas"].toBool();
    const QString paymentPage = row["TPV_Url"].toText();
    // A blank `TPV_Url` selects `urlTPVDefecto`, so a page stored earlier does not linger once the
    // column has been emptied.
    settings.urlTPV = paymentPage.isEmpty() ? settings.urlTPVDefecto : paymentPage;
    settings.FUC = row["TPV_Comercio"].toText();
    settings.terminalTPV = row["TPV_Terminal"].toText();
    settings.claveTPV = row["TPV_Clave"].toText();
}

void readConfiguration(MyApp& myapp)
{
    // By name: `MostrarPrecios` exists only where the back office has added it.
    myapp.dbConn.forEach("SELECT * FROM configuration", {}, [&](const SqlRow& row) {
        // The product order is taken for every app; the other columns are skipped where
        // `isValdoriaFogones()` holds, which leaves those settings as they were.
        myapp.ordenpro = row["ordenpro"].toText();
        if (!myapp.settings.isValdoriaFogones()) {
            overrideSettings(myapp.settings, row);
        }
    });
}

void readCustomer(MyApp& myapp)
{
    bool found = false;
    myapp.dbConn.forEach("SELECT * FROM clients", {}, [&](const SqlRow& row) {
        found = true;
        // The whole record is replaced rather than patched, so nothing of a previous customer
        // survives in a field that this list leaves out.
        myapp.dbCliente = {
            .codic_client = row["codic_client"].toText(),
            .nom_client = row["nom_client"].toText(),
            .nom_comercial = row["nom_comercial"].toText(),
            .nif = row["nif"].toText(),
            .email = row["email"].toText(),
            .pers_contacto = row["pers_contacto"].toText(),
            .estado = static_cast<int>(row["estado"].toInteger()),
            .domicili = row["domicili"].toText(),
            .ciutat = row["ciutat"].toText(),
            .cp = row["cp"].toText(),
            .provincia = row["provincia"].toText(),
            .telefon = row["telefon"].toText(),
            .nom_entrega = row["nom_entrega"].toText(),
            .dom_entrega = row["dom_entrega"].toText(),
            .pob_entrega = row["pob_entrega"].toText(),
            .cp_ent = row["cp_ent"].toText(),
            .pro_entrega = row["pro_entrega"].toText(),
            .tel_entrega = row["tel_entrega"].toText(),
            .HORARI_ENTREGA = row["HORARI_ENTREGA"].toText(),
            .codic_tarifa = row["codic_tarifa"].toText(),
            .codic_tarifa2 = row["codic_tarifa2"].toText(),
            .grupo_descuento = row["grupo_descuento"].toText(),
            .dto_Cial = row["dto_Cial"].toNumber(),
            .codic_ivaneg = row["codic_ivaneg"].toText(),
            .codi_formapago = row["codi_formapago"].toText(),
            .codi_termpaga = row["codi_termpaga"].toText(),
            .CODI_REPRE = row["CODI_REPRE"].toText(),
            .CampoLibre1 = row["CampoLibre1"].toText(),
            .CampoLibre2 = row["CampoLibre2"].toText(),
        };
        // The prompt for this value is the same row, but it lives outside `dbCliente`. Without a
        // row both keep their earlier contents.
        myapp.tpcdtoPP = row["descompte"].toNumber();
    });
    // A customer's prices and taxes come from the row: without it, they are as while it is
    // awaited, whatever removed it.
    if (myapp.isLoggedIn() && !found) {
        // This sets the flag in memory and leaves alone the file that `setAwaitingCustomerData`
        // keeps. Finding a row does not clear the flag here either.
        myapp.awaitingCustomerData = true;
    }
}

// Keeps the categories that at least one article lists and deletes the others. Codes are compared
// in ASCII upper case on both sides. Without articles nothing is listed, so every category goes.
void deleteUnlistedCategories(Database& database)
{
    QSet<QString> listed;
    database.forEach("SELECT DISTINCT idcategoria FROM articles", {}, [&](const SqlRow& row) {
        // Only a code with a semicolon on both sides is listed.
        const QStringList pieces = asciiUpper(row.text(0)).split(u';');
        // The first and last pieces are skipped because they lack a semicolon on one side. ";A;B;"
        // splits into "", "A", "B", "" and lists A and B, while "A;B;C" lists B alone. A text
        // without semicolons is a single piece and lists nothing.
        for (qsizetype index = 1; index < pieces.size() - 1; ++index) {
            listed.insert(pieces[index]);
        }
    });
    // The row ids are gathered first and deleted afterwards, so the table does not change under
    // the query that is reading it. A category with a NULL code is gathered too.
    std::vector<qint64> unlisted;
    database.forEach("SELECT rowid, codigo FROM Categorias", {}, [&](const SqlRow& row) {
        if (row.isNull(1) || !listed.contains(asciiUpper(row.text(1)))) {
            unlisted.push_back(row.integer(0));
        }
    });
    for (const qint64 rowid : unlisted) {
        database.execute("DELETE FROM Categorias WHERE rowid = ?", {rowid});
    }
}

void deleteCartOfOtherCustomers(MyApp& myapp)
{
    // With no customer code the cart is left whole; otherwise the NOT IN would match the lines of
    // every customer. Lines with an empty code stay in either case, and so do those with a NULL
    // code, for which NOT IN yields NULL.
    if (const QString& customer = myapp.dbCliente.codic_client; !customer.isEmpty()) {
        myapp.dbConn.execute("DELETE FROM main.LinVentaTemp WHERE codic_client NOT IN (?, '')",
                             {customer});
    }
}

void clearUnitsWhenThereAreNone(MyApp& myapp)
{
    if (anyRow(myapp, "UNIDADMEDIDA")) {
        return;
    }
    // IS NOT also matches NULL, which `<> ''` would miss, so NULL units become empty texts as
    // well. Rows that are already empty are not rewritten.
    myapp.dbConn.execute("UPDATE articles SET unidadmedida = '', unidadmedidaventa = ''"
                         " WHERE unidadmedida IS NOT '' OR unidadmedidaventa IS NOT ''");
    myapp.dbConn.execute("UPDATE tarixprodu SET unidadmedida = '' WHERE unidadmedida IS NOT ''");
}

void tidyTables(MyApp& myapp)
{
    // The deletions and updates are committed together at the end, so a reader of the database
    // does not find them half done.
    Transaction transaction(myapp.dbConn);
    deleteUnlistedCategories(myapp.dbConn);
    deleteSupersededPrices(myapp.dbConn, u"T1"_s);
    deleteCartOfOtherCustomers(myapp);
    clearUnitsWhenThereAreNone(myapp);
    transaction.commit();
}

void deriveFlags(MyApp& myapp)
{
    myapp.hihaDocCom = anyRow(myapp, "DOCUMENTOSCOMERCIALES");
    // `tidyTables` may have deleted rows of T1 with a minimum quantity, and those must no longer
    // count. A NULL minimum does not count either, as its comparison with 0 is not true.
    myapp.tarixCant = anyRow(myapp, "tarixprodu", "cant_minima <> 0");
    myapp.dtoxCant = anyRow(myapp, "DescxClixPro", "CANT_MINIMA <> 0");
    // The table of routes is queried only when `isDunor()` holds; otherwise the flag is false
    // whatever the table contains.
    myapp.rutesSemana = myapp.settings.isDunor() && anyRow(myapp, "RUTES_SEMANALS");
}

} // namespace

void CheckParametres(MyApp& myapp)
{
    if (!anyRow(myapp, "parametres")) {
        // The columns not named here take the defaults of the table, and those are what
        // `readDecimals` then reads.
        myapp.dbConn.execute("INSERT INTO parametres (nom) VALUES ('EMPRESA DEMO')");
    }
    if (!anyRow(myapp, "configuration")) {
        myapp.dbConn.execute("INSERT INTO configuration (id) VALUES (1)");
    }
}

void ReadParametros(MyApp& myapp)
{
    readDecimals(myapp);
    readConfiguration(myapp);
    readCustomer(myapp);
    tidyTables(myapp);
    deriveFlags(myapp);
}

// An article with rows of T1 and T2 loses its T1 rows when `tariff` is T1; an article with T1
// alone keeps them. One row of another tariff is enough, whatever its minimum quantity. Both uses
// of ?1 share the single bound value.
void deleteSupersededPrices(Database& database, const QString& tariff)
{
    // Each row of the tariff looks up its own article's rows, by their index, rather than all the
    // table's being gathered first.
    database.execute("DELETE FROM tarixprodu WHERE codic_tarifa = ?1 AND EXISTS (SELECT 1 FROM"
                     " tarixprodu other WHERE other.codic_article = tarixprodu.codic_article"
                     " AND other.codic_tarifa <> ?1)",
                     {tariff});
}

} // namespace vendora

/*
 * Names the local tables that a sync replaces and says which columns of each are read and how they
 * are matched. `copyTable` takes one entry at a time. An entry with only a name copies whole rows
 * by position, so both databases must agree on the number and order of the columns. A `ByName`
 * entry names its columns on both sides, unless `copiesWhole` finds that whole rows would give the
 * same result. Names and lists go into the SQL as they stand.
 */
#include "backoffice/sync/sync_tables.h"

#include <array>

namespace vendora {
namespace {

using enum SyncTable::Match;

// `copiesWhole` splits this at the commas, trims and lower-cases the names, so spacing and case do
// not matter there. In a copy by name, a local column left out here gets its default or NULL.
constexpr const char* kArticleColumns =
    "codic_article, desc_article, barcode, pes_caixa, pes_pece, cod_proveidor, tarifa1, "
    "ArticleNou, euro, Observa_article, descompte, numarticle, familia, SubFamilia, "
    "codic_ivapro, cant_defecto, existencias, stock_min, stock_max, grupo_descuento, lote, "
    "fechalote, ImpuestoEspecial, StockCentral, Desglose, tarifacompra, unidadmedida, "
    "unidadmedidaventa, unidadmedida_expedicion, variante1, variante2, variante3, variante4, "
    "lote_obligado, bloqueadto, marca, precio_minimo, var_obligado, permitedto, udm_obligado, "
    "tag, cantidadenvase, tipounidad, desc_ampliada, ecoraee, solomultiplo, enPromocion, "
    "estadoventa, fecha_entrega_pedido, cantidad_pedido, ordenacion, CampoLibre1, CampoLibre2, "
    "CampoLibre3, CampoLibre4, idcategoria, textoVenta, CampoLibre5, CampoLibre6, CampoLibre7, "
    "CampoLibre8, CampoLibre9, CampoLibre10";

constexpr const char* kClientColumns =
    "codic_client, nom_client, nom_comercial, domicili, ciutat, provincia, nif, telefon, "
    "dom_entrega, pob_entrega, pro_entrega, observacions, Marcat, descompte, Recarrec, "
    "CODI_REPRE, HORARI_ENTREGA, Banc, numero_compte, email, ClientNou, num_dispositivo, "
    "codic_tarifa, codi_formapago, codi_termpaga, dia_pago, codic_ivaneg, cp, cp_ent, "
    "pers_contacto, pais, pais_entrega, client_facturacio, tel_movil, ultimavisita, saldo, "
    "credito, divisa, codic_tarifa2, seriepedido, grupo_descuento, pedidoespecial, nom_entrega, "
    "pers_contacto_entrega, tel_entrega, codigo_almacen, dto_Cial, codi_entrega, Latitud, "
    "Longitud, diacierre, estado, avisoventa, controlcondiciones, bloqueofacturas, tipocliente, "
    "tipus_bonificacio, CampoLibre1, CampoLibre2, CampoLibre3, CampoLibre4, iban, email2, "
    "CampoLibre5, CampoLibre6, CampoLibre7, CampoLibre8, CampoLibre9, CampoLibre10";

// QUERY_PARAMS lists columns yet matches by position: its four values fill the local table's
// columns from the first on, so that table must have exactly four, in this order.
constexpr auto kTables = std::to_array<SyncTable>({
    {"ARTICLES", kArticleColumns, ByName},
    {"RUTES_SEMANALS", "Cliente, Lunes, Martes, Miercoles, Jueves, Viernes, Sabado, Domingo",
     ByName},
    {"DOCUMENTOSCOMERCIALES"},
    {"TARIXPRODU"},
    {"CONDICIONESVENTA"},
    {"CONFIGURATION"},
    {"DESCXCLIXPRO"},
    {"UNIDADMEDIDA"},
    {"UNIDADMEDIDA_PRODUCTO"},
    {"MARCAS"},
    {"BARCODES", "BARCODE, CODIC_ARTICLE, UNIDADMEDIDA", ByName},
    {"ESTADISTIQUES", "CODIC_CLIENT, CODIC_ARTICLE", ByName},
    {"VARIANTES"},
    {"GRUPO_VARIANTES"},
    {"VARIANTES_PRODUCTO"},
    {"CATEGORIAS"},
    {"DESTACADOS"},
    {"HIGHLIGHTS"},
    {"CAPCOBROS"},
    {"CAPDOCS"},
    {"LINDOCS"},
    {"CLIENTS", kClientColumns, ByName},
    {"CLIENTS_INFO"},
    {"DIRECCIONENVIOCLIENTS"},
    {"IVANEG"},
    {"IVAPRO"},
    {"GRUPIVA"},
    {"QUERY"},
    {"QUERY_PARAMS", "IDQUERY, NUMPARAM, FIELD, TYPE"},
    {"CAPPROMOCIONES"},
    {"LINPROMOCIONES"},
});

} // namespace

std::span<const SyncTable> syncTables()
{
    // The array has static storage, so the span stays valid for the whole run.
    return kTables;
}

} // namespace vendora

/*
 * Maps cart lines to rows of `LinVentaTemp` and back. One table, `kColumns`, pairs each stored
 * column with its field; the INSERT text, the bound values, the SELECT text and the reading loop
 * all walk it in the same order, so they stay in step. Columns without a field are written as
 * constants and are not read back. Inserting and deleting open no transaction of their own:
 * `CartEdit::store` wraps them in one.
 */
#include "pricing/engine/cart_store.h"

#include "platform/sql/database.h"
#include "platform/sql/sql_text.h"
#include "pricing/quantity.h"

#include <QStringList>

#include <array>
#include <variant>

namespace vendora {

namespace {

using Line = liniaCarrito;

// The variant's alternative carries the field's type, which decides how the value is bound and
// which `assign` reads it. A field of another type needs a new alternative here and an `assign`
// overload.
struct Column {
    std::string_view name;
    std::variant<QString Line::*, double Line::*, qint64 Line::*, bool Line::*> field;
};

// A field that is not listed here is lost when the cart is restored, unless `readStoredLines`
// fills it in separately, as it does `cant_defecto`. Entries may be reordered freely, since no
// position is written down by hand.
constexpr auto kColumns = std::to_array<Column>({
    {"idlinea", &Line::idlinea},
    {"es_promocion", &Line::es_promocion},
    {"codigo_promocion", &Line::codigo_promocion},
    {"num_pedido", &Line::num_pedido},
    {"Fecha_pedido", &Line::Fecha_pedido},
    {"codic_client", &Line::codic_client},
    {"num_producto", &Line::num_producto},
    {"Descripcion", &Line::Descripcion},
    {"Familia", &Line::Familia},
    {"subfamilia", &Line::subfamilia},
    {"unidadmedida", &Line::unidadmedida},
    {"VARIANTE1", &Line::VARIANTE1},
    {"VARIANTE2", &Line::VARIANTE2},
    {"dVARIANTE1", &Line::dVARIANTE1},
    {"dVARIANTE2", &Line::dVARIANTE2},
    {"Cantidad", &Line::Cantidad},
    {"Cajas", &Line::Cajas},
    {"observacions", &Line::observacions},
    {"CampoLibre9", &Line::CampoLibre9},
    {"codigo_tarifa", &Line::codigo_tarifa},
    {"Precio_unitario", &Line::Precio_unitario},
    {"precioud", &Line::precioud},
    {"Tpc_DtoCliProd", &Line::Tpc_DtoCliProd},
    {"Tpc_DtoCliProd2", &Line::Tpc_DtoCliProd2},
    {"TPC_DtoCom", &Line::TPC_DtoCom},
    {"TPC_DtoPP", &Line::TPC_DtoPP},
    {"Grup_Iva", &Line::Grup_Iva},
    {"Tpc_impost1", &Line::Tpc_impost1},
    {"Tpc_impost2", &Line::Tpc_impost2},
    {"Importe", &Line::Importe},
    {"Importe_DtoCliPro", &Line::Importe_DtoCliPro},
    {"Importe_DtoPP", &Line::Importe_DtoPP},
    {"importe_dtocom", &Line::importe_dtocom},
    {"Importe_impost1", &Line::Importe_impost1},
    {"Importe_impost2", &Line::Importe_impost2},
    {"importe_descuento", &Line::importe_descuento},
    {"importe_descuento_uni", &Line::importe_descuento_uni},
    // The table has no column for it; this one is otherwise unused and never leaves the device.
    {"UltimDescompte", &Line::voucherShare},
});

// Looked up by name, so that the NULL test in `readStoredLines` follows the column wherever it
// stands.
const int kCodeColumn =
    static_cast<int>(std::ranges::find(kColumns, std::string_view("num_producto"), &Column::name) -
                     kColumns.begin());

// The columns that are the same on every row.
constexpr auto kOrderKindColumns = std::to_array<std::string_view>({"tipodocumento", "tipo"});
// A column belongs in one list only, because `insertStatement` writes out every entry of each. One
// that gains a field moves from here to `kColumns`.
constexpr auto kZeroColumns = std::to_array<std::string_view>(
    {"Lin_pedido", "num_albaran", "lin_albaran", "num_factura", "Lin_factura", "Tpc_DtoCantidad",
     "Tpc_ecoterm", "Importe_Ecoterm", "Importe_DtoCantidad", "enviatmail", "enviatxml",
     "enviatftp", "TPC_ImpuestoEspecial", "Importe_ImpuestoEspecial", "stockSN", "PreuModificat",
     "preufixe"});
constexpr auto kBlankColumns = std::to_array<std::string_view>(
    {"serie_pedido",  "serie_albaran", "serie_factura", "codic_venedor",  "barcode",
     "cod_proveidor", "lote",          "fechalote",     "Codigo_almacen", "ImpuestoEspecial",
     "VARIANTE3",     "codi_entrega",  "CampoLibre1",   "CampoLibre2",    "CampoLibre3",
     "CampoLibre4",   "CampoLibre5",   "CampoLibre6",   "CampoLibre7",    "CampoLibre8"});

std::string insertStatement()
{
    std::string names;
    std::string values;
    const auto add = [&](std::string_view name, std::string_view value) {
        // `names` is still empty at the first column, which therefore gets no comma; the same
        // separator serves both lists and keeps them aligned.
        const std::string_view separator = names.empty() ? "" : ", ";
        names.append(separator).append(name);
        values.append(separator).append(value);
    };
    // The placeholders follow `kColumns` exactly, and the constants after them need no binding.
    // The result reads "(idlinea, es_promocion, ..., tipodocumento, ...) VALUES (?, ?, ..., 'P',
    // ...)".
    for (const Column& column : kColumns) {
        add(column.name, "?");
    }
    for (const std::string_view name : kOrderKindColumns) {
        add(name, "'P'");
    }
    for (const std::string_view name : kZeroColumns) {
        add(name, "0");
    }
    for (const std::string_view name : kBlankColumns) {
        add(name, "''");
    }
    return "INSERT INTO main.LinVentaTemp (" + names + ") VALUES (" + values + ")";
}

std::string selectStatement()
{
    std::string query = "SELECT ";
    for (const Column& column : kColumns) {
        query.append(column.name).append(", ");
    }
    // The subquery comes after all of `kColumns`, where `readStoredLines` expects it. Should a
    // code occur twice in `articles`, the row with the highest rowid supplies the value; a code
    // that is not there gives NULL. Sorting on `es_promocion` puts bought lines, 0, before gifts,
    // 1.
    return query + "(SELECT cant_defecto FROM articles WHERE codic_article = num_producto "
                   "ORDER BY rowid DESC) "
                   "FROM main.LinVentaTemp ORDER BY num_producto DESC, es_promocion, idlinea";
}

// `std::visit` picks among these overloads by the field's type, so the conversion follows the C++
// member and not the type that the database holds.
void assign(QString& field, const SqlValue& value)
{
    field = value.toText();
}

void assign(double& field, const SqlValue& value)
{
    field = value.toNumber();
}

void assign(qint64& field, const SqlValue& value)
{
    field = value.toInteger();
}

void assign(bool& field, const SqlValue& value)
{
    field = value.toBool();
}

} // namespace

bool InsertTEMP(Database& database, const liniaCarrito& line)
{
    // The text depends on constants alone, so it is built at the first call and then reused.
    static const std::string statement = insertStatement();
    SqlParams values;
    values.reserve(kColumns.size());
    for (const Column& column : kColumns) {
        // The member pointer is applied to this line, and the value takes the place of the "?" at
        // the same position.
        std::visit([&](auto field) { values.emplace_back(line.*field); }, column.field);
    }
    return database.execute(statement, values);
}

bool DeleteTEMP(Database& database, const std::vector<qint64>& ids)
{
    // The table has no index, so all of them go in one pass.
    QStringList list;
    // The ids travel as one JSON text, such as "[3,7]", which `json_each` turns back into rows.
    // The statement thus has one parameter for any number of ids, and an empty list, "[]", deletes
    // nothing.
    for (const qint64 id : ids) {
        list.append(QString::number(id));
    }
    return database.execute(
        "DELETE FROM main.LinVentaTemp WHERE idlinea IN (SELECT value FROM json_each(?))",
        {QString(u'[' + list.join(u',') + u']')});
}

std::optional<std::vector<liniaCarrito>> readStoredLines(Database& database)
{
    std::vector<liniaCarrito> lines;
    const bool read = database.forEach(selectStatement(), {}, [&](const SqlRow& row) {
        // The row is filled in place, and the reference is not kept beyond this call, since the
        // next row may move the vector's elements.
        liniaCarrito& line = lines.emplace_back();
        // Counts through the row in the order of `kColumns`. After the loop it stands on the
        // column behind them, the subquery's `cant_defecto`.
        int position = 0;
        for (const Column& column : kColumns) {
            std::visit([&](auto field) { assign(line.*field, row.value(position++)); },
                       column.field);
        }
        // A code that is NULL stays so: it is no article's, not even the empty code's.
        if (row.isNull(kCodeColumn)) {
            line.num_producto = nullFromSql();
        }
        // The step comes from the catalogue at each read, so a restored line follows the article's
        // present one.
        line.cant_defecto = quantityStep(row.number(position));
    });
    // When reading fails midway, the lines gathered so far are dropped rather than passed off as
    // the whole cart.
    return read ? std::optional(std::move(lines)) : std::nullopt;
}

} // namespace vendora

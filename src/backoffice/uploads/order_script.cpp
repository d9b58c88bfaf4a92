/*
 * Turns the open order into SQL statements for the back office, and reads the header back out of
 * such a script. `orderScript` adds the CAPVENTA statement before the LINVENTA ones, and
 * `readSentHeader` counts on that, since it looks at the first line only. `insertedValues` and
 * `nextValue` undo the layout and quoting that went into the statement, so writing and reading
 * must change together. Remarks make the same round trip: `remarksNaming` appends a note on card
 * attempts and `ownRemarks` cuts it off again.
 */
#include "backoffice/uploads/order_script.h"

#include "core/helpers/dates.h"
#include "core/helpers/euros.h"
#include "core/myapp.h"
#include "platform/numbers.h"

#include <QHash>

namespace vendora {
namespace {

// The back office numbers the order itself; the device's number travels in the file name only.
constexpr int kUnnumbered = -1;
// Goes into the header and into each line alike, unlike the device's own history, which puts the
// customer code in its series columns.
const QString kSeries = u"VEND"_s;
// Written by `remarksNaming` and searched for by `ownRemarks`. If the wording changes, the note in
// a script made earlier is no longer recognised and stays in the customer's remarks.
const QString kAttemptsOpening = u"[Pago con tarjeta sin confirmar, puede haberse cobrado: "_s;

// The column names are also the keys by which `readSentHeader` finds the values, case included. A
// column renamed here alone would be read back as empty text, with no failure to show it. A
// missing delivery code is written as 0, which the reader turns back into none.
std::vector<Script::Field> headerFields(const MyApp& myapp, const QDateTime& sentAt)
{
    const cabeceraPedido& header = myapp.dbCabecera;
    const Customer& customer = myapp.dbCliente;
    return {
        {"num_pedido", sqlNumber(kUnnumbered)},
        {"fecha", sqlText(dateAsDB(sentAt.date()))},
        {"fecha_envio", sqlText(header.fecha_envio)},
        {"codic_client", sqlText(myapp.usuario)},
        {"nif", sqlText(customer.nif)},
        {"nom_client", sqlText(customer.nom_client)},
        {"nom_comercial", sqlText(customer.nom_comercial)},
        {"domicili", sqlText(header.domicili)},
        {"ciutat", sqlText(header.ciutat)},
        {"cp", sqlText(header.cp)},
        {"provincia", sqlText(header.provincia)},
        {"pais", sqlText({})},
        {"telefon", sqlText(header.telefon)},
        {"Pers_contacto", sqlText({})},
        {"nom_entrega", sqlText(header.nom_entrega)},
        {"dom_entrega", sqlText(header.dom_entrega)},
        {"pob_entrega", sqlText(header.pob_entrega)},
        {"pro_entrega", sqlText(header.pro_entrega)},
        {"cp_entrega", sqlText(header.cp_entrega)},
        {"pais_entrega", sqlText({})},
        {"pers_contacto_entrega", sqlText({})},
        {"tel_entrega", sqlText(header.tel_entrega)},
        {"grup_iva", sqlText(customer.codic_ivaneg)},
        {"cod_tarifa", sqlText(customer.codic_tarifa)},
        {"forma_pago", sqlText(customer.codi_formapago)},
        {"termino_pago", sqlText(customer.codi_termpaga)},
        {"Divisa", sqlText({})},
        {"importe_ecoterm", sqlNumber(0)},
        {"total", sqlNumber(header.total)},
        {"total_iva", sqlNumber(header.total_iva)},
        {"total_descPP", sqlNumber(header.total_descPP)},
        {"total_descCIAL", sqlNumber(header.total_descCIAL)},
        {"Importe_total", sqlNumber(header.Importe_total)},
        {"Importe_Impost1", sqlNumber(header.Importe_Impost1)},
        {"Importe_Impost2", sqlNumber(header.Importe_Impost2)},
        {"TPC_ecoterm", sqlNumber(0)},
        {"TPC_descPP", sqlNumber(header.TPC_descPP)},
        {"TPC_descCIAL", sqlNumber(header.TPC_descCIAL.value_or(0))},
        {"codic_venedor", sqlText(customer.CODI_REPRE)},
        {"observacions", sqlText(header.observacions)},
        {"hora", sqlText(dateTimeAsDB(sentAt))},
        {"Import", sqlNumber(0)},
        {"Serie", sqlText(kSeries)},
        {"SerieiNumero", sqlText({})},
        {"clave_visita", sqlText(header.clave_visita)},
        {"facturat", sqlNumber(header.facturat ? 1 : 0)},
        {"campolibre9", sqlText(myapp.device.Appversion)},
        {"codigo_entrega", QString::number(header.codigo_entrega.value_or(0))},
    };
}

// `position` is the caller's count of lines with a quantity. The line goes out wholly pending: for
// a quantity of 3, Cantidad and Cantidad_Pendiente are both 3, while Cantidad_Albaranada and
// Cantidad_Facturada are 0.
std::vector<Script::Field> lineFields(const MyApp& myapp, const liniaCarrito& line, int position)
{
    return {
        {"Serie_pedido", sqlText(kSeries)},
        {"num_pedido", sqlNumber(kUnnumbered)},
        {"Lin_pedido", sqlNumber(position)},
        {"Serie_albaran", sqlText({})},
        {"num_albaran", sqlNumber(0)},
        {"Lin_albaran", sqlNumber(0)},
        {"Serie_factura", sqlText({})},
        {"num_factura", sqlNumber(0)},
        {"Lin_factura", sqlNumber(0)},
        {"num_producto", sqlCode(line.num_producto)},
        {"Descripcion", sqlText(line.Descripcion)},
        {"Cantidad", sqlNumber(line.Cantidad)},
        {"Cantidad_Pendiente", sqlNumber(line.Cantidad)},
        {"Cantidad_Albaranada", sqlNumber(0)},
        {"Cantidad_Facturada", sqlNumber(0)},
        {"Precio_unitario", sqlNumber(line.Precio_unitario)},
        {"precioud", sqlNumber(line.precioud)},
        {"Tpc_DtoCliProd", sqlNumber(line.Tpc_DtoCliProd)},
        {"TPC_DtoPP", sqlNumber(line.TPC_DtoPP)},
        {"Tpc_impost1", sqlNumber(line.Tpc_impost1)},
        {"Tpc_impost2", sqlNumber(line.Tpc_impost2)},
        {"Importe", sqlNumber(line.Importe)},
        {"Importe_impost1", sqlNumber(line.Importe_impost1)},
        {"Importe_impost2", sqlNumber(line.Importe_impost2)},
        {"Importe_DtoPP", sqlNumber(line.Importe_DtoPP)},
        {"Importe_DtoCliPro", sqlNumber(line.Importe_DtoCliPro)},
        {"Fecha_pedido", sqlText(myapp.dbCabecera.fecha_envio)},
        {"codigo_tarifa", sqlText(line.codigo_tarifa)},
        {"Grup_Iva", sqlText(line.Grup_Iva)},
        {"codic_venedor", sqlText(myapp.dbCliente.CODI_REPRE)},
        {"Familia", sqlText(line.Familia)},
        {"subFamilia", sqlText(line.subfamilia)},
        {"codic_client", sqlText(myapp.usuario)},
        {"Lote", sqlText({})},
        {"FechaLote", sqlText({})},
        {"SerieiNumero", sqlText({})},
        {"Codigo_almacen", sqlText({})},
        {"Observacions", sqlText(line.observacions)},
        {"unidadmedida", sqlText(line.unidadmedida)},
        {"VARIANTE1", sqlText(line.VARIANTE1)},
        {"VARIANTE2", sqlText(line.VARIANTE2)},
        {"VARIANTE3", sqlText({})},
        {"dvariante1", sqlText(line.dVARIANTE1)},
        {"dvariante2", sqlText(line.dVARIANTE2)},
        {"TPC_DtoCom", sqlNumber(line.TPC_DtoCom)},
        {"Importe_DtoCom", sqlNumber(line.importe_dtocom)},
        {"CampoLibre1", sqlText({})},
        {"CampoLibre2", sqlText({})},
        {"CampoLibre3", sqlText({})},
        {"CampoLibre4", sqlText({})},
        {"CampoLibre5", sqlText({})},
        {"CampoLibre6", sqlText({})},
        {"CampoLibre7", sqlText({})},
        {"CampoLibre8", sqlText({})},
        {"CampoLibre9", sqlText(line.CampoLibre9)},
    };
}

/// The value at `at` in a list made of `sqlText` and `sqlNumber` values, a text unquoted; `at`
/// moves past the comma that ends it. Nothing when the list is broken there.
std::optional<QString> nextValue(QStringView values, qsizetype& at)
{
    // With `'it''s',5` and `at` 0, the first call gives it's and leaves `at` at 8, on the 5. The
    // second gives 5 and leaves `at` at 10, one more than the list's size of 9. `at` must not be
    // past the size on entry, which `insertedValues` checks.
    QString value;
    if (at < values.size() && values[at] == u'\'') {
        // Quoted, with its own quotes doubled.
        for (at += 1;; at += 1) {
            // The list ended before the closing quote.
            if (at >= values.size()) {
                return std::nullopt;
            }
            const bool quote = values[at] == u'\'';
            // A quote closes the text only when it is the last character or no other quote follows
            // it; two in a row stand for one quote within the text.
            if (quote && (at + 1 == values.size() || values[at + 1] != u'\'')) {
                at += 1;
                break;
            }
            // Steps over the first quote of a pair so that only the second is added. The test
            // above has made sure that there is a second.
            at += quote ? 1 : 0;
            value += values[at];
        }
    } else {
        // An unquoted value runs up to the next comma or the end of the list. Nothing between two
        // commas gives an empty value, not a failure.
        const qsizetype end = values.indexOf(u',', at);
        value = values.sliced(at, (end < 0 ? values.size() : end) - at).toString();
        at = end < 0 ? values.size() : end;
    }
    // Only a quoted text can end up here, when something other than a comma follows its closing
    // quote, as in `'a'b`.
    if (at < values.size() && values[at] != u',') {
        return std::nullopt;
    }
    // Done after the last value too, where there is no comma: `at` is then one past the size, by
    // which `insertedValues` knows that the list is used up.
    at += 1;
    return value;
}

/// The values of a statement made by `Script::addOrderInsert`, by column.
std::optional<QHash<QString, QString>> insertedValues(const QString& statement,
                                                      const QString& table)
{
    // These pieces must match the statement to the character, the two spaces before VALUES
    // included. The first match of `middle` is the right one even if a text value contains the
    // same characters, because the column names come before the values.
    const QString start = u"INSERT INTO %1("_s.arg(table);
    const QString middle = u")  VALUES("_s;
    const qsizetype valuesAt = statement.indexOf(middle);
    if (!statement.startsWith(start) || valuesAt < 0 || !statement.endsWith(u')')) {
        return std::nullopt;
    }
    // The names are not trimmed, so a space after a comma would become part of the key.
    const QStringList columns = statement.mid(start.size(), valuesAt - start.size()).split(u',');
    const QStringView values = QStringView(statement).sliced(valuesAt + middle.size()).chopped(1);
    QHash<QString, QString> byColumn;
    qsizetype at = 0;
    for (const QString& column : columns) {
        // With too few values, `at` is already past the end when the next column asks for one. Two
        // columns and the list `7` fail this way: the first value leaves `at` at 2, beyond the
        // size of 1.
        const std::optional<QString> value =
            at <= values.size() ? nextValue(values, at) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        byColumn.insert(column, *value);
    }
    // Past the end: as many values as columns.
    return at > values.size() ? std::optional(byColumn) : std::nullopt;
}

/// The customer's own part of remarks made by `remarksNaming`.
QString ownRemarks(const QString& remarks)
{
    // The last occurrence counts, as the note stands at the end and the customer may have typed
    // the same words before it. Without the closing bracket at the very end, the remarks are
    // returned whole.
    const qsizetype opening = remarks.lastIndexOf(kAttemptsOpening);
    if (opening < 0 || !remarks.endsWith(u']')) {
        return remarks;
    }
    // Also drops the one space that `remarksNaming` puts between the remarks and the note. When
    // the note is all there is, `opening` is 0 and nothing remains.
    return remarks.left(opening > 0 && remarks[opening - 1] == u' ' ? opening - 1 : opening);
}

} // namespace

// Expects remarks that carry no note yet: a second note would be added after the first, and
// `ownRemarks` takes off only the last.
QString remarksNaming(const QString& remarks, const std::vector<CardAttempt>& attempts)
{
    if (attempts.empty()) {
        return remarks;
    }
    QStringList named;
    for (const CardAttempt& attempt : attempts) {
        // An amount that does not parse is shown as 0, so that the reference still reaches the
        // reader. Attempts are parted by semicolons, since a comma already stands between
        // reference and amount.
        named << u"ref. %1, %2"_s.arg(attempt.reference,
                                      euros(parseNumber(attempt.amount).value_or(0)));
    }
    const QString note = kAttemptsOpening + named.join(u"; "_s) + u']';
    return remarks.isEmpty() ? note : remarks + u' ' + note;
}

bool readSentHeader(const QByteArray& script, cabeceraPedido& header)
{
    // The header statement ends at the first line break. If the script starts with another table's
    // statement, the check of the table name in `insertedValues` turns it down.
    const QString first = QString::fromUtf8(script.left(script.indexOf("\r\n")));
    const std::optional<QHash<QString, QString>> values = insertedValues(first, u"CAPVENTA"_s);
    if (!values) {
        return false;
    }
    // A column that the statement lacks gives an empty text.
    const auto sent = [&](const char* column) { return values->value(QLatin1StringView(column)); };
    header.domicili = sent("domicili");
    header.ciutat = sent("ciutat");
    header.cp = sent("cp");
    header.provincia = sent("provincia");
    header.telefon = sent("telefon");
    header.nom_entrega = sent("nom_entrega");
    header.dom_entrega = sent("dom_entrega");
    header.pob_entrega = sent("pob_entrega");
    header.pro_entrega = sent("pro_entrega");
    header.cp_entrega = sent("cp_entrega");
    header.tel_entrega = sent("tel_entrega");
    // Text that is no number converts to 0, so it counts as no delivery code, just like the 0
    // written for a missing one.
    const qint64 codigo = sent("codigo_entrega").toLongLong();
    header.codigo_entrega = codigo == 0 ? std::nullopt : std::optional(codigo);
    header.fecha_envio = sent("fecha_envio");
    // Stripped of the note, the remarks can go through `remarksNaming` again without notes piling
    // up.
    header.observacions = ownRemarks(sent("observacions"));
    header.clave_visita = sent("clave_visita");
    return true;
}

Script orderScript(const MyApp& myapp, const QDateTime& sentAt)
{
    Script script;
    script.addOrderInsert("CAPVENTA", headerFields(myapp, sentAt));
    // Lines without a quantity take no number, so Lin_pedido runs from 1 without gaps and agrees
    // with what `recordOrder` stores for the same lines.
    int position = 0;
    for (const liniaCarrito& line : myapp.dbLineas) {
        if (line.Cantidad != 0) {
            script.addOrderInsert("LINVENTA", lineFields(myapp, line, ++position));
        }
    }
    return script;
}

} // namespace vendora

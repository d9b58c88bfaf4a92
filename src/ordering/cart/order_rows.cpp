#include "ordering/cart/order_rows.h"

#include "catalogue/article/thumbnail.h"
#include "core/helpers/euros.h"
#include "core/helpers/format_number.h"
#include "core/helpers/lookups.h"
#include "core/myapp.h"
#include "platform/numbers.h"
#include "platform/sql/sql_text.h"
#include "pricing/document_copy.h"
#include "pricing/stock.h"

namespace vendora {

namespace {

QString referenceOf(const liniaCarrito& line)
{
    QString reference = u"Referencia "_s + readableText(line.num_producto);
    if (!line.dVARIANTE1.isEmpty() || !line.dVARIANTE2.isEmpty()) {
        reference += u"    %1  %2"_s.arg(line.dVARIANTE2, line.dVARIANTE1);
    }
    return reference;
}

/// What the rows of the cart and of a document have in common.
OrderRow rowOf(MyApp& myapp, const liniaCarrito& line, double amount)
{
    const bool hasUnit = !line.unidadmedida.isEmpty();
    const QString unit = hasUnit ? unitDescription(myapp, line.unidadmedida) : QString();
    return {.idlinea = line.idlinea,
            .picture = thumbnailUrl(myapp, line.num_producto),
            .description = line.Descripcion,
            .reference = referenceOf(line),
            .unit = unit,
            .unitPrice = eurosPerUnit(shownUnitPrice(myapp, line), hasUnit ? unit : u"Ud"_s),
            .amount = euros(amount),
            .quantity = plainNumber(line.Cantidad)};
}

} // namespace

std::vector<OrderRow> cartRows(MyApp& myapp)
{
    std::vector<OrderRow> rows;
    for (const liniaCarrito& line : myapp.dbLineas) {
        OrderRow& row = rows.emplace_back(rowOf(myapp, line, shownAmount(myapp, line)));
        if (line.Tpc_DtoCliProd > 0) {
            row.discount = spacedDiscount(line.Tpc_DtoCliProd);
        }
        row.gift = line.es_promocion;
        row.shortOfStock = isShort(myapp, line);
        row.editable = !line.es_promocion;
        // The figures depend on the customer's data, as long as it is awaited.
        if (myapp.awaitingCustomerData) {
            row.unitPrice.clear();
            row.amount.clear();
            row.discount.clear();
        }
    }
    return rows;
}

namespace {

/// A stored line as a cart line, with what it was charged: a copy of an order sent from here holds
/// its discounts, one stored before it did reads them as 0.
liniaCarrito documentLine(const SqlRow& stored)
{
    return {.num_producto = stored["num_producto"].toText(),
            .Descripcion = stored["Descripcion"].toText(),
            .unidadmedida = stored["unidadmedida"].toText(),
            .dVARIANTE1 = stored["dVARIANTE1"].toText(),
            .dVARIANTE2 = stored["dVARIANTE2"].toText(),
            .Cantidad = stored["Cantidad"].toNumber(),
            .Precio_unitario = stored["Precio_unitario"].toText(),
            .Importe = stored["Importe"].toNumber(),
            .Importe_DtoCliPro = stored["Importe_DtoCliPro"].toNumber(),
            .Importe_DtoPP = stored["Importe_DtoPP"].toNumber()};
}

} // namespace

std::vector<OrderRow> documentRows(MyApp& myapp, const DocumentKey& document)
{
    std::vector<OrderRow> rows;
    forEachDocumentLine(myapp, document, [&](const SqlRow& stored) {
        const liniaCarrito line = documentLine(stored);
        // A document shows the amount of its lines before the prompt-payment discount.
        rows.push_back(rowOf(myapp, line, line.Importe));
    });
    return rows;
}

TotalsPanel documentTotals(MyApp& myapp, const DocumentKey& document)
{
    const auto figure = [&](std::string_view column) {
        const SqlValue value =
            document.disp
                ? Dlookup(myapp, column, "capventa", "num_pedido = ? AND serie = ?",
                          {document.num, document.serie})
                : Dlookup(myapp, column, "capdocs", "num_pedido = ? AND serie = ? AND tipo = ?",
                          {document.num, document.serie, document.tipodoc});
        return FormatNumber(myapp, NumberKind::Total, value.toNumber());
    };
    // A document's base is its subtotal: it tells no discounts.
    const QString base = figure("total");
    return {.subtotal = base,
            .discounts = FormatNumber(myapp, NumberKind::Total, 0),
            .base = base,
            .taxes = figure("total_iva"),
            .total = figure("Importe_total")};
}

} // namespace vendora

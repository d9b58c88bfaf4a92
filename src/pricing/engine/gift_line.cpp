/*
 * Keeps an article's gift line in step with what is bought. `RecalculaLineaPromocion` asks
 * `giftDue` what the bought line earns and then removes, inserts or resizes the gift in
 * `dbLineas`. Totals are not touched here: they are settled later, at the latest by
 * `CartEdit::commit`, which also stores the result.
 */
#include "pricing/engine/gift_line.h"

#include "core/myapp.h"
#include "pricing/engine/arithmetic.h"
#include "pricing/promotions.h"

namespace vendora {

namespace {

// Gives the end iterator when nothing matches. Gifts are found by article alone, without their
// variants, which is why an article can have just one.
auto firstLine(MyApp& myapp, const QString& article, bool gift)
{
    return std::ranges::find_if(myapp.dbLineas, [&](const liniaCarrito& line) {
        return line.es_promocion == gift && line.num_producto == article;
    });
}

void setUnits(liniaCarrito& gift, double units)
{
    gift.Cantidad = units;
    // The gift's full value is booked as discount: 2 units at "3.50" give 7. The unit price must
    // be set before this is called.
    gift.importe_descuento = amountOf(gift.Precio_unitario) * units;
    gift.Importe_DtoCliPro = gift.importe_descuento;
}

liniaCarrito newGiftLine(MyApp& myapp, const liniaCarrito& bought, const Gift& due)
{
    // The id comes from the counter that bought lines use, so it is unique among both; an undone
    // edit restores the counter.
    liniaCarrito gift{.idlinea = ++myapp.linDoc,
                      .es_promocion = true,
                      .codigo_promocion = due.codigo_promocion,
                      .num_pedido = bought.num_pedido,
                      .Fecha_pedido = bought.Fecha_pedido,
                      .codic_client = bought.codic_client,
                      .num_producto = bought.num_producto,
                      .Descripcion = bought.Descripcion,
                      .Familia = bought.Familia,
                      .subfamilia = bought.subfamilia,
                      .unidadmedida = bought.unidadmedida,
                      .VARIANTE1 = bought.VARIANTE1,
                      .VARIANTE2 = bought.VARIANTE2,
                      .dVARIANTE1 = bought.dVARIANTE1,
                      .dVARIANTE2 = bought.dVARIANTE2,
                      .cant_defecto = bought.cant_defecto,
                      .Cajas = 1,
                      .observacions = bought.observacions,
                      .Precio_unitario = bought.Precio_unitario,
                      .precioud = bought.precioud,
                      .Tpc_DtoCliProd = 100,
                      .TPC_DtoCom = myapp.dbCabecera.TPC_descCIAL.value_or(0),
                      .TPC_DtoPP = myapp.tpcdtoPP,
                      .Grup_Iva = bought.Grup_Iva,
                      .Tpc_impost1 = bought.Tpc_impost1,
                      .Tpc_impost2 = bought.Tpc_impost2};
    setUnits(gift, due.units);
    // The units must not be 0 here. `setUnits` does not touch this figure, as it does not depend
    // on the number of units.
    gift.importe_descuento_uni = gift.importe_descuento / due.units;
    return gift;
}

} // namespace

void RecalculaLineaPromocion(MyApp& myapp, const liniaCarrito& bought)
{
    const QString& article = bought.num_producto;
    // Only this line's quantity counts, not the sum over the article's other lines.
    const std::optional<Gift> due = giftDue(myapp, article, bought.Cantidad);
    if (!due) {
        // `article` refers into a line of `dbLineas`. The callee uses it for the search alone,
        // before the erase moves lines about.
        removeGiftLine(myapp, article);
        return;
    }
    const auto gift = firstLine(myapp, article, true);
    if (gift == myapp.dbLineas.end()) {
        // The gift goes right behind the article's first bought line. `bought` must be a line of
        // the cart and no gift, or the search could reach the end. The new line is complete before
        // the insertion moves the elements, so reading `bought` for it is still valid.
        myapp.dbLineas.insert(firstLine(myapp, article, false) + 1,
                              newGiftLine(myapp, bought, *due));
    } else if (gift->Cantidad != due->units) {
        // An existing gift gets new units and keeps its id, so `store` replaces its row.
        setUnits(*gift, due->units);
    }
}

void removeGiftLine(MyApp& myapp, const QString& article)
{
    if (const auto gift = firstLine(myapp, article, true); gift != myapp.dbLineas.end()) {
        myapp.dbLineas.erase(gift);
    }
}

} // namespace vendora

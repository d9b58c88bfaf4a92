#include "pricing/engine/lines.h"

#include "core/helpers/dates.h"
#include "core/helpers/format_number.h"
#include "core/myapp.h"
#include "pricing/engine/arithmetic.h"
#include "pricing/engine/gift_line.h"
#include "pricing/prices/discounts.h"
#include "pricing/prices/unit_price.h"
#include "pricing/quantity.h"

namespace vendora {

namespace {

/// Gives the line's unit price, net of VAT, and sets its first discount unless that price is fixed.
resultatPreu priceLine(MyApp& myapp, const ArticleTerms& article, liniaCarrito& line)
{
    peticioPreu request = priceRequest(myapp, line.num_producto, line.unidadmedida);
    request.cantidad = line.Cantidad;
    request.iva = line.Tpc_impost1 + line.Tpc_impost2;
    resultatPreu price = PVP(myapp, request);
    if (price.preu == 0) {
        price.preu = article.CampoLibre10;
    }
    if (!price.preufixe) {
        const resultatDto discount =
            PortaDto(myapp, discountRequest(myapp, article, price.tarifa, line.Cantidad));
        line.Tpc_DtoCliProd = withVoucher(discount.dto, line.voucherShare);
    }
    return price;
}

void readTaxRates(MyApp& myapp, liniaCarrito& line)
{
    myapp.dbConn.forEach("SELECT impost1, impost2 FROM grupiva WHERE codic_ivaneg = ? AND "
                         "codic_ivapro = ? ORDER BY rowid",
                         {myapp.dbCliente.codic_ivaneg, line.Grup_Iva}, [&](const SqlRow& row) {
                             line.Tpc_impost1 = row.number(0);
                             line.Tpc_impost2 = row.number(1);
                         });
}

double baseUnitsIn(MyApp& myapp, const liniaCarrito& line)
{
    if (!myapp.settings.UnidadesMedida) {
        return 1;
    }
    const double factor = baseUnitsPer(myapp, line.num_producto, line.unidadmedida);
    return factor == 0 ? 1 : factor;
}

/// The price of one base unit, which the back office reads beside the unit price: it follows the
/// line's price and unit.
void setPrecioud(MyApp& myapp, liniaCarrito& line, double price)
{
    line.precioud = FormatNumber(myapp, NumberKind::Total, price / baseUnitsIn(myapp, line));
}

bool reprices(const MyApp& myapp, Repricing repricing)
{
    return repricing == Repricing::Always ||
           (repricing == Repricing::ByQuantity && (myapp.tarixCant || myapp.dtoxCant));
}

/// The clock can show a second twice, and the number names the order's file at the back office.
QString newOrderNumber(MyApp& myapp)
{
    QDateTime moment = myapp.platform.clock.now();
    while (myapp.dbConn.value("SELECT 1 FROM capventa WHERE num_pedido = ?", {stampOf(moment)})
               .toBool()) {
        moment = moment.addSecs(1);
    }
    return stampOf(moment);
}

} // namespace

bool appendLine(CartEdit& edit, const liniaNova& request)
{
    MyApp& myapp = edit.myapp();
    // A line takes the customer's taxes and terms as it is made, and a re-pricing keeps them: none
    // is made, not even to preview it, before the customer's data has come. Sales say why.
    if (myapp.awaitingCustomerData) {
        return false;
    }
    const auto article = readArticleTerms(myapp, request.num_producto);
    if (!article) {
        return false;
    }
    if (myapp.num_Pedido.isEmpty() || myapp.num_Pedido == u"0") {
        myapp.num_Pedido = newOrderNumber(myapp);
    }

    liniaCarrito line{.idlinea = ++myapp.linDoc,
                      .num_pedido = myapp.num_Pedido,
                      .Fecha_pedido = localDate(myapp.platform.clock),
                      .codic_client = myapp.dbCliente.codic_client,
                      .num_producto = request.num_producto,
                      .Descripcion = article->desc_article,
                      .Familia = article->familia,
                      .subfamilia = article->SubFamilia,
                      .unidadmedida = request.unidadmedida,
                      .VARIANTE1 = request.variante1,
                      .VARIANTE2 = request.variante2,
                      .dVARIANTE1 = request.dvariante1,
                      .dVARIANTE2 = request.dvariante2,
                      .Cantidad = request.Cantidad,
                      .cant_defecto = quantityStep(article->cant_defecto),
                      .Cajas = request.kilos,
                      .observacions = request.observacions,
                      .Grup_Iva = article->codic_ivapro};
    readTaxRates(myapp, line);
    const resultatPreu price = priceLine(myapp, *article, line);
    line.codigo_tarifa = price.tarifa;
    setPrecioud(myapp, line, price.preu);
    computeLine(myapp, line, price.preu);

    const liniaCarrito& added = myapp.dbLineas.emplace_back(std::move(line));
    edit.settleTotals();
    RecalculaLineaPromocion(myapp, added);
    return true;
}

void RecalculaLinea(CartEdit& edit, liniaCarrito& line, Repricing repricing)
{
    MyApp& myapp = edit.myapp();
    // An article that has left the catalogue keeps its price rather than turning free.
    const auto article =
        reprices(myapp, repricing) ? readArticleTerms(myapp, line.num_producto) : std::nullopt;
    double price = amountOf(line.Precio_unitario);
    if (article) {
        price = priceLine(myapp, *article, line).preu;
        setPrecioud(myapp, line, price);
    }
    computeLine(myapp, line, price);
    edit.settleTotals();
}

void applyChange(CartEdit& edit, liniaCarrito& line, const LineChange& change)
{
    const QString unit = change.unidadmedida.value_or(line.unidadmedida);
    // A price in one unit is no price in another.
    const Repricing repricing = unit == line.unidadmedida ? change.repricing : Repricing::Always;
    line.Cantidad = change.Cantidad;
    line.unidadmedida = unit;
    RecalculaLinea(edit, line, repricing);
    RecalculaLineaPromocion(edit.myapp(), line);
}

double withVoucher(double dto, double voucherShare)
{
    return voucherShare == 0 ? dto : std::min(100.0, dto + voucherShare);
}

} // namespace vendora

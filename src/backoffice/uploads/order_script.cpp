#include "backoffice/uploads/order_script.h"

#include "core/helpers/dates.h"
#include "core/myapp.h"

namespace vendora {
namespace {

// The back office numbers the order itself; the device's number travels in the file name only.
constexpr int kUnnumbered = -1;
const QString kSeries = u"VEND"_s;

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
        {"num_producto", sqlText(line.num_producto)},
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

} // namespace

Script orderScript(const MyApp& myapp, const QDateTime& sentAt)
{
    Script script;
    script.addOrderInsert("CAPVENTA", headerFields(myapp, sentAt));
    int position = 0;
    for (const liniaCarrito& line : myapp.dbLineas) {
        if (line.Cantidad != 0) {
            script.addOrderInsert("LINVENTA", lineFields(myapp, line, ++position));
        }
    }
    return script;
}

} // namespace vendora

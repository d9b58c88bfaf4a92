#pragma once

#include <QString>

#include <optional>

namespace vendora {

/// One line of the cart, mirrored by one row of `LINVENTATEMP`. Only `pricing/` changes it.
/// The row's other columns hold the same blank or zero on every line.
struct liniaCarrito {
    qint64 idlinea = 0;        ///< unique within the cart
    bool es_promocion = false; ///< a gift line
    QString codigo_promocion;
    QString num_pedido;
    QString Fecha_pedido;
    QString codic_client;

    QString num_producto;
    QString Descripcion;
    QString Familia;
    QString subfamilia;
    QString unidadmedida;
    QString VARIANTE1;
    QString VARIANTE2;
    QString dVARIANTE1;
    QString dVARIANTE2;
    double Cantidad = 0;
    double cant_defecto = 1; ///< the quantity step; not stored
    double Cajas = 0;
    QString observacions;
    QString CampoLibre9;     ///< the code of the voucher applied to the line
    double voucherShare = 0; ///< the percentage that it added to `Tpc_DtoCliProd`

    // Prices are texts, because the back office receives their very digits.
    QString codigo_tarifa;
    QString Precio_unitario;
    QString precioud; ///< per base unit

    // Percentages.
    double Tpc_DtoCliProd = 0;
    double Tpc_DtoCliProd2 = 0;
    double TPC_DtoCom = 0;
    double TPC_DtoPP = 0;
    QString Grup_Iva;
    double Tpc_impost1 = 0;
    double Tpc_impost2 = 0;

    // Amounts, unrounded.
    double Importe = 0; ///< after the line discounts, before order discounts and taxes
    double Importe_DtoCliPro = 0;
    double Importe_DtoPP = 0;
    double importe_dtocom = 0;
    double Importe_impost1 = 0;
    double Importe_impost2 = 0;
    double importe_descuento = 0; ///< the value of a gift
    double importe_descuento_uni = 0;

    bool operator==(const liniaCarrito&) const = default;
};

/// The header of the open order, named as the columns of `CAPVENTA`.
struct cabeceraPedido {
    // Written by `RecalculaTotals`; amounts have two decimals, and are "" before its first run.
    std::optional<double> TPC_descCIAL;
    double TPC_descPP = 0;
    QString base;
    QString total_descPP;
    QString total_descCIAL;
    QString total;
    QString Importe_Impost1;
    QString Importe_Impost2;
    QString total_iva;
    QString Importe_total;

    // The working address, which the delivery overlay shows and edits.
    QString domicili;
    QString ciutat;
    QString cp;
    QString provincia;
    QString telefon;

    // The order's delivery data.
    QString nom_entrega;
    QString dom_entrega;
    QString pob_entrega;
    QString cp_entrega;
    QString pro_entrega;
    QString tel_entrega;
    std::optional<qint64> codigo_entrega;
    QString fecha_envio; ///< YYYYMMDD, "" while unset
    QString observacions;

    // Payment.
    QString clave_visita;
    bool facturat = false;

    bool operator==(const cabeceraPedido&) const = default;
};

} // namespace vendora

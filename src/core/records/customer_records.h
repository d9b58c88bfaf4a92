#pragma once

#include <QString>

namespace vendora {

/// The current customer's row of `clients`; all blank while the device holds none.
struct Customer {
    QString codic_client;
    QString nom_client;
    QString nom_comercial;
    QString nif;
    QString email;
    QString pers_contacto;
    int estado = 0;

    // The fiscal address.
    QString domicili;
    QString ciutat;
    QString cp;
    QString provincia;
    QString telefon;

    // The delivery address.
    QString nom_entrega;
    QString dom_entrega;
    QString pob_entrega;
    QString cp_ent;
    QString pro_entrega;
    QString tel_entrega;
    QString HORARI_ENTREGA;

    // Terms.
    QString codic_tarifa;
    QString codic_tarifa2;
    QString grupo_descuento;
    double dto_Cial = 0;
    QString codic_ivaneg;
    QString codi_formapago;
    QString codi_termpaga;

    // The sales representative: code, name and telephone.
    QString CODI_REPRE;
    QString CampoLibre1;
    QString CampoLibre2;

    bool isBlocked() const { return estado == 2; }
};

/// A document of the back office, or an order sent from this device.
struct documentHistoric {
    QString num_pedido;
    QString serie;
    QString tipo;      ///< "P" order, "A" delivery note, "F" invoice
    bool disp = false; ///< sent from this device
    QString fecha;
    QString hora;
    QString entrega;
    QString fechavto;
    double total = 0;
    double total_iva = 0;
    double Importe_total = 0;
    double Importe_Impost1 = 0;
    double Importe_Impost2 = 0;
    QString observacions;
};

/// A row of `CapCobros`.
struct Receipt {
    QString num_factura;
    QString serie;
    QString fecha;
    QString fechavto;
    double total = 0;
    double Importe_pendiente = 0;
    QString forma_pago;
    QString serie_cobro;
    QString num_cobro;
    QString efecto;

    bool operator==(const Receipt&) const = default;
};

/// A row of `DOCUMENTOSCOMERCIALES`.
struct CommercialDocument {
    QString NOMBRE;
    QString DESCRIPCION;
    QString FICHERO;
    QString ruta;
};

} // namespace vendora

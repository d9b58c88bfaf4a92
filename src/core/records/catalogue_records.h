#pragma once

#include "core/helpers/shared_text.h"

#include <QString>

#include <optional>

namespace vendora {

/// One article of the cached catalogue. A null column reads as "" or 0 unless it is optional here.
/// The texts that many articles repeat are shared, so that the whole catalogue stays small; the
/// barcode and the long description, which only a search reads, stay in the database.
struct articleCataleg {
    QString codic_article;
    QString desc_article;
    double cant_defecto = 0;
    bool solomultiplo = false;
    double tarifa1 = 0; ///< the stored net price
    SharedText familia;
    SharedText SubFamilia;
    double existencias = 0;
    double stock_min = 0;
    double stock_max = 0;
    SharedText cod_proveidor;
    std::optional<SharedText> idcategoria; ///< ";code;code;"; unset passes every category filter
    SharedText marca;
    SharedText tag;
    SharedText descMarca;
    SharedText favorito; ///< the favourites list that holds the article
    int habitual = 0;
    SharedText unidadmedida; ///< the sale unit
    SharedText descripcion;  ///< of that unit
    SharedText variante1;
    SharedText variante2;
    double dto = 0;
    SharedText CampoLibre1;
};

/// A row of `LINPROMOCIONES`, whether it tells what to buy or what is given.
struct PromotionLine {
    QString CODIC_ARTICLE;
    QString CODIGO;
    double CANTIDAD = 0;
    QString descripcio;
};

/// A row of `CAPPROMOCIONES`.
struct PromotionHeader {
    QString CODIGO;
    QString FECHA_INICIO;
    QString FECHA_FINAL;
};

} // namespace vendora

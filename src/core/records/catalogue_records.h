#pragma once

#include <QString>

#include <optional>

namespace vendora {

/// One article of the cached catalogue. A null column reads as "" or 0 unless it is optional here.
struct articleCataleg {
    QString codic_article;
    QString desc_article;
    QString barcode;
    QString desc_ampliada;
    double cant_defecto = 0;
    bool solomultiplo = false;
    double tarifa1 = 0; ///< the stored net price
    QString familia;
    QString SubFamilia;
    double existencias = 0;
    double stock_min = 0;
    double stock_max = 0;
    QString cod_proveidor;
    std::optional<QString> idcategoria; ///< ";code;code;"; unset passes every category filter
    QString marca;
    QString tag;
    QString descMarca;
    QString favorito; ///< the favourites list that holds the article
    int habitual = 0;
    QString unidadmedida; ///< the sale unit
    QString descripcion;  ///< of that unit
    QString variante1;
    QString variante2;
    double dto = 0;
    QString CampoLibre1;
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

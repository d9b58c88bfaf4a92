#pragma once

#include <QString>

#include <optional>

namespace vendora {

struct MyApp;

/// The columns of `articles` that prices and cart lines are made from.
struct ArticleTerms {
    QString codic_article;
    QString desc_article;
    QString familia;
    QString SubFamilia;
    QString grupo_descuento;
    QString codic_ivapro;
    std::optional<QString> unidadmedida; ///< the base unit
    std::optional<QString> unidadmedidaventa;
    double cant_defecto = 0;
    double tarifa1 = 0; ///< the base price
    double preunet = 0;
    double CampoLibre10 = 0; ///< the stored tariff price

    /// The unit in which the article is sold: `unidadmedidaventa`, else the base unit, else "".
    QString saleUnit() const
    {
        return unidadmedidaventa && !unidadmedidaventa->isEmpty()
                   ? *unidadmedidaventa
                   : unidadmedida.value_or(QString());
    }
};

/// From the article's last row; nothing when it is not in the catalogue.
std::optional<ArticleTerms> readArticleTerms(MyApp& myapp, const QString& article);

} // namespace vendora

#pragma once

#include "core/records/requests.h"

// What the add-to-cart overlay reads about its article. Whatever is missing reads as "" or 0.
namespace vendora {

struct MyApp;

struct SaleArticle {
    double step = 1;
    bool solomultiplo = false; ///< it is sold in whole steps only
    QString saleUnit;
    QString expeditionUnit;
    QString variante1; ///< the group of variants across the grid
    QString variante2; ///< the group down the grid
};

SaleArticle readSaleArticle(MyApp& myapp, const QString& article);

/// A unit of measure in which the article can be bought.
struct SaleUnit {
    QString unidadmedida;
    QString label; ///< "Caja (12)"
};

/// By description.
std::vector<SaleUnit> readSaleUnits(MyApp& myapp, const QString& article);

/// Numbered as `TIPO` of `VARIANTES`.
enum class VariantAxis { Columns = 1, Rows = 2 };

/// The group's variants in display order; when the article lists its combinations, only those that
/// some combination uses.
std::vector<Variant> readVariants(MyApp& myapp, const QString& article, VariantAxis axis,
                                  const QString& group);

} // namespace vendora

#pragma once

#include <QString>

// What the product sheet reads from the database.
namespace vendora {

struct MyApp;

struct SheetArticle {
    QString desc_ampliada;
    QString textoVenta;
    QString saleUnit;
    QString expeditionUnit;
    double dto = 0;
    double step = 1; ///< the quantity with which a sale starts
};

/// The unit of one piece of what is sold by weight.
inline const QString kPieceUnit = QStringLiteral("U");

/// All empty for an unknown article.
SheetArticle readSheetArticle(MyApp& myapp, const QString& article);

/// What the price is per: the kilo for what is dispatched by weight, else the sale unit.
QString priceUnitDescription(MyApp& myapp, const QString& article, const SheetArticle& stored);

/// The tariff price of one piece in whichever tariff comes last; 0 without one.
double piecePrice(MyApp& myapp, const QString& article);

/// How many different minimum quantities the article's prices have, over all tariffs and units.
qint64 tierCount(MyApp& myapp, const QString& article);

} // namespace vendora

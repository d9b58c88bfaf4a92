#include "pricing/net_price.h"

#include "core/helpers/format_number.h"
#include "core/myapp.h"
#include "platform/numbers.h"
#include "pricing/prices/discounts.h"
#include "pricing/prices/unit_price.h"

namespace vendora {

namespace {

ArticleTerms termsOf(MyApp& myapp, const QString& article)
{
    return readArticleTerms(myapp, article).value_or(ArticleTerms{.codic_article = article});
}

double less(double price, double percentage)
{
    return price - price * percentage / 100;
}

/// `ownDiscountQuery` gives the article's discount while there are no general discounts.
double netPriceOfOne(MyApp& myapp, const ArticleTerms& article, const QString& unit,
                     std::string_view ownDiscountQuery)
{
    const resultatPreu price = PVP(myapp, priceRequest(myapp, article.codic_article, unit));
    double dto = 0;
    if (!hasGeneralDiscounts(myapp)) {
        dto = myapp.dbConn.value(ownDiscountQuery, {article.codic_article}).toNumber();
    } else if (!price.preufixe) {
        dto = PortaDto(myapp, discountRequest(myapp, article, price.tarifa, 1)).dto;
    }
    const double net = less(price.preu, dto);
    return myapp.settings.preuNetPP ? less(net, myapp.tpcdtoPP) : net;
}

} // namespace

double rowPrice(MyApp& myapp, const articleCataleg& article)
{
    if (article.tarifa1 != 0) {
        return article.tarifa1;
    }
    return myapp.dbConn
        .value("SELECT preu FROM tarixprodu WHERE codic_article = ? ORDER BY rowid",
               {article.codic_article})
        .toNumber();
}

double openingPrice(MyApp& myapp, const QString& article, const QString& unit)
{
    const double stored = termsOf(myapp, article).preunet;
    return stored != 0 ? stored : PVP(myapp, priceRequest(myapp, article, unit)).preu;
}

double grossPrice(MyApp& myapp, const QString& article)
{
    return termsOf(myapp, article).CampoLibre10;
}

double priceForQuantity(MyApp& myapp, const QString& article, const QString& unit, double quantity)
{
    const resultatPreu price = PVP(myapp, priceRequest(myapp, article, unit));
    const peticioDto request =
        discountRequest(myapp, termsOf(myapp, article), price.tarifa, quantity);
    return less(price.preu, PortaDto(myapp, request).dto);
}

double netUnitPrice(MyApp& myapp, const QString& article, const QString& unit)
{
    return netPriceOfOne(
        myapp, termsOf(myapp, article), unit,
        "SELECT max(descuento) FROM DescxClixPro WHERE codic_article = ? AND CANT_MINIMA <= 1");
}

QString CalculaEquivalencia(MyApp& myapp, const QString& article)
{
    const ArticleTerms terms = termsOf(myapp, article);
    if (!terms.unidadmedida || !terms.unidadmedidaventa ||
        terms.unidadmedida == terms.unidadmedidaventa) {
        return {};
    }
    const double factor = baseUnitsPer(myapp, article, *terms.unidadmedidaventa);
    const auto baseName =
        myapp.dbConn
            .value("SELECT coalesce(descripcion, '') FROM unidadmedida_producto "
                   "WHERE codic_article = ? AND unidadmedida = ? ORDER BY rowid LIMIT 1",
                   {article, terms.unidadmedida})
            .optionalText();
    if (factor == 0 || !baseName) {
        return {};
    }
    const double net =
        netPriceOfOne(myapp, terms, *terms.unidadmedida,
                      "SELECT descuento FROM DescxClixPro WHERE codic_article = ? ORDER BY rowid");
    return u"%1 %2/%3, %2 a: %4€"_s.arg(plainNumber(factor), *baseName, *terms.unidadmedidaventa,
                                        FormatNumber(myapp, NumberKind::Total, net));
}

} // namespace vendora

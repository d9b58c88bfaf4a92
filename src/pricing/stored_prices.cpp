#include "pricing/stored_prices.h"

#include "core/helpers/format_number.h"
#include "core/helpers/lookups.h"
#include "core/helpers/text_pool.h"
#include "core/myapp.h"
#include "pricing/cart.h"
#include "pricing/prices/discounts.h"
#include "pricing/prices/unit_price.h"

namespace vendora {

namespace {

struct Article {
    qint64 rowid = 0;
    ArticleTerms terms;
    QString saleUnit;
};

struct StoredPrice {
    SqlValue dto;
    SqlValue preunet;
    SqlValue CampoLibre10;
};

using PriceRule = std::function<StoredPrice(const Article&, const PriceRows&)>;

std::vector<Article> readArticles(MyApp& myapp)
{
    // Families and units are few, and their texts are shared by the articles that have them.
    TextPool texts;
    const auto shared = [&](const SqlRow& row, int column) {
        return row.isText(column) ? texts(row.bytes(column)) : row.text(column);
    };
    // Without the discount group, which stored prices leave out.
    return myapp.dbConn.select("SELECT rowid, codic_article, familia, SubFamilia, tarifa1, "
                               "coalesce(nullif(unidadmedida_expedicion, ''), "
                               "nullif(unidadmedidaventa, ''), unidadmedida) "
                               "FROM articles",
                               {}, [&](const SqlRow& row) {
                                   return Article{.rowid = row.integer(0),
                                                  .terms = {.codic_article = row.text(1),
                                                            .familia = shared(row, 2),
                                                            .SubFamilia = shared(row, 3),
                                                            .tarifa1 = row.number(4)},
                                                  .saleUnit = shared(row, 5)};
                               });
}

/// Writes the prices of many articles at a time: a statement for each article would cost more than
/// pricing it.
class PriceWriter {
public:
    explicit PriceWriter(Database& database) : m_database(database) {}

    bool add(const Article& article, const StoredPrice& price)
    {
        m_values.insert(m_values.end(),
                        {article.rowid, price.dto, price.preunet, price.CampoLibre10});
        return std::ssize(m_values) < kArticlesAtATime * kValuesPerArticle || flush();
    }

    bool flush()
    {
        const auto articles = std::ssize(m_values) / kValuesPerArticle;
        if (articles == 0) {
            return true;
        }
        std::string sql = "UPDATE articles SET dto = price.column2, preunet = price.column3, "
                          "CampoLibre10 = price.column4 FROM (VALUES (?, ?, ?, ?)";
        for (qsizetype article = 1; article < articles; ++article) {
            sql += ", (?, ?, ?, ?)";
        }
        sql += ") AS price WHERE articles.rowid = price.column1";
        const bool written = m_database.execute(sql, m_values);
        m_values.clear();
        return written;
    }

private:
    static constexpr qsizetype kArticlesAtATime = 250;
    static constexpr qsizetype kValuesPerArticle = 4;

    Database& m_database;
    SqlParams m_values;
};

void storePrices(MyApp& myapp, const PriceRule& rule)
{
    Transaction transaction(myapp.dbConn);
    const PriceBook allRows = readAllPriceRows(myapp);
    PriceWriter writer(myapp.dbConn);
    for (const Article& article : readArticles(myapp)) {
        if (!writer.add(article, rule(article, allRows.of(article.terms.codic_article)))) {
            return;
        }
    }
    if (writer.flush()) {
        transaction.commit();
    }
}

/// The price of the current row, in one of these tariffs and in that unit, that ends first.
double earliestPrice(const PriceRows& rows, const std::vector<QString>& tariffs,
                     const QString& unit)
{
    const TariffRow* best = nullptr;
    for (const TariffRow& row : rows.tariffs) {
        const bool passes = row.exactCode && row.current && row.isIn(unit) && row.tarifa &&
                            std::ranges::count(tariffs, *row.tarifa) > 0;
        if (passes && (best == nullptr || row.endOrder < best->endOrder)) {
            best = &row;
        }
    }
    return best == nullptr ? 0 : best->preu;
}

/// For a customer without any discount: the tariff row as it stands, with no conversion, no base
/// price to fall back on and no rounding.
void storeTariffPrices(MyApp& myapp)
{
    const auto tariffs = [&](std::string_view query) {
        return myapp.dbConn.select(query, {}, [](const SqlRow& row) { return row.text(0); });
    };
    const auto first = tariffs("SELECT coalesce(codic_tarifa, codic_tarifa2) AS tarifa "
                               "FROM clients WHERE tarifa IS NOT NULL");
    const auto second =
        tariffs("SELECT codic_tarifa2 FROM clients WHERE codic_tarifa2 IS NOT NULL");

    storePrices(myapp, [&](const Article& article, const PriceRows& rows) -> StoredPrice {
        for (const QString& unit : {article.saleUnit, QString()}) {
            for (const auto* candidates : {&first, &second}) {
                if (const double price = earliestPrice(rows, *candidates, unit); price != 0) {
                    return {.dto = 0, .preunet = price, .CampoLibre10 = price};
                }
            }
        }
        return {.dto = 0, .preunet = 0, .CampoLibre10 = 0};
    });
}

/// The discount of each article's first row, whoever it is for.
QHash<QString, double> readOwnDiscounts(MyApp& myapp)
{
    QHash<QString, double> discounts;
    myapp.dbConn.forEach("SELECT codic_article, descuento FROM DescxClixPro ORDER BY rowid DESC",
                         {},
                         [&](const SqlRow& row) { discounts.insert(row.text(0), row.number(1)); });
    return discounts;
}

void storeNetPrices(MyApp& myapp)
{
    const bool ranked = hasGeneralDiscounts(myapp);
    const auto rankedDiscounts = DiscountRows::readAll(myapp, myapp.dbCliente.codic_client);
    const auto ownDiscounts = ranked ? QHash<QString, double>() : readOwnDiscounts(myapp);

    storePrices(myapp, [&](const Article& article, const PriceRows& rows) -> StoredPrice {
        const QString& code = article.terms.codic_article;
        const resultatPreu price =
            PVP(rows, article.terms.tarifa1, priceRequest(myapp, code, article.saleUnit));
        double dto = ownDiscounts.value(code);
        if (ranked && !price.preufixe) {
            dto = PortaDto(rows, rankedDiscounts,
                           discountRequest(myapp, article.terms, price.tarifa, 0))
                      .dto;
        }
        double net = price.preu * (1 - dto / 100);
        if (myapp.settings.preuNetPP) {
            net *= 1 - myapp.tpcdtoPP / 100;
        }
        return {.dto = FormatNumber(myapp, NumberKind::Total, dto),
                .preunet = FormatNumber(myapp, NumberKind::Total, net),
                .CampoLibre10 = FormatNumber(myapp, NumberKind::Total, price.preu)};
    });
}

} // namespace

void UpdateDtos(MyApp& myapp)
{
    if (myapp.settings.isObradorNiveo()) {
        myapp.hooks.UpdateDtosCustom();
    } else if (myapp.tpcdtoPP == 0 && !anyRow(myapp, "DescxClixPro")) {
        storeTariffPrices(myapp);
    } else {
        storeNetPrices(myapp);
    }
}

void refreshPrices(MyApp& myapp)
{
    Transaction transaction(myapp.dbConn);
    UpdateDtos(myapp);
    CheckProductesCarrito(myapp);
    if (!transaction.commit() && myapp.isLoggedIn()) {
        ReadTemp(myapp);
    }
}

} // namespace vendora

#include "pricing/stored_prices.h"

#include "core/helpers/format_number.h"
#include "core/helpers/lookups.h"
#include "core/helpers/text_pool.h"
#include "core/myapp.h"
#include "platform/console.h"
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

/// An article's discount, net price and tariff price, before they take their stored form.
struct StoredPrice {
    double dto = 0;
    double preunet = 0;
    double CampoLibre10 = 0;
};

using PriceRule = std::function<StoredPrice(const Article&, const PriceRows&)>;
/// The value that a figure is stored as.
using StoredForm = std::function<SqlValue(double)>;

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
                               "FROM articles ORDER BY rowid",
                               {}, [&](const SqlRow& row) {
                                   return Article{.rowid = row.integer(0),
                                                  .terms = {.codic_article = row.text(1),
                                                            .familia = shared(row, 2),
                                                            .SubFamilia = shared(row, 3),
                                                            .tarifa1 = row.number(4)},
                                                  .saleUnit = shared(row, 5)};
                               });
}

/// The prices of the articles by rowid, in its order, for one statement to store all at once: a
/// statement for each article, or a list of bound values, would cost more than pricing them.
class PriceTable {
public:
    void add(qint64 rowid, const StoredPrice& price) { m_prices.emplace_back(rowid, price); }

    /// The statement asks for the figures of each row in turn, in the order of their rowids.
    const StoredPrice* find(qint64 rowid)
    {
        const auto has = [&](size_t at) {
            return at < m_prices.size() && m_prices[at].first == rowid;
        };
        if (has(m_at)) {
            return &m_prices[m_at].second;
        }
        if (has(m_at + 1)) {
            return &m_prices[++m_at].second;
        }
        const auto found = std::ranges::lower_bound(m_prices, rowid, {}, &Entry::first);
        m_at = static_cast<size_t>(found - m_prices.begin());
        return has(m_at) ? &m_prices[m_at].second : nullptr;
    }

private:
    using Entry = std::pair<qint64, StoredPrice>;

    std::vector<Entry> m_prices;
    size_t m_at = 0;
};

void storePrices(MyApp& myapp, const PriceRule& rule, const StoredForm& stored)
{
    Transaction transaction(myapp.dbConn);
    PriceTable prices;
    {
        const PriceBook allRows = readAllPriceRows(myapp);
        for (const Article& article : readArticles(myapp)) {
            if (myapp.dbConn.stopRequested()) {
                return;
            }
            prices.add(article.rowid, rule(article, allRows.of(article.terms.codic_article)));
        }
    }
    const auto given = [&](qint64 rowid, int column) -> std::optional<SqlValue> {
        const StoredPrice* price = prices.find(rowid);
        if (price == nullptr) {
            return std::nullopt;
        }
        switch (column) {
        case 0:
            return stored(price->dto);
        case 1:
            return stored(price->preunet);
        case 2:
            return stored(price->CampoLibre10);
        default:
            return std::nullopt;
        }
    };
    // Every row has been read in this transaction, so that each finds its figures.
    if (myapp.dbConn.executeGiving("UPDATE articles SET dto = given_value(rowid, 0), "
                                   "preunet = given_value(rowid, 1), "
                                   "CampoLibre10 = given_value(rowid, 2)",
                                   given)) {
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

    const auto priceOf = [&](const Article& article, const PriceRows& rows) -> StoredPrice {
        for (const QString& unit : {article.saleUnit, QString()}) {
            for (const auto* candidates : {&first, &second}) {
                if (const double found = earliestPrice(rows, *candidates, unit); found != 0) {
                    return {.dto = 0, .preunet = found, .CampoLibre10 = found};
                }
            }
        }
        return {};
    };
    // As the row holds it; none is the integer 0, which the text column CampoLibre10 keeps as "0".
    storePrices(myapp, priceOf,
                [](double figure) { return figure == 0 ? SqlValue(0) : SqlValue(figure); });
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

    const auto priceOf = [&](const Article& article, const PriceRows& rows) -> StoredPrice {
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
        return {.dto = dto, .preunet = net, .CampoLibre10 = price.preu};
    };
    // Each to two decimals.
    storePrices(myapp, priceOf, [&](double figure) {
        return SqlValue(FormatNumber(myapp, NumberKind::Total, figure));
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
    qCInfo(console) << "Refreshing the net prices";
    Transaction transaction(myapp.dbConn);
    UpdateDtos(myapp);
    CheckProductesCarrito(myapp);
    if (!transaction.commit() && myapp.isLoggedIn()) {
        ReadTemp(myapp);
    }
}

} // namespace vendora

#pragma once

#include "pricing/prices/article_terms.h"
#include "pricing/prices/price_rows.h"

#include <array>

namespace vendora {

struct peticioDto {
    QString tarifa; ///< the tariff that gave the price
    QString article;
    QString client;
    QString familia;
    QString subfamilia;
    QString grupart; ///< the article's discount group
    double cantidad = 0;
};

struct resultatDto {
    double dto = 0;
    double dto2 = 0;
    double importe = 0;

    bool operator==(const resultatDto&) const = default;
};

/// The rows of `DESCXCLIXPRO` that can apply to one customer, filed by whom and what they are for.
class DiscountRows {
public:
    enum Owner { Client, ClientGroup, Everyone, OwnerCount };
    enum Subject { Article, Subfamily, Family, SubjectCount };

    /// For any article.
    static DiscountRows readAll(MyApp& myapp, const QString& client);
    /// Only as many as one request needs.
    static DiscountRows readFor(MyApp& myapp, const peticioDto& request);

    /// The greatest discount above 0 among the rows whose minimum the quantity reaches.
    std::optional<resultatDto> best(Owner owner, Subject subject, const QString& code,
                                    bool groupRowsOnly, double quantity) const;

private:
    struct Row {
        resultatDto discount;
        double minimum = 0;
        bool isGroupRow = false;
    };

    DiscountRows(MyApp& myapp, const QString& client, const peticioDto* request);

    /// Each list has its greatest discount first.
    std::array<std::array<QHash<QString, std::vector<Row>>, SubjectCount>, OwnerCount> m_rows;
};

/// The line discount: that of the first of the ranked sources that has one above 0.
resultatDto PortaDto(MyApp& myapp, const peticioDto& request);

/// The same rule over rows that are already in memory.
resultatDto PortaDto(const PriceRows& prices, const DiscountRows& discounts,
                     const peticioDto& request);

/// The request for the current customer's discount on a price that `tarifa` gave.
peticioDto discountRequest(const MyApp& myapp, const ArticleTerms& article, const QString& tarifa,
                           double quantity);

/// Whether some discount row is for more than one article or customer. Without such rows, the net
/// prices that screens show take an article's own row instead of asking `PortaDto`.
bool hasGeneralDiscounts(MyApp& myapp);

} // namespace vendora

/*
 * Finds the discount of a cart line. The constructor reads the customer's rows in one query, for
 * one request or for any article, and files them by owner, subject and code. PortaDto first looks
 * at the article's tariff rows and then asks best() for one source after another until one
 * answers. A source added to that ranking also needs its rows in kForRequest, or the two ways of
 * reading would give different discounts.
 */
#include "pricing/prices/discounts.h"

#include "core/helpers/lookups.h"
#include "core/myapp.h"

namespace vendora {

namespace {

using Owner = DiscountRows::Owner;
using Subject = DiscountRows::Subject;

// A minimum stored as an integer, a text or null drops the row, as does a discount that is null,
// zero or negative.
constexpr std::string_view kRowsOfCustomer =
    "SELECT codic_client, codic_article, codic_subfamilia, codic_familia, descuento, descuento2, "
    "importe, CANT_MINIMA, grupo_descuento FROM DescxClixPro "
    "WHERE typeof(CANT_MINIMA) = 'real' AND descuento > 0 AND ";

// One term for each index, so that a single request does not read all of the customer's rows.
constexpr std::string_view kForRequest =
    "((codic_article IN (?3, ?4, '@') AND codic_client IN (?1, ?2, '@')) "
    "OR (codic_client IN (?1, ?2) AND codic_subfamilia = nullif(?5, '')) "
    "OR (codic_client IN (?1, ?2) AND codic_familia = nullif(?6, '')))";

constexpr std::string_view kForAnyArticle = "codic_client IN (?1, ?2, '@')";

// Holds the code by reference, so the string must outlive the ranking; that is why "@" is a named
// variable in PortaDto.
struct Source {
    Owner owner;
    Subject subject;
    const QString& code;
    bool groupRowsOnly = false;
};

} // namespace

DiscountRows DiscountRows::readAll(MyApp& myapp, const QString& client)
{
    return {myapp, client, nullptr};
}

DiscountRows DiscountRows::readFor(MyApp& myapp, const peticioDto& request)
{
    return {myapp, request.client, &request};
}

DiscountRows::DiscountRows(MyApp& myapp, const QString& client, const peticioDto* request)
{
    // A customer without a group binds null, which equals nothing in SQL, so rows with an empty
    // customer code are not fetched.
    const QString& group = myapp.dbCliente.grupo_descuento;
    SqlParams params{client, group.isEmpty() ? SqlValue() : SqlValue(group)};
    if (request != nullptr) {
        params.insert(params.end(),
                      {request->article, request->grupart, request->subfamilia, request->familia});
    }
    // best() takes the first row that fits and relies on this order; equal discounts go by rowid.
    const std::string query = std::string(kRowsOfCustomer)
                                  .append(request != nullptr ? kForRequest : kForAnyArticle)
                                  .append(" ORDER BY descuento DESC, rowid");

    myapp.dbConn.forEach(query, params, [&](const SqlRow& found) {
        const Row row{.discount = {.dto = found.number(4),
                                   .dto2 = found.number(5),
                                   .importe = found.number(6)},
                      .minimum = found.number(7),
                      .isGroupRow = found.integer(8) == 1};
        // A row is filed under its article and also under its subfamily or, only when that is
        // empty, its family. A row with neither lands under the family "", which best() never
        // looks up because it turns empty codes away.
        const auto fileUnder = [&](Owner owner) {
            m_rows[owner][Article][found.text(1)].push_back(row);
            if (const QString subfamily = found.text(2); !subfamily.isEmpty()) {
                m_rows[owner][Subfamily][subfamily].push_back(row);
            } else {
                m_rows[owner][Family][found.text(3)].push_back(row);
            }
        };
        const QString owner = found.text(0);
        if (owner == client) {
            fileUnder(Client);
        }
        // A customer and a group may share a code, so these tests do not exclude each other; the
        // group takes only rows flagged as group rows.
        if (owner == group && !group.isEmpty() && row.isGroupRow) {
            fileUnder(ClientGroup);
        }
        if (owner == u"@") {
            fileUnder(Everyone);
        }
    });
}

std::optional<resultatDto> DiscountRows::best(Owner owner, Subject subject, const QString& code,
                                              bool groupRowsOnly, double quantity) const
{
    const auto& filed = m_rows[owner][subject];
    const auto rows = code.isEmpty() ? filed.end() : filed.find(code);
    if (rows == filed.end()) {
        return std::nullopt;
    }
    // With 15 % from 10 units and 10 % from 1 unit, a quantity of 5 passes over the first row and
    // gets 10 %; a quantity of 10 gets 15 %.
    for (const Row& row : *rows) {
        if (row.minimum <= quantity && row.discount.dto > 0 && (row.isGroupRow || !groupRowsOnly)) {
            return row.discount;
        }
    }
    return std::nullopt;
}

resultatDto PortaDto(MyApp& myapp, const peticioDto& request)
{
    return PortaDto(readPriceRows(myapp, request.article), DiscountRows::readFor(myapp, request),
                    request);
}

resultatDto PortaDto(const PriceRows& prices, const DiscountRows& discounts,
                     const peticioDto& request)
{
    // A discount on the tariff row itself ends the search, whatever the quantity or the customer's
    // own rows. Rows filed here from a code with trailing blanks do not count, and dto2 and
    // importe stay 0.
    for (const TariffRow& row : prices.tariffs) {
        if (row.dto > 0 && row.exactCode && row.tarifa == request.tarifa) {
            return {.dto = row.dto};
        }
    }

    const QString everyArticle = u"@"_s;
    // The order decides, not the size: 5 % for the customer's own article beats 20 % for the
    // customer's group. The article's group code is looked up among article codes, so the
    // customer's rows must carry the group flag there; rows filed under ClientGroup already do.
    const std::initializer_list<Source> ranking{
        {Owner::Client, Subject::Article, request.article},
        {Owner::Client, Subject::Subfamily, request.subfamilia},
        {Owner::Client, Subject::Family, request.familia},
        {Owner::ClientGroup, Subject::Article, request.article},
        {Owner::ClientGroup, Subject::Subfamily, request.subfamilia},
        {Owner::ClientGroup, Subject::Family, request.familia},
        {.owner = Owner::Client,
         .subject = Subject::Article,
         .code = request.grupart,
         .groupRowsOnly = true},
        {Owner::ClientGroup, Subject::Article, request.grupart},
        {Owner::Everyone, Subject::Article, request.article},
        {Owner::Client, Subject::Article, everyArticle},
        {Owner::ClientGroup, Subject::Article, everyArticle},
    };
    for (const Source& source : ranking) {
        if (const auto discount = discounts.best(source.owner, source.subject, source.code,
                                                 source.groupRowsOnly, request.cantidad)) {
            return *discount;
        }
    }
    return {};
}

peticioDto discountRequest(const MyApp& myapp, const ArticleTerms& article, const QString& tarifa,
                           double quantity)
{
    return {.tarifa = tarifa,
            .article = article.codic_article,
            .client = myapp.dbCliente.codic_client,
            .familia = article.familia,
            .subfamilia = article.SubFamilia,
            .grupart = article.grupo_descuento,
            .cantidad = quantity};
}

bool hasGeneralDiscounts(MyApp& myapp)
{
    // The condition names no customer, so one customer's family row is enough to make this true
    // for everybody.
    return anyRow(myapp, "DescxClixPro",
                  "codic_article = '@' OR codic_familia <> '' OR codic_subfamilia <> '' "
                  "OR grupo_descuento = 1");
}

} // namespace vendora

#include "pricing/prices/price_rows.h"

#include "core/helpers/dates.h"
#include "core/helpers/text_pool.h"
#include "core/myapp.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace vendora {

namespace {

constexpr std::string_view kTariffRows =
    "SELECT codic_article, codic_tarifa, unidadmedida, preu, dto, preufixe, FECHAFINAL "
    "FROM tarixprodu ";
constexpr std::string_view kUnitRows =
    "SELECT codic_article, unidadmedida, unidadmedidabase, cantidad FROM unidadmedida_producto "
    "WHERE unidadmedida IS NOT NULL ";

// Where the end dates that are no YYYYMMDD stand among those that are.
constexpr int kNullEnd = 0;
constexpr int kUnreadableEnd = 1;
constexpr int kEmptyEnd = std::numeric_limits<int>::max();

int endOrder(const QStringView text)
{
    if (text.isEmpty()) {
        return kEmptyEnd;
    }
    const int date = text.left(8).toInt();
    const int month = date / 100 % 100;
    const int day = date % 100;
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 ? date : kUnreadableEnd;
}

/// The texts of the catalogue's few tariff and unit codes, each made once and then shared by every
/// row that holds it: a copy for each of many rows costs more than reading them.
class CodeTexts {
public:
    QString text(const SqlRow& row, int column)
    {
        return row.isText(column) ? m_pool(row.bytes(column)) : row.text(column);
    }

    std::optional<QString> optionalText(const SqlRow& row, int column)
    {
        return row.isNull(column) ? std::nullopt : std::optional(text(row, column));
    }

    int endOrderOf(const SqlRow& row, int column)
    {
        if (row.isNull(column)) {
            return kNullEnd;
        }
        return endOrder(text(row, column));
    }

private:
    TextPool m_pool;
};

QSet<QString> vatInclusiveTariffs(MyApp& myapp)
{
    QSet<QString> tariffs;
    myapp.dbConn.forEach("SELECT codic_tarifa, preu_iva FROM tarifes ORDER BY rowid", {},
                         [&](const SqlRow& row) {
                             if (row.value(1).toBool()) {
                                 tariffs.insert(row.text(0));
                             } else {
                                 tariffs.remove(row.text(0));
                             }
                         });
    return tariffs;
}

/// A row whose code ends in blanks also prices the article without them.
void fileTariffRow(QHash<QString, PriceRows>& rows, QString article, TariffRow row)
{
    if (article.endsWith(u' ')) {
        rows[article].tariffs.emplace_back(row).trimmedCode = false;
        while (article.endsWith(u' ')) {
            article.chop(1);
        }
        row.exactCode = false;
    }
    rows[article].tariffs.push_back(std::move(row));
}

QHash<QString, PriceRows> readRows(MyApp& myapp, std::string_view tariffClause,
                                   std::string_view unitClause, const SqlParams& params)
{
    const int today = GetCurrentTimeAsDB(myapp.platform.clock).toInt();
    const QSet<QString> withVat = vatInclusiveTariffs(myapp);

    QHash<QString, PriceRows> rows;
    CodeTexts codes;
    myapp.dbConn.forEach(
        std::string(kTariffRows).append(tariffClause), params, [&](const SqlRow& row) {
            TariffRow tariff{.tarifa = codes.optionalText(row, 1),
                             .unidadmedida = codes.optionalText(row, 2),
                             .preu = row.number(3),
                             .dto = row.number(4),
                             .endOrder = codes.endOrderOf(row, 6),
                             .preufixe = row.value(5).toBool()};
            tariff.current = tariff.endOrder == kNullEnd || tariff.endOrder > today;
            tariff.includesVat = tariff.tarifa && withVat.contains(*tariff.tarifa);
            fileTariffRow(rows, row.text(0), std::move(tariff));
        });
    myapp.dbConn.forEach(std::string(kUnitRows).append(unitClause), params, [&](const SqlRow& row) {
        rows[row.text(0)].units.push_back({.unidadmedida = codes.text(row, 1),
                                           .unidadmedidabase = codes.optionalText(row, 2),
                                           .cantidad = row.number(3)});
    });
    return rows;
}

} // namespace

const UnitRow* PriceRows::unit(const QString& code) const
{
    const auto found =
        std::ranges::find(units.rbegin(), units.rend(), code, &UnitRow::unidadmedida);
    return found == units.rend() ? nullptr : &*found;
}

PriceRows readPriceRows(MyApp& myapp, const QString& article)
{
    // The range takes in the code with trailing blanks and, unlike rtrim(), can use the index. The
    // plus sign keeps SQLite from scanning the whole table for the sake of its order.
    return readRows(myapp,
                    "WHERE codic_article >= ?1 AND codic_article < ?1 || '!' ORDER BY +rowid",
                    "AND codic_article = ?1 ORDER BY +rowid", {article})
        .take(article);
}

double baseUnitsPer(MyApp& myapp, const QString& article, const QString& unit)
{
    return myapp.dbConn
        .value("SELECT cantidad FROM unidadmedida_producto "
               "WHERE codic_article = ? AND unidadmedida = ? ORDER BY rowid",
               {article, unit})
        .toNumber();
}

QHash<QString, PriceRows> readAllPriceRows(MyApp& myapp)
{
    return readRows(myapp, "ORDER BY rowid", "ORDER BY rowid", {});
}

} // namespace vendora

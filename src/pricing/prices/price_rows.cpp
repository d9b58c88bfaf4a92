#include "pricing/prices/price_rows.h"

#include "core/helpers/dates.h"
#include "core/helpers/text_pool.h"
#include "core/myapp.h"
#include "platform/sql/sql_text.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>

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

/// The texts of the catalogue's few tariff and unit codes and end dates, each made once and then
/// shared by every row that holds it: a copy for each of many rows costs more than reading them.
/// Rows that follow each other often hold the same code, which is then not looked up again.
class CodeTexts {
public:
    QString text(const SqlRow& row, int column)
    {
        if (!row.isText(column)) {
            return row.text(column);
        }
        const std::string_view bytes = row.bytes(column);
        Last& last = m_last.at(column);
        if (bytes != last.bytes) {
            last.bytes.assign(bytes);
            last.text = m_pool(bytes);
        }
        return last.text;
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
        // A real number reads otherwise than SQLite writes it; the other values read as written.
        if (!row.isText(column) && std::holds_alternative<double>(row.value(column).storage())) {
            return endOrder(row.text(column));
        }
        const std::string_view bytes = row.bytes(column);
        if (m_lastEnd && bytes == m_lastEnd->first) {
            return m_lastEnd->second;
        }
        const auto size = static_cast<qsizetype>(bytes.size());
        auto known = m_ends.constFind(QByteArray::fromRawData(bytes.data(), size));
        if (known == m_ends.cend()) {
            known = m_ends.insert(QByteArray(bytes.data(), size),
                                  endOrder(QString::fromUtf8(bytes.data(), size)));
        }
        m_lastEnd.emplace(bytes, *known);
        return *known;
    }

private:
    struct Last {
        std::string bytes;
        QString text;
    };

    TextPool m_pool;
    std::array<Last, 8> m_last;
    QHash<QByteArray, int> m_ends;
    std::optional<std::pair<std::string, int>> m_lastEnd;
};

/// Whether a tariff's prices include VAT, answered once for the rows of one tariff that follow each
/// other.
class VatTariffs {
public:
    explicit VatTariffs(QSet<QString> tariffs)
        : m_tariffs(std::move(tariffs)), m_lastAnswer(m_tariffs.contains(m_last))
    {
    }

    bool includes(const QString& tariff)
    {
        if (tariff != m_last) {
            m_last = tariff;
            m_lastAnswer = m_tariffs.contains(tariff);
        }
        return m_lastAnswer;
    }

private:
    QSet<QString> m_tariffs;
    QString m_last;
    bool m_lastAnswer;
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

bool endsInBlank(std::string_view code)
{
    return code.ends_with(' ');
}

bool endsInBlank(const QString& code)
{
    return code.endsWith(u' ');
}

void dropBlanks(std::string_view& code)
{
    while (code.ends_with(' ')) {
        code.remove_suffix(1);
    }
}

void dropBlanks(QString& code)
{
    while (code.endsWith(u' ')) {
        code.chop(1);
    }
}

/// Files rows into a book, with a shortcut for the rows of one article that follow each other.
class RowFiler {
public:
    explicit RowFiler(PriceBook& book) : m_book(book) {}

    PriceRows& rowsOf(std::string_view code, bool blob)
    {
        if (m_last == nullptr || code != m_lastCode || blob != m_lastBlob) {
            // Filing a new code may move the rows of the others.
            m_last = &m_book.rowsOf(code, blob);
            m_lastCode.assign(code);
            m_lastBlob = blob;
        }
        return *m_last;
    }

    PriceRows& rowsOf(const QString& code)
    {
        m_last = nullptr;
        return m_book.rowsOf(code);
    }

private:
    PriceBook& m_book;
    std::string m_lastCode;
    bool m_lastBlob = false;
    PriceRows* m_last = nullptr;
};

/// A code as SQLite holds it.
struct StoredCode {
    std::string_view bytes;
    bool blob = false;
};

/// A row whose code ends in blanks also prices the article without them. A blob is no text, and
/// keeps its blanks.
template <typename Code>
void fileTariffRow(RowFiler& filer, Code article, TariffRow row)
{
    if constexpr (std::is_same_v<Code, StoredCode>) {
        if (!article.blob && endsInBlank(article.bytes)) {
            filer.rowsOf(article.bytes, false).tariffs.emplace_back(row).trimmedCode = false;
            dropBlanks(article.bytes);
            row.exactCode = false;
        }
        filer.rowsOf(article.bytes, article.blob).tariffs.push_back(std::move(row));
    } else {
        if (endsInBlank(article)) {
            filer.rowsOf(article).tariffs.emplace_back(row).trimmedCode = false;
            dropBlanks(article);
            row.exactCode = false;
        }
        filer.rowsOf(article).tariffs.push_back(std::move(row));
    }
}

void fileUnitRow(RowFiler& filer, const StoredCode& article, UnitRow row)
{
    filer.rowsOf(article.bytes, article.blob).units.push_back(std::move(row));
}

void fileUnitRow(RowFiler& filer, const QString& article, UnitRow row)
{
    filer.rowsOf(article).units.push_back(std::move(row));
}

/// Texts and blobs are filed by their bytes as they stand, which is how SQLite compares them; a
/// null code is no article's. Other values, which a column of text never holds, by their text.
template <typename File>
void fileByCode(const SqlRow& row, int column, const File& file)
{
    if (row.isNull(column)) {
        return;
    }
    const bool text = row.isText(column);
    if (text || std::holds_alternative<QByteArray>(row.value(column).storage())) {
        file(StoredCode{.bytes = row.bytes(column), .blob = !text});
        return;
    }
    file(row.text(column));
}

/// `articles` is about how many codes the rows are for.
PriceBook readRows(MyApp& myapp, std::string_view tariffClause, std::string_view unitClause,
                   const SqlParams& params, qsizetype articles)
{
    const int today = GetCurrentTimeAsDB(myapp.platform.clock).toInt();
    VatTariffs withVat(vatInclusiveTariffs(myapp));

    PriceBook book;
    book.reserve(articles);
    RowFiler filer(book);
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
            tariff.includesVat = tariff.tarifa && withVat.includes(*tariff.tarifa);
            fileByCode(row, 0, [&](auto code) {
                fileTariffRow(filer, std::move(code), std::move(tariff));
            });
        });
    myapp.dbConn.forEach(std::string(kUnitRows).append(unitClause), params, [&](const SqlRow& row) {
        UnitRow unit{.unidadmedida = codes.text(row, 1),
                     .unidadmedidabase = codes.optionalText(row, 2),
                     .cantidad = row.number(3)};
        fileByCode(row, 0, [&](const auto& code) { fileUnitRow(filer, code, std::move(unit)); });
    });
    return book;
}

} // namespace

const UnitRow* PriceRows::unit(const QString& code) const
{
    const auto found =
        std::ranges::find(units.rbegin(), units.rend(), code, &UnitRow::unidadmedida);
    return found == units.rend() ? nullptr : &*found;
}

const PriceRows& PriceBook::of(const QString& article) const
{
    const SqlBytes code = sqlBytes(article);
    if (code.null) {
        return m_none;
    }
    const Filed& filed = code.blob ? m_blobs : m_texts;
    const auto found = filed.find(std::string_view(code.bytes.constData(), code.bytes.size()));
    return found == filed.end() ? m_none : found->second;
}

PriceRows& PriceBook::rowsOf(std::string_view code, bool blob)
{
    Filed& filed = blob ? m_blobs : m_texts;
    const auto found = filed.find(code);
    return found != filed.end() ? found->second : filed[std::string(code)];
}

PriceRows& PriceBook::rowsOf(const QString& code)
{
    const SqlBytes bytes = sqlBytes(code);
    return rowsOf(std::string_view(bytes.bytes.constData(), bytes.bytes.size()), bytes.blob);
}

PriceRows PriceBook::take(const QString& article)
{
    const SqlBytes code = sqlBytes(article);
    if (code.null) {
        return {};
    }
    Filed& filed = code.blob ? m_blobs : m_texts;
    const auto found = filed.find(std::string_view(code.bytes.constData(), code.bytes.size()));
    if (found == filed.end()) {
        return {};
    }
    PriceRows rows = std::move(found->second);
    filed.erase(found);
    return rows;
}

void PriceBook::reserve(qsizetype codes)
{
    m_texts.reserve(static_cast<size_t>(std::max<qsizetype>(codes, 0)));
}

PriceRows readPriceRows(MyApp& myapp, const QString& article)
{
    if (sqlBytes(article).blob) {
        // A blob has no trailing blanks to drop, and sorts after every text.
        return readRows(myapp, "WHERE codic_article = ?1 ORDER BY +rowid",
                        "AND codic_article = ?1 ORDER BY +rowid", {article}, 1)
            .take(article);
    }
    // The range takes in the code with trailing blanks and, unlike rtrim(), can use the index. The
    // plus sign keeps SQLite from scanning the whole table for the sake of its order.
    return readRows(myapp,
                    "WHERE codic_article >= ?1 AND codic_article < ?1 || '!' ORDER BY +rowid",
                    "AND codic_article = ?1 ORDER BY +rowid", {article}, 1)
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

PriceBook readAllPriceRows(MyApp& myapp)
{
    // Most articles have rows.
    const qint64 articles = myapp.dbConn.value("SELECT count(*) FROM articles").toInteger();
    return readRows(myapp, "ORDER BY rowid", "ORDER BY rowid", {}, articles);
}

} // namespace vendora

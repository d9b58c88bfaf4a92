#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vendora {

struct MyApp;

/// A row of `tarixprodu`. Where a code is optional, a null matches less than an empty text does.
struct TariffRow {
    std::optional<QString> tarifa;
    std::optional<QString> unidadmedida;
    double preu = 0;
    double dto = 0;
    int endOrder = 0;     ///< sorts by end date: a null one first, an empty one last
    bool current = false; ///< it has not ended
    bool includesVat = false;
    bool preufixe = false;
    bool exactCode = true;   ///< its code is the article's as it stands
    bool trimmedCode = true; ///< its code is the article's once trailing blanks are removed

    /// A row without unit is in the unit "".
    bool isIn(const QString& unit) const
    {
        return unidadmedida ? *unidadmedida == unit : unit.isEmpty();
    }

    bool operator==(const TariffRow&) const = default;
};

/// A row of `unidadmedida_producto`.
struct UnitRow {
    QString unidadmedida;
    std::optional<QString> unidadmedidabase;
    double cantidad = 0; ///< base units in this unit

    bool operator==(const UnitRow&) const = default;
};

/// The tariff and unit rows of one article, in stored order. The price rules work on these, so that
/// one article and the whole catalogue are priced by the same code.
struct PriceRows {
    std::vector<TariffRow> tariffs;
    std::vector<UnitRow> units;

    /// The last row of that unit, or null.
    const UnitRow* unit(const QString& code) const;

    bool operator==(const PriceRows&) const = default;
};

/// The price rows of many articles, read at once and filed by article code.
class PriceBook {
public:
    /// Those of one article; none when no row is for its code.
    const PriceRows& of(const QString& article) const;
    PriceRows value(const QString& article) const { return of(article); }

    /// Where the rows of a code go, given by its bytes as SQLite holds them (a text's or a blob's),
    /// or as the string that stands for them (`platform/sql/sql_text.h`). Codes match as SQLite
    /// compares them: by their bytes, and a blob never matches a text.
    PriceRows& rowsOf(std::string_view code, bool blob);
    PriceRows& rowsOf(const QString& code);

    /// The rows of that code, which are no longer filed.
    PriceRows take(const QString& article);

    /// Room for the rows of that many codes.
    void reserve(qsizetype codes);

private:
    /// Looks codes up by their bytes, without a copy.
    struct CodeHash {
        using is_transparent = void;
        size_t operator()(std::string_view code) const
        {
            return std::hash<std::string_view>()(code);
        }
    };

    using Filed = std::unordered_map<std::string, PriceRows, CodeHash, std::equal_to<>>;

    /// By the bytes of the code, as SQLite compares it.
    Filed m_texts;
    Filed m_blobs;
    PriceRows m_none;
};

PriceRows readPriceRows(MyApp& myapp, const QString& article);

/// The base units in one `unit` of the article; 0 when it is not sold in that unit.
double baseUnitsPer(MyApp& myapp, const QString& article, const QString& unit);

PriceBook readAllPriceRows(MyApp& myapp);

} // namespace vendora

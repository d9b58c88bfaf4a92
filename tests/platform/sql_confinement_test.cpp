#include "platform/literals.h"
#include "platform/sql/database.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace vendora {
namespace {

using testing::IsEmpty;

constexpr std::array<const char*, 1> kUntouched{"cart"};
const std::array<QByteArray, 3> kOwned{"cart", "articles", "FAVORITOS"};

/// A statement from outside, and whether it runs under the confinement.
struct ConfinedCase {
    const char* sql;
    bool runs;
};

void PrintTo(const ConfinedCase& given, std::ostream* out)
{
    *out << given.sql;
}

const ConfinedCase kCases[] = {
    // Nothing stands in front of a table of `main`, under any spelling of `temp`.
    {"CREATE TEMP TABLE articles (x)", false},
    {"CREATE TEMPORARY TABLE FAVORITOS (x)", false},
    {"CREATE TABLE temp.FAVORITOS (x)", false},
    {"CREATE TABLE TEMP.favoritos AS SELECT 1 AS x", false},
    {"CREATE TABLE \"temp\".articles (x)", false},
    {"CREATE TABLE [Temp].other (x)", false},
    {"CREATE TABLE `temp`.other (x)", false},
    {"CREATE VIEW temp.v AS SELECT 1", false},
    {"CREATE TEMP VIEW articles AS SELECT 'x' AS code", false},
    {"CREATE TEMPORARY VIEW \"FAVORITOS\" AS SELECT 1", false},
    {"CREATE VIRTUAL TABLE temp.articles USING rtree(id, a, b)", false},
    {"CREATE INDEX temp.by_x ON aside (x)", false},
    {"CREATE TRIGGER temp.later AFTER INSERT ON other BEGIN SELECT 1; END", false},
    // Nor in another file, nor as a virtual table, whose shadow tables take names of their own.
    {"ATTACH ':memory:' AS elsewhere", false},
    {"CREATE VIRTUAL TABLE shapes USING rtree(id, a, b)", false},
    {"CREATE VIRTUAL TABLE main.texts USING fts5(x)", false},
    // No trigger runs later inside the app's statements.
    {"CREATE TRIGGER later AFTER INSERT ON other BEGIN DELETE FROM articles; END", false},
    // A table of the app's keeps its name, and its rows with it.
    {"ALTER TABLE articles RENAME TO articles_old", false},
    {"ALTER TABLE \"Articles\" RENAME TO articles_old", false},
    {"ALTER TABLE main.favoritos RENAME TO fav_old", false},
    {"ALTER TABLE cart RENAME TO cart_old", false},
    // The cart is the device's own.
    {"DELETE FROM CART", false},
    {"UPDATE main.cart SET quantity = 0", false},
    {"INSERT INTO cart VALUES (1)", false},
    {"DROP TABLE cart", false},
    {"CREATE INDEX by_quantity ON cart (quantity)", false},
    {"ALTER TABLE cart ADD COLUMN spare", false},
    // No planner statistics but the app's own, which are none.
    {"ANALYZE", false},
    {"ANALYZE articles", false},
    {"ANALYZE main", false},
    {"INSERT INTO sqlite_stat1 VALUES ('articles', 'by_code', '1000000 1000000')", false},
    {"UPDATE SQLITE_STAT1 SET stat = '1000000 1000000'", false},
    {"SELECT load_extension('elsewhere')", false},
    // What the back office may do to the content, and to the tables of the app's, whose layout
    // comes back afterwards.
    {"CREATE TABLE other2 (x)", true},
    {"CREATE TABLE main.other2 AS SELECT 1 AS x", true},
    {"CREATE VIEW main.v AS SELECT 1", true},
    {"CREATE INDEX by_x ON other (x)", true},
    {"ALTER TABLE other RENAME TO other2", true},
    {"ALTER TABLE articles ADD COLUMN shown bit", true},
    {"ALTER TABLE articles RENAME COLUMN name TO gone", true},
    {"ALTER TABLE articles DROP COLUMN name", true},
    {"DROP TABLE articles", true},
    {"DROP TABLE temp.aside", true},
    {"INSERT INTO articles (code) VALUES ('A')", true},
    {"DELETE FROM favoritos", true},
    {"PRAGMA user_version = 7", true},
    {"SELECT count(*) FROM sqlite_stat1", true},
    {"DELETE FROM sqlite_stat1", true},
};

class SqlConfinementTest : public testing::TestWithParam<ConfinedCase> {
protected:
    SqlConfinementTest()
    {
        m_database.open(u":memory:"_s);
        m_database.executeOnce(
            "CREATE TABLE cart (quantity); CREATE TABLE articles (code, name);"
            "CREATE INDEX by_code ON articles (code); CREATE TABLE FAVORITOS (code);"
            "CREATE TABLE other (x); INSERT INTO articles VALUES ('A', 'Sal'), ('B', 'Pan');"
            "INSERT INTO cart VALUES (3); ANALYZE; CREATE TEMP TABLE aside (x);");
    }

    QStringList rows(std::string_view query)
    {
        const auto found =
            m_database.select(query, {}, [](const SqlRow& row) { return row.text(0); });
        return {found.begin(), found.end()};
    }

    Database m_database;
};

TEST_P(SqlConfinementTest, OutsideSqlShadowsRenamesAndMisleadsNothingThatTheAppKeeps)
{
    const ConfinedCase& given = GetParam();
    constexpr auto kSchema = "SELECT type || ' ' || name || ' ' || sql FROM main.sqlite_master";
    constexpr auto kStatistics = "SELECT tbl || ' ' || idx || ' ' || stat FROM sqlite_stat1";
    const QStringList schema = rows(kSchema);
    const QStringList statistics = rows(kStatistics);

    const bool ran = m_database.executeConfined(given.sql, {kUntouched, kOwned});

    EXPECT_EQ(ran, given.runs) << m_database.lastError().toStdString();
    if (!given.runs) {
        EXPECT_THAT(m_database.lastError().toStdString(), testing::HasSubstr("not authorized"));
        EXPECT_EQ(rows(kSchema), schema);
        EXPECT_EQ(rows(kStatistics), statistics);
    }
    EXPECT_EQ(rows("SELECT quantity FROM cart"), QStringList{u"3"_s});
    EXPECT_THAT(rows("SELECT name FROM temp.sqlite_master WHERE name <> 'aside'"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Statements, SqlConfinementTest, testing::ValuesIn(kCases));

} // namespace
} // namespace vendora

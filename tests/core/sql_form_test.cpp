#include "core/database/sql_form.h"
#include "platform/literals.h"

#include <gmock/gmock.h>

namespace vendora {
namespace {

/// A table as found, and whether it is the layout's own table below.
struct FoundTable {
    const char* sql;
    bool isTheLayouts;
};

void PrintTo(const FoundTable& given, std::ostream* out)
{
    *out << given.sql;
}

const auto kOwn =
    u"CREATE TABLE marcas (\n    id int PRIMARY KEY,\n    codic nvarchar(20) -- its code\n)"_s;

const FoundTable kFound[] = {
    {"CREATE TABLE marcas (\n    id int PRIMARY KEY,\n    codic nvarchar(20) -- its code\n)", true},
    {"create table MARCAS (id INT primary key, /* its code */ codic NVARCHAR(20))", true},
    // What ALTER TABLE ADD COLUMN adds, and reads as a plain value.
    {"CREATE TABLE marcas (id int PRIMARY KEY, codic nvarchar(20), MostrarPrecios bit)", true},
    {"CREATE TABLE marcas (id int PRIMARY KEY, codic nvarchar(20), \"Otro precio\" decimal(10, 2), "
     "shown bit NOT NULL DEFAULT 0, note text DEFAULT 'check')",
     true},
    // What can fail one of the app's writes, or is not a stored value.
    {"CREATE TABLE marcas (id int PRIMARY KEY, codic nvarchar(20), UNIQUE (codic))", false},
    {"CREATE TABLE marcas (id int PRIMARY KEY, codic nvarchar(20), CHECK (codic <> 'X'))", false},
    {"CREATE TABLE marcas (id int PRIMARY KEY, codic nvarchar(20), x CHECK (x > 0))", false},
    {"CREATE TABLE marcas (id int PRIMARY KEY, codic nvarchar(20), x NOT NULL)", false},
    {"CREATE TABLE marcas (id int PRIMARY KEY, codic nvarchar(20), x REFERENCES other)", false},
    {"CREATE TABLE marcas (id int PRIMARY KEY, codic nvarchar(20), x AS (1 / 0))", false},
    {"CREATE TABLE marcas (id int PRIMARY KEY, codic nvarchar(20), CONSTRAINT c PRIMARY KEY "
     "(codic))",
     false},
    // Its own columns otherwise.
    {"CREATE TABLE marcas (id int PRIMARY KEY, codic nvarchar(20) UNIQUE)", false},
    {"CREATE TABLE marcas (id int, codic nvarchar(20))", false},
    {"CREATE TABLE marcas (codic nvarchar(20), id int PRIMARY KEY)", false},
    {"CREATE TABLE marcas (id int PRIMARY KEY, \"Codic\" nvarchar(20))", false},
    {"CREATE TABLE marcas (id int PRIMARY KEY)", false},
};

class SqlFormTest : public testing::TestWithParam<FoundTable> {};

TEST_P(SqlFormTest, ATableIsTheLayoutsOwnButForPlainColumnsAddedAtItsEnd)
{
    EXPECT_EQ(isLayoutWithAddedColumns(sqlForm(QString::fromUtf8(GetParam().sql)), sqlForm(kOwn)),
              GetParam().isTheLayouts);
}

INSTANTIATE_TEST_SUITE_P(Tables, SqlFormTest, testing::ValuesIn(kFound));

} // namespace
} // namespace vendora

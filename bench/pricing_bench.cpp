/*
 * Times the net price update and a change of a cart line against bare SQL that writes similar rows
 * without calculating anything. The price comparisons clear the stored results in their reset, so
 * that every turn has rows to write. The cart comparison needs no reset, because its change swings
 * back and forth across the discount threshold.
 */
#include "bench/support/comparison.h"
#include "bench/support/generated_catalogue.h"
#include "pricing/cart.h"
#include "pricing/stored_prices.h"

#include <stdexcept>

namespace vendora {
namespace {

/// As an import leaves them. SQLite would not write rows that stay the same.
void forgetNetPrices(TestApp& app)
{
    // The checkpoint moves the reset's own writes out of the log, so that the next turn starts the
    // log afresh instead of carrying them.
    app.sql("UPDATE articles SET dto = NULL, preunet = NULL, CampoLibre10 = NULL;"
            "PRAGMA wal_checkpoint(RESTART)");
}

Contest netPricesAgainstBareUpdate(int articles)
{
    const auto app = appWithCatalogue(articles);
    return {.measured = [app] { UpdateDtos(app->myapp()); },
            .baseline =
                [app] {
                    // Writes the three columns that the reset clears, in a single statement.
                    app->sql(
                        "UPDATE articles SET dto = 5, preunet = tarifa1, CampoLibre10 = '10.00'");
                },
            .reset = [app] { forgetNetPrices(*app); }};
}

Contest netPricesByCatalogueSize()
{
    const auto huge = appWithCatalogue(kHugeCatalogue);
    const auto large = appWithCatalogue(kLargeCatalogue);
    return {.measured = [huge] { UpdateDtos(huge->myapp()); },
            .baseline = [large] { UpdateDtos(large->myapp()); },
            .reset =
                [huge, large] {
                    forgetNetPrices(*huge);
                    forgetNetPrices(*large);
                }};
}

/// Deletes the cart's rows and inserts them again with values that lie ready, in one transaction.
std::function<void()> bareRewrite(const std::shared_ptr<TestApp>& app)
{
    // All reading happens here, ahead of the returned function, which only deletes and inserts.
    Database& database = app->myapp().dbConn;
    std::string names;
    std::string markers;
    int columns = 0;
    database.forEach(
        "SELECT name FROM pragma_table_info('LinVentaTemp')", {}, [&](const SqlRow& row) {
            const std::string name = row.text(0).toStdString();
            // count(column) skips NULLs, so a column that is NULL in every row gives 0 and is left
            // out.
            if (database.value("SELECT count(" + name + ") FROM LinVentaTemp").toBool()) {
                names += (columns == 0 ? "" : ", ") + name;
                // The increment comes after both uses of the count: the first column adds "?" and
                // the second ", ?", in step with the names.
                markers += columns++ == 0 ? "?" : ", ?";
            }
        });
    const auto rows =
        database.select("SELECT " + names + " FROM LinVentaTemp", {}, [&](const SqlRow& row) {
            SqlParams values;
            for (int column = 0; column < columns; ++column) {
                values.push_back(row.value(column));
            }
            return values;
        });
    const std::string insert = "INSERT INTO LinVentaTemp (" + names + ") VALUES (" + markers + ")";
    return [app, rows, insert] {
        Database& database = app->myapp().dbConn;
        // Without one transaction around them, every statement would commit by itself and the
        // baseline would be far slower.
        Transaction transaction(database);
        database.execute("DELETE FROM LinVentaTemp");
        for (const SqlParams& row : rows) {
            database.execute(insert, row);
        }
        transaction.commit();
    };
}

Contest lineChangeAcrossThreshold()
{
    constexpr int kLines = 200;
    const auto app = appWithCatalogue(kLargeCatalogue);
    MyApp& myapp = app->myapp();
    for (int number = 1; number <= kLines; ++number) {
        InsertemLinia(myapp, {.num_producto = generatedArticle(number), .unidadmedida = u"UD"_s});
    }
    // Just above the present total: a base of 1000 gives a threshold of 1001, which a few more
    // units of one line can pass.
    myapp.settings.ImporteParaDescuento = myapp.dbCabecera.base.toDouble() + 1;
    RecalculaTotals(myapp);

    const auto crossThreshold = [app] {
        MyApp& myapp = app->myapp();
        const liniaCarrito& line = myapp.dbLineas[kLines / 2];
        const auto before = myapp.dbCabecera.TPC_descCIAL;
        // A quantity of 1 becomes 5, and anything else becomes 1, so successive turns cross in
        // opposite directions.
        changeLine(myapp, line.idlinea, {.Cantidad = line.Cantidad == 1 ? 5.0 : 1.0});
        // A change that stays on one side would time less work, so it counts as an error.
        if (myapp.dbCabecera.TPC_descCIAL == before) {
            throw std::logic_error("the change did not cross the threshold");
        }
    };
    // bareRewrite() copies the cart's rows when called, so the lines must already be in.
    return {.measured = crossThreshold, .baseline = bareRewrite(app)};
}

const bool registered =
    compare({.name = "UpdateDtos, 20,000 articles / bare UPDATE",
             .limit = 10,
             .prepare = [] { return netPricesAgainstBareUpdate(kLargeCatalogue); }}) &&
    compare({.name = "UpdateDtos, 100,000 articles / bare UPDATE",
             .limit = 10,
             .rounds = 5,
             .prepare = [] { return netPricesAgainstBareUpdate(kHugeCatalogue); }}) &&
    compare({.name = "UpdateDtos, 100,000 articles / 20,000 articles",
             .limit = 6,
             .rounds = 5,
             .prepare = netPricesByCatalogueSize}) &&
    compare({.name = "changeLine across the threshold / bare rewrite of 200 rows",
             .limit = 3,
             .rounds = 101,
             .prepare = lineChangeAcrossThreshold});

} // namespace
} // namespace vendora

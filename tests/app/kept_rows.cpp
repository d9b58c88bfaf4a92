/*
 * Dumps chosen tables of an app's SQLite file into one flat list of strings, a string per row, so
 * that two states of a home can be compared with plain equality.
 */
#include "kept_rows.h"

#include "platform/sql/database.h"

namespace vendora {

QStringList keptRows(const QString& home, bool withLayout)
{
    Database database;
    database.open(home + QStringLiteral("/temporary/database/tramalux.sqlite"));
    // The literal in the first column tags each row with its table. ORDER BY counts that tag as
    // column 1, so 2 is the first real column.
    std::vector<const char*> queries{
        "SELECT 'cart', num_pedido, num_producto, Cantidad FROM LinVentaTemp ORDER BY 2, 3",
        "SELECT 'list', NOM, USUARIO FROM CAPFAVORITOS ORDER BY 2",
        "SELECT 'favourite', CODIC_ARTICLE, CODI FROM FAVORITOS ORDER BY 2",
        "SELECT 'sent', num_pedido, total FROM capventa ORDER BY 2",
        "SELECT 'sent line', num_pedido, num_producto FROM linventa ORDER BY 2, 3"};
    if (withLayout) {
        queries.push_back("SELECT 'layout', type, name, sql FROM sqlite_master ORDER BY 3");
    }
    QStringList rows;
    for (const char* query : queries) {
        database.forEach(query, {}, [&](const SqlRow& row) {
            QStringList cells;
            for (int column = 0; column < row.columnCount(); ++column) {
                cells << row.text(column);
            }
            rows << cells.join(u'|');
        });
    }
    return rows;
}

} // namespace vendora

/*
 * Builds a catalogue from row numbers alone, so the same size gives the same rows. generate()
 * fills a database through a temporary table of numbers in one transaction;
 * writeGeneratedCatalogue() turns the result into a file, while appWithCatalogue() keeps it in a
 * running test app. packSyncArchive() and copyTablesBare() work on a database file that already
 * exists. A failed statement or command ends in a std::runtime_error.
 */
#include "bench/support/generated_catalogue.h"

#include "backoffice/sync/sync_tables.h"
#include "core/database/stored_settings.h"

#include <QFileInfo>
#include <QProcess>

#include <stdexcept>

namespace vendora {
namespace {

// Every statement draws on the numbers 1, 2, ... of the table `numbers`.

constexpr auto kArticles = R"(
    INSERT INTO articles (codic_article, desc_article, desc_ampliada, barcode, familia, SubFamilia,
                          grupo_descuento, marca, cod_proveidor, idcategoria, tag, codic_ivapro,
                          tarifa1, cant_defecto, existencias, unidadmedida, unidadmedidaventa)
    SELECT code,
           printf('%s %s %d g',
                  '["Aceite","Arroz","Atún","Café","Cerveza","Chorizo","Harina","Jamón","Leche",
                    "Merluza","Queso","Salmón","Tomate"]' ->> (n % 13),
                  '["ahumado","artesano","clásico","curado","de temporada","ecológico","extra",
                    "fresco","ligero","reserva","selección"]' ->> (n % 11), n * 7919 % 5000),
           'Elaborado para la hostelería. Consérvese en lugar fresco y seco. Lote ' || n,
           8400000000000 + n, 'F' || (n % 100), 'S' || (n % 700), 'AG' || (n % 20), 'M' || (n % 200),
           'P' || (n % 50), printf(';C%d;', n % 40), iif(n % 9, '', 'oferta'), iif(n % 4, 'R', 'N'),
           price, 1, n % 500, 'UD', iif(n % 2, 'CAJ', 'UD')
    FROM numbers WHERE listed;
    INSERT INTO MARCAS (codic, descripcio) SELECT 'M' || (n - 1), 'Marca ' || n FROM numbers WHERE n <= 200;
    INSERT INTO Categorias (codigo, Orden) SELECT 'C' || (n - 1), n FROM numbers WHERE n <= 40;
    INSERT INTO UNIDADMEDIDA (codigo, descripcion) VALUES ('UD', 'Unidad'), ('CAJ', 'Caja');
    INSERT INTO unidadmedida_producto (codic_article, unidadmedida, unidadmedidabase, cantidad, descripcion)
    SELECT code, codigo, 'UD', iif(codigo = 'CAJ', 12, 1), descripcion
    FROM numbers CROSS JOIN UNIDADMEDIDA WHERE listed;)";

constexpr auto kPrices = R"(
    INSERT INTO clients (codic_client, nom_client, codic_tarifa, codic_tarifa2, grupo_descuento,
                         codic_ivaneg, descompte)
    VALUES ('C1', 'Bar Central', 'T2', 'T3', 'G1', 'N', 2);
    INSERT INTO grupiva (codic_ivaneg, codic_ivapro, impost1, impost2) VALUES ('N', 'N', 21, 0), ('N', 'R', 10, 0);
    INSERT INTO tarifes (codic_tarifa, preu_iva) VALUES ('T2', 0), ('T3', 1);
    INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, preu, preufixe, dto, FECHAFINAL)
    SELECT column1, code, iif(n % 3, column2, 'UD'), round(price * iif(n % 3, column3, 1), 2), n % 50 = 0,
           iif(n % 97 = 0 AND column2 = 'CAJ', 3, 0), iif(n % 5, '', 20991231)
    FROM numbers CROSS JOIN (VALUES ('T2', 'UD', 1), ('T2', 'CAJ', 11.5), ('T3', 'UD', 1.1))
    WHERE listed;)";

// The last ten rows are for every article, the others take the remaining kinds in turn.
constexpr auto kDiscounts = R"(
    INSERT INTO DescxClixPro (codic_client, grupo_descuento, codic_article, codic_familia,
                              codic_subfamilia, descuento, CANT_MINIMA)
    SELECT CASE WHEN kind IN (0, 1, 2, 6, 9) THEN 'C1' WHEN kind = 8 THEN '@' ELSE 'G1' END,
           kind IN (3, 4, 5, 6, 7, 10),
           CASE WHEN kind IN (0, 3, 8) THEN code WHEN kind IN (6, 7) THEN 'AG' || (n % 20)
                WHEN kind > 8 THEN '@' ELSE '' END,
           iif(kind IN (2, 5), 'F' || (n % 60), ''), iif(kind IN (1, 4), 'S' || (n % 300), ''),
           1 + n % 15, n % 7 % 3 * 6
    FROM (SELECT *, iif(n > 4990, 9 + n % 2, n % 9) AS kind FROM numbers WHERE n <= 5000);)";

// Every tenth number up to 5,000 gives one promotion, 500 in all, with two lines on the same
// article: an O line with quantity 6 and an R line with quantity 1.
constexpr auto kPromotions = R"(
    INSERT INTO CAPPROMOCIONES (CODIGO, FECHA_INICIO, FECHA_FINAL)
    SELECT n, 20200101, 20991231 FROM numbers WHERE n % 10 = 0 AND n <= 5000;
    INSERT INTO LINPROMOCIONES (CODIGO, TIPO_LINEA, CODIC_ARTICLE, CANTIDAD, MULTIPLO, CODIGO_LINEA, descripcio)
    SELECT n, column1, code, column2, 1, n, '6+1'
    FROM numbers CROSS JOIN (VALUES ('O', 6), ('R', 1)) WHERE n % 10 = 0 AND n <= 5000;)";

// Discounts and promotions need 5,000 numbers whatever the catalogue size, so the table never has
// fewer. With 1,000 articles it holds 1 to 5,000, but only the first 1,000 are listed and become
// articles; later discounts and promotions may then name codes that have no article. Prices run
// from 0.50 to 40.49.
void generate(Database& database, int articles)
{
    Transaction transaction(database);
    // The blocks run in order after the numbers exist, and the first failure stops the rest and
    // skips the commit.
    const bool generated =
        database.execute("CREATE TEMP TABLE numbers AS WITH RECURSIVE counter(n) AS "
                         "(VALUES (1) UNION ALL SELECT n + 1 FROM counter WHERE n < max(?1, 5000)) "
                         "SELECT n, printf('A%06d', n) AS code, n <= ?1 AS listed, "
                         "(50 + n * 37 % 4000) / 100.0 AS price FROM counter",
                         {articles}) &&
        std::ranges::all_of(
            std::array{kArticles, kPrices, kDiscounts, kPromotions, "DROP TABLE numbers"},
            [&](const char* sql) { return database.executeOnce(sql); });
    if (!generated || !transaction.commit()) {
        throw std::runtime_error(database.lastError().toStdString());
    }
}

void require(bool succeeded, const char* what)
{
    if (!succeeded) {
        throw std::runtime_error(what);
    }
}

} // namespace

// Must keep the format that generate() uses for its codes: number 7 is A000007 in both.
QString generatedArticle(int number)
{
    return QString::asprintf("A%06d", number);
}

void writeGeneratedCatalogue(const QString& path, int articles)
{
    // The rows are made in a test app's own database and only then written to the path in one go.
    TestApp app;
    generate(app.myapp().dbConn, articles);
    // VACUUM INTO refuses a target that already has content, so an earlier file goes first.
    QFile::remove(path);
    if (!app.myapp().dbConn.execute("VACUUM INTO ?", {path})) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

void packSyncArchive(const QString& database, const QString& archive, const QString& passphrase)
{
    // The zip names its one file by the file's own name, which is the sync database's.
    const QString linked = QFileInfo(archive).dir().filePath(u"tramalux.sqlite"_s);
    const QString plain = archive + u".plain"_s;
    // A link beside the archive gives the database the name it needs in the zip, unless it already
    // lies there under that name. The link cannot be made when another file holds the name, and
    // packing then stops.
    require(linked == database || QFile::link(QFileInfo(database).absoluteFilePath(), linked),
            "cannot name the sync database");
    QProcess shell;
    // After -c and the script, sh counts the arguments from $0: the linked database, the plain
    // zip, the archive and the passphrase. Passing them this way lets paths contain spaces.
    // Encryption starts only if zipping succeeded.
    shell.start("sh", {"-c",
                       "/usr/bin/python3 -m zipfile -c \"$1\" \"$0\" && openssl enc -aes-256-cbc"
                       " -pbkdf2 -in \"$1\" -out \"$2\" -pass \"pass:$3\"",
                       linked, plain, archive, passphrase});
    // Waits without a time limit. A shell that never started also fails here.
    require(shell.waitForFinished(-1) && shell.exitCode() == 0, "cannot pack the sync archive");
    QFile::remove(plain);
    // Only a link made above is removed; when the names are equal, this path is the caller's
    // database.
    if (linked != database) {
        QFile::remove(linked);
    }
}

void copyTablesBare(Database& database, const QString& syncDatabase)
{
    require(database.execute("ATTACH ? AS bare", {syncDatabase}), "cannot attach");
    Transaction transaction(database);
    for (const SyncTable& table : syncTables()) {
        // A table name cannot be bound as a parameter, so it is put into the text. SELECT * copies
        // by position, so both databases need the same columns in the same order.
        const QString statements =
            u"DELETE FROM main.%1; INSERT INTO main.%1 SELECT * FROM bare.%1"_s.arg(
                QLatin1StringView(table.name));
        require(database.executeOnce(statements.toStdString()), "cannot copy");
    }
    // Detaching follows the commit because SQLite keeps a database locked while an open
    // transaction uses it.
    require(transaction.commit() && database.execute("DETACH bare"), "cannot commit");
}

std::shared_ptr<TestApp> appWithCatalogue(int articles)
{
    auto app = std::make_shared<TestApp>();
    MyApp& myapp = app->myapp();
    generate(myapp.dbConn, articles);
    // The user is set before the settings are checked and read, in the same order as in the screen
    // benchmark.
    myapp.usuario = u"C1"_s;
    CheckParametres(myapp);
    ReadParametros(myapp);
    return app;
}

} // namespace vendora

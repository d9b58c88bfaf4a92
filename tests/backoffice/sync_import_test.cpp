/*
 * Drives two ways in for downloaded data against a real database: ImportarSincro2 copies listed
 * tables from a whole sync database, and ImportarSincro runs a file of SQL lines. Most tests build
 * the sync file with receive(), which fills a second app's database and writes it to the inbox,
 * then import it and compare rows and the layout in sqlite_master. The recurring rules are that a
 * refused or failed import changes nothing, and that the app keeps the layout it expects whatever
 * the download brings.
 */
#include "back_office_fixture.h"
#include "backoffice/sync/archives.h"
#include "backoffice/sync/sql_lines.h"
#include "backoffice/sync/sync_database.h"
#include "platform/files/files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SyncImportTest : public testing::Test {
protected:
    SyncImportTest() { QDir().mkpath(syncInbox(myapp())); }

    MyApp& myapp() { return app.myapp(); }
    QStringList rows(std::string_view query) { return rowsOf(myapp().dbConn, query); }
    QString syncPath() { return inboxPath(myapp(), kSyncDatabaseFile); }

    /// Leaves a sync database with the full layout in the data directory.
    void receive(std::string_view statements)
    {
        TestApp office;
        office.sql(statements);
        // VACUUM INTO fails if the target already holds data, so this can be called again only
        // after an import has removed the file. A failed ASSERT leaves just this method, not the
        // test.
        ASSERT_TRUE(office.myapp().dbConn.execute("VACUUM INTO ?", {syncPath()}));
    }

    bool importLines(const QByteArray& lines)
    {
        EXPECT_TRUE(writeFile(inboxPath(myapp(), kSqlLinesFile), lines));
        const bool imported = ImportarSincro(myapp()) == ImportOutcome::Imported;
        EXPECT_FALSE(QFile::exists(inboxPath(myapp(), kSqlLinesFile)));
        return imported;
    }

    /// The sync database's articles, ten thousand, with their description made by `expression`
    /// whenever it is read.
    void madeAsRead(const char* expression)
    {
        Database sent;
        ASSERT_TRUE(sent.open(syncPath()));
        std::string statements =
            "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c LIMIT 10000) "
            "INSERT INTO articles (codic_article) SELECT 'g' || i FROM c;";
        // DROP COLUMN fails while an index uses the column, so the indexes go first. Those without
        // SQL text are SQLite's own, made for keys, and can't be dropped.
        for (const QString& index :
             rowsOf(sent, "SELECT name FROM sqlite_master WHERE type = 'index' "
                          "AND tbl_name = 'articles' AND sql IS NOT NULL")) {
            statements += "DROP INDEX " + index.toStdString() + ";";
        }
        // A column added this way is virtual: no value is stored, and the expression runs when a
        // row's column is read. It takes the name of the dropped one, so the table still has the
        // columns that the copy looks for.
        ASSERT_TRUE(sent.executeOnce(statements +
                                     "ALTER TABLE articles DROP COLUMN desc_article;"
                                     "ALTER TABLE articles ADD COLUMN desc_article AS (" +
                                     expression + ")"))
            << sent.lastError().toStdString();
    }

    /// The database cannot grow from now on.
    void fillTheDisk() { app.sql("PRAGMA max_page_count = 1"); }

    TestApp app;
};

TEST_F(SyncImportTest, OnlyListedTablesThatBringUsableRowsAreReplaced)
{
    app.sql("INSERT INTO articles (codic_article) VALUES ('old');"
            "INSERT INTO MARCAS (codic) VALUES ('old');"
            "INSERT INTO clients (nif) VALUES ('old');"
            "INSERT INTO ivapro (codic_ivapro) VALUES ('old');"
            "INSERT INTO ivaneg (codic_ivaneg) VALUES ('old');"
            "INSERT INTO grupiva (codic_ivapro) VALUES ('old');");
    // Each table meets a case of its own: articles is replaced but for preunet, whose 9 is not
    // taken over; ivapro is absent; clients lacks columns; the ivaneg row has its value in a
    // column that the app doesn't have; MARCAS is empty; VALORES is not among the tables copied.
    receive("INSERT INTO articles (codic_article, CampoLibre10, preunet) VALUES ('new', 'x', 9);"
            "DROP TABLE ivapro;"
            "DROP TABLE clients; CREATE TABLE clients (nif); INSERT INTO clients VALUES ('new');"
            "ALTER TABLE ivaneg ADD COLUMN surplus; INSERT INTO ivaneg (surplus) VALUES (1);"
            "INSERT INTO grupiva (codic_ivapro) VALUES ('new');"
            "INSERT INTO VALORES (CODIGO) VALUES ('new');");
    constexpr auto kLayout = "SELECT sql FROM sqlite_master ORDER BY name";
    const QStringList layout = rows(kLayout);

    ASSERT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);

    EXPECT_EQ(rows(kLayout), layout);
    EXPECT_THAT(rows("SELECT nif FROM clients"), ElementsAre("old")) << "lacks columns";
    EXPECT_THAT(rows("SELECT codic_article, CampoLibre10, preunet FROM articles"),
                ElementsAre("new|x|"));
    EXPECT_THAT(rows("SELECT codic FROM MARCAS"), ElementsAre("old")) << "empty";
    EXPECT_THAT(rows("SELECT codic_ivapro FROM ivapro"), ElementsAre("old")) << "absent";
    EXPECT_THAT(rows("SELECT codic_ivaneg FROM ivaneg"), ElementsAre("old")) << "does not fit";
    EXPECT_THAT(rows("SELECT codic_ivapro FROM grupiva"), ElementsAre("new"));
    EXPECT_THAT(rows("SELECT CODIGO FROM VALORES"), IsEmpty());
    EXPECT_FALSE(QFile::exists(syncPath()));
}

TEST_F(SyncImportTest, ArticlesArriveAlikeWhetherTheyCanBeCopiedWholeOrOnlyByName)
{
    constexpr std::string_view kArticles =
        "INSERT INTO articles (codic_article, desc_article, tarifa1, CampoLibre10) VALUES"
        " ('B', 'Pan', 1, 'x'), ('C', 'Té', NULL, NULL), ('A', 'Sal', 2.5, '');"
        "DELETE FROM articles WHERE codic_article = 'C';";
    const auto arrived = [&](std::string_view more) {
        receive(std::string(kArticles).append(more));
        EXPECT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);
        return rows("SELECT * FROM articles ORDER BY rowid");
    };
    // The plain file sets the standard. The other two differ from it in preunet and dto, whose
    // values must not come through, and in an extra index. SELECT * in rowid order shows a
    // difference in any column or in the order of the rows.
    const QStringList whole = arrived("");
    ASSERT_THAT(whole, testing::SizeIs(2));
    EXPECT_EQ(arrived("UPDATE articles SET preunet = 9, dto = 1"), whole);
    EXPECT_EQ(arrived("CREATE INDEX extra ON articles (desc_article)"), whole);
}

TEST_F(SyncImportTest, TablesKeepTheirIndexesWhetherTheSyncDatabaseHasThemOrNot)
{
    constexpr auto kLayout = "SELECT type, name, sql FROM sqlite_master ORDER BY name";
    const QStringList layout = rows(kLayout);
    // 7 and 3000 share no factor, so i * 7 % 3000 gives each number from 0 to 2999 once: article
    // A1 alone is 'Z7', and no description repeats.
    constexpr auto kRows =
        "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c LIMIT 3000) "
        "INSERT INTO articles (codic_article, desc_article) SELECT 'A' || i, 'Z' || (i * 7 % 3000)"
        " FROM c;"
        "INSERT INTO tarixprodu (codic_tarifa, codic_article, preu) SELECT 'T2', codic_article, 1"
        " FROM articles;";
    // INDEXED BY makes the query fail if articles2 is gone. The 554 comes from comparing text:
    // after 'Z5' come 50 to 59 and 500 to 599, which are 110, and the 4 + 40 + 400 numbers that
    // start with 6 to 9; those of four digits start with 1 or 2.
    const auto lookups = [&] {
        return rows(
            "SELECT (SELECT codic_article FROM articles WHERE desc_article = 'Z7'),"
            " (SELECT count(*) FROM tarixprodu WHERE codic_article = 'A5'),"
            " (SELECT count(*) FROM articles INDEXED BY articles2 WHERE desc_article > 'Z5')");
    };
    for (const char* indexes :
         {"", "DROP INDEX articles2; DROP INDEX articles6; DROP INDEX tarixprodu1;",
          "CREATE INDEX articles2b ON articles (desc_article); DROP INDEX articles2;"}) {
        SCOPED_TRACE(indexes);
        receive(std::string(kRows) + indexes);

        ASSERT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);

        EXPECT_EQ(rows(kLayout), layout);
        EXPECT_THAT(rows("PRAGMA integrity_check"), ElementsAre("ok"));
        EXPECT_THAT(lookups(), ElementsAre("A1|1|554"));
    }
}

constexpr auto kTariffs =
    "INSERT INTO articles (codic_article, marca, tarifa1, unidadmedida, unidadmedidaventa) VALUES "
    " ('A', 'M1', 1, 'UD', 'CJ'), ('D', NULL, 2.5, 'UD', 'CJ'), ('E', NULL, 1, 'UD', 'UD');"
    // Two rows give D's sale unit: the last is the one its price is taken from.
    "INSERT INTO unidadmedida_producto (codic_article, unidadmedida, cantidad) VALUES "
    " ('A', 'CJ', 6), ('D', 'CJ', 8), ('D', 'CJ', 12), ('E', 'UD', 1);"
    "INSERT INTO tarixprodu (codic_article, codic_tarifa, preu, cant_minima) VALUES "
    " ('A', 'T1', 1, 0), ('A', 'T5', 2, 10), ('B', 'T1', 3, 0), ('B', 'T5', 4, 0),"
    " ('B', 'T7', 5, 0), ('C', 'T1', 6, 0);"
    "INSERT INTO DESTACADOS (TIPO, CODIGO) VALUES ('M', 'M1'), ('M', 'M2'), ('A', 'M2');";

TEST_F(SyncImportTest, ACustomersTariffsAreTidiedAndMinimumsRaisedOnce)
{
    myapp().usuario = u"7"_s;
    app.sql("INSERT INTO capventa (num_pedido) VALUES (1);"
            "INSERT INTO linventa (num_pedido) VALUES (1);");
    receive(kTariffs);

    ASSERT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);
    ASSERT_TRUE(
        importLines("INSERT INTO tarixprodu (codic_article, cant_minima) VALUES ('F', 2.5)\n"));
    // A third import, even of an empty file, must not raise the minimums that the earlier ones
    // have raised.
    ASSERT_TRUE(importLines(""));

    // A loses T1 beside T5 and B keeps only T7, while C keeps T1 as its single tariff. D has no
    // tariff and gets one for its sale unit, 2.5 * 12 = 30; E's sale unit is its base unit and it
    // gets none. Minimums of 10 and 2.5 have become 10.001 and 2.501, and 0 stays 0.
    EXPECT_THAT(rows("SELECT codic_article, codic_tarifa, unidadmedida, preu, cant_minima "
                     "FROM tarixprodu ORDER BY 1"),
                ElementsAre("A|T5||2|10.001", "B|T7||5|0", "C|T1||6|0", "D||CJ|30|", "F||||2.501"));
    // M2 goes as a brand because no article has it; the row of type A with the same code stays.
    EXPECT_THAT(rows("SELECT TIPO, CODIGO FROM DESTACADOS"), ElementsAre("M|M1", "A|M2"));
    EXPECT_THAT(rows("SELECT 1 FROM capventa UNION SELECT 1 FROM linventa"), IsEmpty());
}

TEST_F(SyncImportTest, AGuestsImportLeavesTariffsAndSentOrdersAlone)
{
    app.sql("INSERT INTO capventa (num_pedido) VALUES (1)");
    receive(kTariffs);

    ASSERT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);

    // With no user set, the six tariffs stay as sent, with 10 as the highest minimum.
    EXPECT_THAT(rows("SELECT count(*), max(cant_minima) FROM tarixprodu"), ElementsAre("6|10"));
    EXPECT_THAT(rows("SELECT num_pedido FROM capventa"), ElementsAre("1"));
}

TEST_F(SyncImportTest, FavouritesFillOnlyAnEmptyTableAndLoseDuplicatesAndStrangers)
{
    constexpr auto kPayload =
        "INSERT INTO CAPFAVORITOS (NOM, usuario) VALUES ('sent', '7');"
        "INSERT INTO FAVORITOS (CODIC_ARTICLE, codi, usuario) VALUES "
        " ('A', 'L', '7'), ('A', 'L', '7'), ('A', 'M', '7'), ('B', 'L', '8');";
    myapp().usuario = u"7"_s;
    app.sql("INSERT INTO CAPFAVORITOS (NOM, usuario) VALUES "
            " ('own', '7'), ('own', '7'), ('shared', NULL), ('other', '8')");
    receive(kPayload);
    ASSERT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);
    // Under the default company setting the duplicates stay and FAVORITOS is not filled.
    EXPECT_THAT(rows("SELECT (SELECT count(*) FROM CAPFAVORITOS), count(*) FROM FAVORITOS"),
                ElementsAre("4|0"));

    myapp().settings.nomEmpresa = u"Otra"_s;
    receive(kPayload);
    ASSERT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);
    // CAPFAVORITOS already has rows, so 'sent' doesn't arrive, but the table is still tidied: one
    // 'own' of two is kept, user 8's list goes and the one without a user stays. FAVORITOS was
    // empty, so it takes the payload, less the second (A, L) and user 8's B.
    EXPECT_THAT(rows("SELECT NOM FROM CAPFAVORITOS"), ElementsAre("own", "shared"));
    EXPECT_THAT(rows("SELECT CODIC_ARTICLE, codi FROM FAVORITOS"), ElementsAre("A|L", "A|M"));
}

TEST_F(SyncImportTest, AlterTablesRunsBeforeTheCopy)
{
    // The first two statements must not stop the import: one is no SQL, the other tries to detach
    // a database. The third has to run before MARCAS is copied, or there would be no column for
    // the 'x'.
    receive("CREATE TABLE ALTERTABLES (SQL nvarchar(100));"
            "INSERT INTO ALTERTABLES VALUES ('nonsense'), ('DETACH bdaux'),"
            " ('ALTER TABLE MARCAS ADD COLUMN extra');"
            "ALTER TABLE MARCAS ADD COLUMN extra; INSERT INTO MARCAS (extra) VALUES ('x');");

    ASSERT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);

    EXPECT_THAT(rows("SELECT extra FROM MARCAS"), ElementsAre("x"));
}

TEST_F(SyncImportTest, StatementsThatPassABoundOfTheirRunUndoTheWholeImport)
{
    myapp().settings.SqlLinesRunTimeout = 1;
    myapp().settings.maxSqlLinesMemoryMB = 16;
    myapp().settings.maxSqlLinesDiskMB = 8;
    // An import that goes through clears preunet, as the end of this test shows, so the 1 tells
    // whether a refused one was undone in full.
    app.sql("INSERT INTO articles (codic_article, preunet) VALUES ('old', 1);"
            "INSERT INTO MARCAS (codic) VALUES ('old');");
    // One statement for each bound: time, memory and disk, the last with 100 values of 1,000,000
    // bytes against 8 MB. The DELETE stored before it works, so the brand 'old' shows whether that
    // was undone too.
    for (const char* statement :
         {"SELECT count(*) FROM (WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM c) "
          "SELECT i FROM c)",
          "SELECT zeroblob(999999999)",
          "CREATE TABLE big AS WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM c "
          "LIMIT 100) SELECT zeroblob(1000000) AS b FROM c"}) {
        SCOPED_TRACE(statement);
        receive("CREATE TABLE ALTERTABLES (SQL);"
                "INSERT INTO ALTERTABLES VALUES ('DELETE FROM MARCAS'), ('" +
                QString::fromLatin1(statement).replace(u"'"_s, u"''"_s).toStdString() +
                "');"
                "INSERT INTO articles (codic_article) VALUES ('new');");
        QElapsedTimer clock;
        clock.start();

        EXPECT_EQ(ImportarSincro2(myapp()), ImportOutcome::Refused);

        EXPECT_LT(clock.elapsed(), 3000);
        EXPECT_THAT(rows("SELECT codic_article, preunet FROM articles"), ElementsAre("old|1"));
        EXPECT_THAT(rows("SELECT codic FROM MARCAS"), ElementsAre("old"));
        EXPECT_THAT(rows("SELECT name FROM sqlite_master WHERE name = 'big'"), IsEmpty());
        EXPECT_FALSE(QFile::exists(syncPath()));
    }
    // Within its bounds, the same import goes through, and leaves the net prices to be made.
    receive("CREATE TABLE ALTERTABLES (SQL); INSERT INTO ALTERTABLES VALUES ('DELETE FROM MARCAS');"
            "INSERT INTO MARCAS (codic) VALUES ('new');");
    ASSERT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);
    // The articles table that was sent is empty and so does not replace the app's row, but preunet
    // is cleared all the same.
    EXPECT_THAT(rows("SELECT codic_article, preunet FROM articles"), ElementsAre("old|"));
    EXPECT_THAT(rows("SELECT codic FROM MARCAS"), ElementsAre("new"));
}

TEST_F(SyncImportTest, OnlyTablesAreCopiedAndTheirCopyIsHeldToTheBoundsOfDownloadedSql)
{
    myapp().settings.SqlLinesRunTimeout = 2;
    myapp().settings.maxSqlLinesMemoryMB = 16;
    myapp().settings.maxSqlLinesDiskMB = 8;
    app.sql("INSERT INTO articles (codic_article) VALUES ('old');"
            "INSERT INTO tarixprodu (codic_article) VALUES ('old');"
            "INSERT INTO MARCAS (codic) VALUES ('old');");
    constexpr auto kMillions = "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c "
                               "LIMIT 4000000) SELECT 'v' || i AS codic_article";
    // The first four cases are imported without the object that is no plain table, or without
    // firing the trigger, whose four million rows joined with themselves would far outlast the 2
    // seconds. The last two have a real table of 10000 rows. One would store 4 MB for each, far
    // past 8 MB; the other stores a mere number but makes a text of 8 million characters first,
    // and length(codic_article) ties the expression to the row, so that it can't be worked out
    // just once.
    const struct {
        const char* name;
        std::string statements;
        ImportOutcome outcome;
        const char* description = nullptr;
    } cases[] = {
        {"a view of millions of rows as the articles",
         "DROP TABLE articles; CREATE VIEW articles AS " + std::string(kMillions) + " FROM c",
         ImportOutcome::Imported},
        {"a view as the tariffs, copied by position",
         "DROP TABLE tarixprodu; CREATE VIEW tarixprodu AS SELECT * FROM (" +
             std::string(kMillions) + ", * FROM c, articles)",
         ImportOutcome::Imported},
        {"a virtual table as the brands",
         "DROP TABLE MARCAS; CREATE VIRTUAL TABLE MARCAS USING rtree(id, low, high);"
         "INSERT INTO MARCAS VALUES (1, 0, 1)",
         ImportOutcome::Imported},
        {"a trigger that the migrations on the file would start",
         "INSERT INTO Categorias (codigo) VALUES ('c'); CREATE TRIGGER endless AFTER UPDATE ON "
         "Categorias BEGIN SELECT count(*) FROM (" +
             std::string(kMillions) + " FROM c, c AS d); END",
         ImportOutcome::Imported},
        // Each row's description made as it is read, in the articles' own layout.
        {"a column that makes megabytes of each row, past the disk", "", ImportOutcome::Refused,
         "zeroblob(4000000)"},
        {"a column that takes long to make, past the time", "", ImportOutcome::Refused,
         "length(hex(zeroblob(4000000 + length(codic_article))))"},
    };
    // Taken before the first case: neither a skipped object nor an undone copy may leave the file
    // larger.
    const qint64 size = QFileInfo(myapp().pathDB).size();
    for (const auto& [name, statements, outcome, description] : cases) {
        SCOPED_TRACE(name);
        receive(statements);
        if (description != nullptr) {
            madeAsRead(description);
        }
        QElapsedTimer clock;
        clock.start();

        EXPECT_EQ(ImportarSincro2(myapp()), outcome);

        EXPECT_LT(clock.elapsed(), 4000);
        EXPECT_THAT(rows("SELECT codic_article FROM articles"), ElementsAre("old"));
        EXPECT_THAT(rows("SELECT codic_article FROM tarixprodu"), ElementsAre("old"));
        EXPECT_THAT(rows("SELECT codic FROM MARCAS"), ElementsAre("old"));
        EXPECT_THAT(rows("PRAGMA integrity_check"), ElementsAre("ok"));
        EXPECT_LE(QFileInfo(myapp().pathDB).size(), size);
    }
    // The row from the trigger's case did arrive, so that file was imported and only its trigger
    // was kept from running.
    EXPECT_THAT(rows("SELECT codigo FROM Categorias"), ElementsAre("c"));

    receive("INSERT INTO articles (codic_article) VALUES ('new');");
    ASSERT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);
    EXPECT_THAT(rows("SELECT codic_article FROM articles"), ElementsAre("new"));
}

/// The file with the big-endian number at `offset` of its header set to `value`.
QByteArray withHeaderField(QByteArray file, int offset, int size, quint32 value)
{
    for (int byte = 0; byte < size; ++byte) {
        // The highest byte goes first, and the cast keeps the low eight bits: 3000 is 0x0BB8, so
        // in two bytes it becomes 0x0B and 0xB8. `file` is a copy, so the caller's bytes stay
        // whole.
        file[offset + byte] = static_cast<char>(value >> (8 * (size - 1 - byte)));
    }
    return file;
}

TEST_F(SyncImportTest, AFaultyFileIsRefusedAsItsOwnAndAFullDiskChangesNothing)
{
    myapp().usuario = u"7"_s;
    app.sql("INSERT INTO articles (codic_article) VALUES ('old');"
            "INSERT INTO capventa (num_pedido) VALUES (1);");
    // The 3000 promotions fill many pages, so one in the middle can be damaged while the header
    // still reads well. The DELETE gives the import a change to undo.
    receive(
        "CREATE TABLE ALTERTABLES (SQL); INSERT INTO ALTERTABLES VALUES ('DELETE FROM capventa');"
        "INSERT INTO articles (codic_article) VALUES ('new');"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO LINPROMOCIONES (CODIGO) SELECT 'promotion' || i FROM n;");
    const QByteArray whole = readFile(syncPath()).value_or("");
    QByteArray damaged = whole;
    // Dividing and multiplying by 4096 finds the start of the page that holds the text, so exactly
    // one page is overwritten.
    damaged.replace((whole.indexOf("promotion1500") / 4096) * 4096, 4096, QByteArray(4096, 'x'));
    const auto expectUnchanged = [&](const QByteArray& file, ImportOutcome outcome) {
        ASSERT_TRUE(writeFile(syncPath(), file));
        EXPECT_EQ(ImportarSincro2(myapp()), outcome) << file.size();
        // The join gives a row only while both tables have theirs, so an emptied capventa would
        // show as no row at all.
        EXPECT_THAT(rows("SELECT codic_article, num_pedido FROM articles, capventa"),
                    ElementsAre("old|1"));
        EXPECT_FALSE(QFile::exists(syncPath()));
        EXPECT_FALSE(myapp().dbConn.storageFault()) << file.size();
        EXPECT_THAT(rows("PRAGMA integrity_check"), ElementsAre("ok"));
    };

    // The last three change header fields of SQLite's file format. At 28 stands the number of
    // pages: 524,288 of 4096 bytes make 2 GB. At 16 stands the page size, which has to be a power
    // of two, as 3000 is not; the value 1, from 65,536 >> 16, stands for 65,536.
    const struct {
        const char* name;
        QByteArray file;
    } faulty[] = {
        {"empty", QByteArray()},
        {"no database", QByteArray("<html>")},
        {"cut short", whole.left(whole.size() / 2)},
        {"a page overwritten", damaged},
        {"a header that declares 2 GB", withHeaderField(whole, 28, 4, 524'288)},
        {"a page size that is none", withHeaderField(whole, 16, 2, 3000)},
        {"a header of a larger page size", withHeaderField(whole, 16, 2, 65'536 >> 16)},
    };
    for (const auto& [name, file] : faulty) {
        SCOPED_TRACE(name);
        expectUnchanged(file, ImportOutcome::Refused);
    }
    fillTheDisk();
    // The file is good but the app has no room, so the outcome is Failed, not Refused. The same
    // bytes go through below, once the restart has lifted the page limit.
    expectUnchanged(whole, ImportOutcome::Failed);

    app.restart();
    ASSERT_TRUE(writeFile(syncPath(), whole));
    EXPECT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);
}

TEST_F(SyncImportTest, AFaultOfTheDevicesOwnFileIsStillItsOwnWhileTheSyncFileIsAttached)
{
    // The checkpoint moves the log into the main file. Without it, the log could still supply a
    // good copy of the page that is overwritten below.
    app.sql("INSERT INTO articles (codic_article) VALUES ('old'); PRAGMA wal_checkpoint(TRUNCATE)");
    receive("INSERT INTO articles (codic_article) VALUES ('new');");
    const qint64 page = rows("PRAGMA page_size").value(0).toLongLong();
    const qint64 root =
        rows("SELECT rootpage FROM sqlite_master WHERE name = 'articles'").value(0).toLongLong();
    myapp().dbConn.close();
    QFile device(myapp().pathDB);
    // Pages are numbered from 1, so page `root` starts at (root - 1) * page. The connection is
    // closed first, so its cache can't hide the damage.
    ASSERT_TRUE(device.open(QIODevice::ReadWrite) && device.seek((root - 1) * page));
    device.write(QByteArray(page, 'x'));
    device.close();

    // Either of the other outcomes will do. What counts is that the fault is put down to the app's
    // own database, the opposite of what the test before expects.
    EXPECT_NE(ImportarSincro2(myapp()), ImportOutcome::Imported);

    EXPECT_TRUE(myapp().dbConn.storageFault());
}

TEST_F(SyncImportTest, TheDatabaseIsBackOnItsLogAfterAnImportThatWorkedOrFailed)
{
    receive("INSERT INTO articles (codic_article) VALUES ('new');");
    const QByteArray whole = readFile(syncPath()).value_or("");

    // The whole file comes first, then its half: the 'new' seen after the second round is the
    // first round's row, which the refused import left in place.
    for (const QByteArray& file : {whole, whole.left(whole.size() / 2)}) {
        ASSERT_TRUE(writeFile(syncPath(), file));
        EXPECT_EQ(ImportarSincro2(myapp()) == ImportOutcome::Imported, file == whole);
        EXPECT_THAT(rows("PRAGMA journal_mode"), ElementsAre("wal")) << file.size();
        EXPECT_THAT(rows("SELECT codic_article FROM articles"), ElementsAre("new"));
    }
}

TEST_F(SyncImportTest, OnlyTheOpeningDeleteOfALineIsRewritten)
{
    app.sql("CREATE TABLE t (v); INSERT INTO t VALUES (1), (2), (3), (4), (5)");

    // The byte order mark is a literal of its own because a hex escape takes in each hex digit
    // that follows and would swallow the D and E of DELETE. The first three lines delete 1, 2 and
    // 3 despite the mark, the star, the missing FROM and the indent. The sixth deletes 4, so only
    // its first star goes and 2*2 is left alone. The blank line and the one that is no statement
    // are passed over.
    ASSERT_TRUE(importLines("\xEF\xBB\xBF"
                            "DELETE * FROM t WHERE v = 1\r\n"
                            "DELETE t WHERE v = 2\n"
                            "  DELETE from t WHERE v = 3\r\n"
                            "\r\n"
                            "not a statement\r\n"
                            "DELETE * t WHERE v = 2*2\r\n"
                            "INSERT INTO t VALUES ('* DELETE ñ'), (2*3)\n"));

    EXPECT_THAT(rows("SELECT v FROM t"), ElementsAre("5", u"* DELETE ñ"_s, "6"));
}

TEST_F(SyncImportTest, DownloadedLinesReachNoOtherFileAndNoSetting)
{
    const QByteArray outside = myapp().dataPath(u"outside.sqlite"_s).toUtf8();

    // Lines that would end the transaction, reach another file or change a setting have no effect,
    // and those around them still run. query_only would make the insert after it fail, so the 1 in
    // t shows that it wasn't set. The last line holds several statements, with a BEGIN and a
    // COMMIT of its own.
    ASSERT_TRUE(importLines("CREATE TABLE t (v)\nROLLBACK\nCOMMIT\n"
                            "ATTACH '" +
                            outside +
                            "' AS o\nCREATE TABLE o.t (v)\n"
                            "VACUUM INTO '" +
                            outside +
                            "'\n"
                            "PRAGMA query_only = 1\n"
                            "BEGIN; INSERT INTO t VALUES (1); COMMIT;\n"));

    EXPECT_FALSE(QFile::exists(QString::fromUtf8(outside)));
    EXPECT_THAT(rows("SELECT v FROM t"), ElementsAre("1"));
}

TEST_F(SyncImportTest, DownloadedLinesLeaveTheCartAloneAndNoTriggerBehind)
{
    app.sql(
        "CREATE TABLE t (v); INSERT INTO LinVentaTemp (num_producto, Cantidad) VALUES ('A', 2)");

    // The table is named in several spellings because SQLite ignores case in names. The insert
    // into t during the run would fire either trigger, and the one after the import would fire a
    // trigger left behind.
    ASSERT_TRUE(
        importLines("UPDATE linventatemp SET Cantidad = 1\n"
                    "DELETE FROM LINVENTATEMP\n"
                    "INSERT INTO LinVentaTemp (num_producto, Cantidad) VALUES ('B', 9)\n"
                    "DROP TABLE LinVentaTemp\n"
                    "ALTER TABLE LinVentaTemp RENAME TO gone\n"
                    "CREATE TRIGGER later AFTER INSERT ON t BEGIN DELETE FROM LinVentaTemp; END\n"
                    "CREATE TEMP TRIGGER soon AFTER INSERT ON t BEGIN DELETE FROM LinVentaTemp; "
                    "END\n"
                    "INSERT INTO t VALUES (1)\n"));

    app.sql("INSERT INTO t VALUES (2)");
    EXPECT_THAT(rows("SELECT num_producto, Cantidad FROM LinVentaTemp"), ElementsAre("A|2"));
    EXPECT_THAT(rows("SELECT v FROM t"), ElementsAre("1", "2"));
    EXPECT_THAT(rows("SELECT name FROM sqlite_master WHERE type = 'trigger' UNION ALL "
                     "SELECT name FROM sqlite_temp_master WHERE type = 'trigger'"),
                IsEmpty());
}

TEST_F(SyncImportTest, SqlLinesAreKeptWholeOrNotAtAll)
{
    app.sql("CREATE TABLE t (v UNIQUE); INSERT INTO t VALUES (1)");
    fillTheDisk();

    // Other tests pass over a line that fails, but these two end the run. OR ROLLBACK ends the
    // whole transaction, so a 3 inserted after it would be stored by itself; the other value
    // doesn't fit into a database that can't grow. The COMMIT before them must not have made the 2
    // permanent.
    for (const QByteArray stumble :
         {"INSERT OR ROLLBACK INTO t VALUES (1)", "INSERT INTO t VALUES (zeroblob(900000))"}) {
        EXPECT_FALSE(importLines("INSERT INTO t VALUES (2)\nCOMMIT\n" + stumble +
                                 "\nINSERT INTO t VALUES (3)\n"));
        EXPECT_THAT(rows("SELECT v FROM t"), ElementsAre("1")) << stumble.toStdString();
    }
}

TEST_F(SyncImportTest, AFileCutWithinItsLastLineIsNotRunAtAll)
{
    app.sql("CREATE TABLE t (v); INSERT INTO t VALUES (1)");

    // A last line without a line end counts as cut, even if it reads as a full statement, as in
    // the second case. Blanks after the last line end do no harm. The case that goes through
    // stands last, since it deletes the 1 that the others expect to find.
    const std::pair<QByteArray, const char*> cases[] = {
        {"DELETE FROM t\nINSERT INTO t VALUES (2)\nINSERT INTO t VAL", "1"},
        {"DELETE FROM t\nINSERT INTO t VALUES (2)", "1"},
        {"DELETE FROM t\nINSERT INTO t VALUES (3)\r\n  ", "3"},
    };
    for (const auto& [lines, left] : cases) {
        SCOPED_TRACE(lines.toStdString());
        EXPECT_EQ(importLines(lines), std::string(left) != "1");
        EXPECT_THAT(rows("SELECT v FROM t"), ElementsAre(left));
    }
}

TEST_F(SyncImportTest, TablesThatDownloadedLinesDropOrReshapeGetTheirLayoutBack)
{
    constexpr auto kLayout = "SELECT type, name, sql FROM sqlite_master ORDER BY name";
    const QStringList layout = rows(kLayout);
    app.sql("INSERT INTO articles (codic_article, desc_article) VALUES ('A', 'Sal');"
            "INSERT INTO marcas (codic, descripcio) VALUES ('M', 'Marca');");

    // abs(0) is the same for every row, so the unique index would let tarixprodu hold a single
    // row; the two tariffs imported at the end need it gone.
    ASSERT_TRUE(importLines("ALTER TABLE articles RENAME COLUMN desc_article TO gone\n"
                            "DROP TABLE marcas\n"
                            "CREATE VIEW marcas AS SELECT 1 AS codic\n"
                            "DROP TABLE ivapro\n"
                            "DROP INDEX articles1\n"
                            "CREATE UNIQUE INDEX one_tariff ON tarixprodu (abs(0))\n"
                            "CREATE INDEX by_json ON capdocs (json(num_pedido))\n"
                            "ALTER TABLE capcobros ADD COLUMN surplus\n"));

    EXPECT_EQ(rows(kLayout).filter(u"surplus"_s).size(), 1) << "an added column may stay";
    app.sql("ALTER TABLE capcobros DROP COLUMN surplus");
    EXPECT_EQ(rows(kLayout), layout);
    // The row survives, but its description is not carried back from the renamed column. marcas
    // was dropped with its rows and returns without them.
    EXPECT_THAT(rows("SELECT codic_article, desc_article FROM articles"), ElementsAre("A|"));
    EXPECT_THAT(rows("SELECT codic FROM marcas"), IsEmpty());

    receive("INSERT INTO articles (codic_article, desc_article) VALUES ('B', 'Pan');"
            "INSERT INTO tarixprodu (codic_article, preu) VALUES ('B', 1), ('B', 2);");
    ASSERT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);
    EXPECT_THAT(rows("SELECT codic_article, desc_article FROM articles"), ElementsAre("B|Pan"));
    EXPECT_THAT(rows("SELECT preu FROM tarixprodu"), ElementsAre("1", "2"));
}

TEST_F(SyncImportTest, TablesRebuiltWithConstraintsIndexesMovedAndForgedStatisticsGoBack)
{
    constexpr auto kLayout = "SELECT type, name, sql FROM sqlite_master ORDER BY name";
    constexpr auto kLookup = "EXPLAIN QUERY PLAN SELECT * FROM articles WHERE codic_article = 'A'";
    const QStringList layout = rows(kLayout);
    // The made-up statistics claim that one key matches a million rows, which turns the planner
    // away from the indexes on codic_article. ANALYZE sqlite_master makes SQLite load them at
    // once. The ASSERT below confirms that the plan is affected before the import has to put it
    // right.
    app.sql("INSERT INTO marcas (codic, descripcio) VALUES ('M', 'Marca'), ('N', 'Otra');"
            "INSERT INTO CAPFAVORITOS (NOM, usuario) VALUES ('Semana', '');"
            "INSERT INTO articles (codic_article) VALUES ('A'), ('B');"
            "ANALYZE; DELETE FROM sqlite_stat1;"
            "INSERT INTO sqlite_stat1 VALUES ('articles', 'articles1', '1000000 1000000'),"
            " ('articles', 'articles10', '1000000 1000000 1000000 1000000 1000000');"
            "ANALYZE sqlite_master");
    ASSERT_THAT(rows(kLookup).join(u' ').toStdString(),
                testing::Not(testing::HasSubstr("(codic_article=?)")));
    // The same columns, with a constraint of the table's own.
    const auto rebuiltWith = [&](const QString& table, const QString& constraint) {
        // This comparison minds case, unlike SQLite's lookup of table names, so `table` must be
        // spelled as in the stored layout. Line ends become spaces because the import takes each
        // line by itself, and chop(1) removes the closing bracket so that the constraint can go in
        // before a new one.
        QString sql =
            rows("SELECT sql FROM sqlite_master WHERE name = '" + table.toStdString() + "'")
                .value(0)
                .replace(u'\n', u' ');
        sql.chop(1);
        return u"CREATE TABLE aside AS SELECT * FROM %1\nDROP TABLE %1\n%2, %3)\n"
               "INSERT INTO %1 SELECT * FROM aside\nDROP TABLE aside\n"_s
                   .arg(table, sql, constraint)
                   .toUtf8();
    };

    // Tables, views and indexes share one set of names, so the view articles2 and the table
    // Marcas1 have to go before the indexes of those names can return. The articles rows move away
    // with the rename and have to come back under the old name.
    ASSERT_TRUE(importLines(rebuiltWith(u"MARCAS"_s, u"CHECK (codic <> 'X')"_s) +
                            rebuiltWith(u"CAPFAVORITOS"_s, u"UNIQUE (NOM)"_s) +
                            "ALTER TABLE articles RENAME TO articles_old\n"
                            "DROP INDEX articles1\n"
                            "CREATE INDEX articles1 ON articles (desc_article)\n"
                            "DROP INDEX articles2\n"
                            "CREATE VIEW articles2 AS SELECT 1\n"
                            "DROP INDEX Marcas1\n"
                            "CREATE TABLE Marcas1 (x)\n"));

    EXPECT_EQ(rows(kLayout), layout);
    EXPECT_THAT(rows("SELECT codic, descripcio FROM marcas"), ElementsAre("M|Marca", "N|Otra"));
    EXPECT_THAT(rows("SELECT NOM FROM CAPFAVORITOS"), ElementsAre("Semana"));
    EXPECT_THAT(rows("SELECT codic_article FROM articles"), ElementsAre("A", "B"));
    EXPECT_THAT(rows(kLookup).join(u' ').toStdString(), testing::HasSubstr("(codic_article=?)"));
}

TEST_F(SyncImportTest, ARebuildThatCannotKeepTheRowsUndoesTheWholeFile)
{
    constexpr auto kLayout = "SELECT type, name, sql FROM sqlite_master ORDER BY name";
    // CREATE TABLE AS copies no keys, so the rebuilt FAVORITOS accepts id 1 twice, which the app's
    // layout can't. The whole file is then undone rather than one of the rows lost, and the brand
    // that its last line deletes is back as well.
    app.sql("INSERT INTO FAVORITOS (CODIC_ARTICLE, codi, usuario) VALUES "
            "('A1', 'Semana', ''), ('B2', 'Semana', '');"
            "INSERT INTO marcas (codic) VALUES ('M')");
    const QStringList layout = rows(kLayout);

    // Rows that the layout's own key cannot hold side by side.
    EXPECT_FALSE(importLines("CREATE TABLE aside AS SELECT * FROM FAVORITOS\n"
                             "DROP TABLE FAVORITOS\n"
                             "CREATE TABLE FAVORITOS AS SELECT * FROM aside\n"
                             "UPDATE FAVORITOS SET id = 1\n"
                             "DELETE FROM marcas\n"));

    EXPECT_EQ(rows(kLayout), layout);
    EXPECT_THAT(rows("SELECT CODIC_ARTICLE FROM FAVORITOS ORDER BY 1"), ElementsAre("A1", "B2"));
    EXPECT_THAT(rows("SELECT codic FROM marcas"), ElementsAre("M"));
}

TEST_F(SyncImportTest, ALayoutLostEarlierComesBackBeforeTheSyncDatabaseIsCopied)
{
    // The layout is damaged outside any import here. Unless it is mended before the copy, there is
    // no articles table to fill and no nif column for 'B1'.
    app.sql("DROP TABLE articles; ALTER TABLE clients RENAME COLUMN nif TO gone");
    app.restart();
    receive("INSERT INTO articles (codic_article) VALUES ('new');"
            "INSERT INTO clients (codic_client, nif) VALUES ('1', 'B1');");

    ASSERT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);

    EXPECT_THAT(rows("SELECT codic_article FROM articles"), ElementsAre("new"));
    EXPECT_THAT(rows("SELECT codic_client, nif FROM clients"), ElementsAre("1|B1"));
}

TEST_F(SyncImportTest, TheSyncDatabaseIsReadWithoutAJournalOrALogBesideIt)
{
    receive("INSERT INTO articles (codic_article) VALUES ('new')");
    const QString victim = myapp().dataPath(u"kept.txt"_s);
    ASSERT_TRUE(writeFile(victim, "kept"));
    // A journal that would delete the victim, were the sync database opened beside it.
    const QByteArray journal = QByteArray::fromHex("d9d505f920a163d7") + QByteArray(4, '\0');
    // SQLite takes files with these endings beside a database for its journal and its log. The
    // import has to read the sync file alone and clear both away, as the empty inbox at the end
    // shows.
    ASSERT_TRUE(writeFile(syncPath() + u"-journal"_s, journal));
    ASSERT_TRUE(writeFile(syncPath() + u"-wal"_s, QByteArray(4096, 'w')));

    ASSERT_EQ(ImportarSincro2(myapp()), ImportOutcome::Imported);

    EXPECT_THAT(rows("SELECT codic_article FROM articles"), ElementsAre("new"));
    EXPECT_EQ(readFile(victim), "kept");
    EXPECT_TRUE(QDir(syncInbox(myapp())).isEmpty());
}

} // namespace
} // namespace vendora

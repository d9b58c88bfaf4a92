/*
 * Checks the sample back office that other tests build on, first by probing it stopped and
 * running, then by reading the database it publishes. The database tests share a fixture helper
 * that decrypts, unpacks and opens the plain customer's archive, and then query the result with
 * plain SQL. One compares the published figures with the sample constants, the other looks for
 * codes that lead to no article row.
 */
#include "backoffice/link/connectivity.h"
#include "platform/archive/zip.h"
#include "platform/crypto/cipher.h"
#include "platform/sql/database.h"
#include "support/sample_back_office.h"
#include "support/test_app.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vendora {
namespace {

class SampleBackOfficeTest : public testing::Test {
protected:
    /// Opens the sync database that is published for the plain customer as `published`.
    void openPublishedDatabase()
    {
        const QDir folder(office.ftpPath(u"users/"_s + sample::kPlain.code));
        const QString archive = folder.filePath(u"VENDORA2.zip"_s);
        // Decryption works on the archive itself, so it has to come before the extraction.
        ASSERT_TRUE(decryptInPlace(archive, app.myapp().settings.claveArchivos));
        QObject owner;
        bool extracted = false;
        // The outcome arrives through a callback that writes to a local by reference, so the
        // function waits for it before it opens the database.
        extractZip(archive, folder.path(), &owner,
                   [&](const Extraction& result) { extracted = result.ok(); });
        ASSERT_TRUE(app.waitUntil([&] { return extracted; }));
        ASSERT_TRUE(published.open(folder.filePath(u"tramalux.sqlite"_s)));
    }

    // Declared first because the app's configuration comes from it; members are destroyed in
    // reverse, so the office outlives the app.
    SampleBackOffice office;
    TestApp app{office.configFile()};
    Database published;
};

TEST_F(SampleBackOfficeTest, AnswersOnlyWhileItRuns)
{
    office.stop();
    EXPECT_FALSE(CheckInternet(app.myapp()));
    office.start();
    EXPECT_TRUE(CheckInternet(app.myapp()));
    // A single entry shows that the probe made while stopped left no request.
    EXPECT_EQ(office.httpRequests(), QStringList{u"/ping"_s});
}

TEST_F(SampleBackOfficeTest, PublishesWhatTheTestsRelyOn)
{
    // A failed ASSERT in the helper only leaves the helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(openPublishedDatabase());

    using namespace sample;
    for (const auto& article : {kOil, kWine, kMilk, kRice, kBeer, kCoffee, kCheese, kWater, kHam,
                                kSaffron, kSalt, kFlour, kShirt}) {
        // Searches by description, price, VAT and stock and compares the code, so a difference in
        // any one of them shows up as a missing code.
        const SqlValue code = published.value(
            "SELECT codic_article FROM articles JOIN grupiva USING (codic_ivapro) "
            "WHERE desc_article = ? AND tarifa1 = ? AND impost1 = ? AND existencias = ?",
            {article.description, article.price, article.vat, article.stock});
        EXPECT_EQ(code.toText(), article.code);
    }
    const SqlValue pending = published.value(
        "SELECT Importe_pendiente FROM CapCobros WHERE num_factura = ?", {kInvoiceNumber});
    EXPECT_EQ(pending.toNumber(), 110);
}

TEST_F(SampleBackOfficeTest, NothingPublishedLeadsNowhere)
{
    ASSERT_NO_FATAL_FAILURE(openPublishedDatabase());

    // An unknown kind matches no CASE branch, gives NULL and so counts as a stray. Categories are
    // matched with their semicolons: code 12 is found in ';12;30;' but not in ';112;'. Without
    // strays group_concat gives NULL, which becomes 'none'.
    const SqlValue strays = published.value(R"(
        WITH used (kind, code) AS (
            SELECT TIPO, CODIGO FROM HIGHLIGHTS UNION SELECT TIPO, CODIGO FROM DESTACADOS
            UNION SELECT 'A', CODIC_ARTICLE FROM LINPROMOCIONES
            UNION SELECT 'A', CODIGO FROM VARIANTES_PRODUCTO
            UNION SELECT 'A', codic_article FROM DescxClixPro WHERE codic_article NOT NULL)
        SELECT coalesce(group_concat(code), 'none') FROM used
        WHERE kind NOT IN ('W', 'H') AND NOT EXISTS (
            SELECT 1 FROM articles WHERE CASE kind
                WHEN 'A' THEN codic_article = code WHEN 'M' THEN marca = code
                WHEN 'P' THEN cod_proveidor = code WHEN 'T' THEN tag = code
                WHEN 'F' THEN instr(idcategoria, ';' || code || ';') END))");
    EXPECT_EQ(strays.toText(), u"none"_s);
}

} // namespace
} // namespace vendora

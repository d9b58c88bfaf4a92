/*
 * Opens the search panel as an overlay over a listener screen and checks the result that screen is
 * told, the filters left in the app's state and the usage rows written. A search, a category, a
 * brand, a kind of document or a scanned code all end in one report, which expectResult() waits
 * for. Codes typed into the scanner come from pictures, so no camera is needed.
 */
#include "catalogue/search/search_items.h"
#include "platform/device/camera.h"
#include "platform/files/files.h"
#include "support/rig/overlay_test.h"

#include <QQuickWindow>

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = resultatCerca::Kind;

class SearchPanelTest : public OverlayTest {
protected:
    void SetUp() override
    {
        startOnListener();
        myapp().settings.showMarcas = true;
        myapp().settings.QRScanner = true;
        myapp().settings.nomEmpresa = u"Con estadísticas"_s;
    }

    void open(const SearchParameters& parameters = {})
    {
        // Earlier reports are dropped, so one test can open the panel several times and still
        // expect a single result each time.
        reports = {};
        myapp().ui.showOverlay(routes::searchmenu, {}, parameters);
        expectOverlay(routes::searchmenu);
    }

    // Settles after the first report and then asks for exactly one, so a late second report fails
    // the test too.
    void expectResult(Kind kind, const QString& valor = {})
    {
        waitUntil([this] { return !reports.searches.empty(); }, u"a search result"_s);
        settle();
        EXPECT_THAT(reports.searches, ElementsAre(testing::FieldsAre(kind, valor)));
    }

    // In the order of writing, as kind and code; the rows are not cleared between two openings of
    // the panel within a test.
    std::vector<QString> usageEvents()
    {
        return myapp().dbConn.select("SELECT TIPO || ' ' || CODIGO FROM USER_STATS ORDER BY rowid",
                                     {}, [](const SqlRow& row) { return row.text(0); });
    }

    // Looked up by name, so the tests do not depend on the codes in the sample data.
    QString categoryCode(const QString& name)
    {
        return myapp()
            .dbConn.value("SELECT codigo FROM Categorias WHERE descripcion = ?", {name})
            .toText();
    }

    void pickInScanner(const QString& picture)
    {
        // Has to be set before the tap, since that is when the fake device is asked for a picture.
        device.capture.picture = picture;
        tap(u"Elegir imagen"_s);
    }

    const QString oilLabel = QStringLiteral(VENDORA_SAMPLE_DIR "/barcodes/aceite.jpg");
    const QString caseLabel = QStringLiteral(VENDORA_SAMPLE_DIR "/barcodes/aceite-caja.jpg");
};

TEST_F(SearchPanelTest, ATextSearchIsReportedOnceAndDropsTheCategory)
{
    myapp().valorSearch = u"previo"_s;
    myapp().filtreCategoria = u"01"_s;
    open();
    expectText(u"previo"_s);
    // The apostrophe shows that the text reaches the database as a value; pasted into a statement
    // it would end the string early.
    type(u"¿Qué buscas?"_s, u"aceite d'oliva"_s);
    pressKey(Qt::Key_Return);
    // Return has already started the search, and the button must not start a second one.
    tap(u"searchButton"_s);
    expectResult(Kind::buscar, u"aceite d'oliva"_s);
    EXPECT_EQ(myapp().filtreCategoria, QString());
    EXPECT_THAT(usageEvents(), ElementsAre(u"SCH aceite d'oliva"_s));
}

TEST_F(SearchPanelTest, DismissingReportsNothingAndCallsOffASearch)
{
    myapp().filtreCategoria = u"01"_s;
    open();
    tap(u"searchButton"_s);
    // Five pixels from the right edge is outside the panel, so the tap dismisses it while the
    // search just asked for is still pending.
    tapAt({stage().window().width() - 5, 100});
    // Gives a search that had not been called off the time to report itself.
    advance(1s);
    EXPECT_FALSE(myapp().ui.esOverlay());
    EXPECT_THAT(reports.searches, IsEmpty());
    // The category is dropped when a search is carried out, not when the button is pressed.
    EXPECT_EQ(myapp().filtreCategoria, u"01"_s);
}

TEST_F(SearchPanelTest, TheListExpandsACategoryAndAppliesItOrALeaf)
{
    const QString pantry = categoryCode(u"Despensa"_s);
    const QString preserves = categoryCode(u"Conservas"_s);
    myapp().valorSearch = u"previo"_s;
    // Opened with a category, the list shows it already expanded, so the first tap below closes it
    // and the second opens it again.
    open({.categoria = pantry});
    screenshot(u"search-list"_s);
    tap(u"Despensa"_s);
    expectGone(u"Conservas"_s);
    tap(u"Despensa"_s);
    tap(u"Conservas"_s);
    expectResult(Kind::categoria);
    EXPECT_EQ(myapp().filtreCategoria, preserves);
    EXPECT_EQ(myapp().valorSearch, QString());
    // Closing the category is recorded with an empty code, opening it with its own, and the leaf
    // with the code that was applied.
    EXPECT_THAT(usageEvents(), ElementsAre(u"CAT "_s, u"CAT "_s + pantry, u"CAT "_s + preserves));

    open({.categoria = pantry});
    // Applies the expanded category itself, whereas a leaf is applied by tapping it.
    tap(u"Filtrar"_s);
    expectResult(Kind::categoria);
    EXPECT_EQ(myapp().filtreCategoria, pantry);
}

TEST_F(SearchPanelTest, TilesGoDownALevelAndBackToTheTop)
{
    // Selects tiles instead of the expanding list.
    myapp().settings.tipusCategoria = 1;
    const QString pantry = categoryCode(u"Despensa"_s);
    open();
    screenshot(u"search-tiles"_s);
    tap(u"Despensa"_s);
    expectText(u"Conservas"_s);
    EXPECT_FALSE(sees(u"Bebidas"_s));
    // Going down a level changes selectedCategoria; the filter of the catalogue follows once
    // Filtrar is tapped.
    EXPECT_EQ(myapp().selectedCategoria, pantry);
    screenshot(u"search-subtiles"_s);

    tap(u"Volver"_s);
    tap(u"Ver marcas"_s);
    screenshot(u"search-brand-tiles"_s);
    tap(u"Ver categorías"_s);
    tap(u"Despensa"_s);
    // The level must survive the turn, or Filtrar would not apply the pantry.
    rotate();
    tap(u"Filtrar"_s);
    expectResult(Kind::categoria);
    EXPECT_EQ(myapp().filtreCategoria, pantry);
}

TEST_F(SearchPanelTest, OnlyCarriedBrandsAreListedAndThePanelReopensWithThem)
{
    // The name would come first in the alphabet, so this brand would be at the front if brands
    // without articles were listed.
    sql("INSERT INTO MARCAS (codic, descripcio) VALUES ('M00', 'AAA sin artículos')");
    const SearchItem first = carriedBrands(myapp()).front();
    EXPECT_NE(first.codigo, u"M00"_s);
    open();
    tap(u"Ver marcas"_s);
    tap(first.descripcion);
    expectResult(Kind::marca, first.codigo);

    open();
    // The button offers the way back to categories, which shows that the panel has opened on the
    // brands.
    expectText(u"Ver categorías"_s);
    expectText(first.descripcion);
}

TEST_F(SearchPanelTest, DocumentsAreSearchedByKindAndReceiptsByTextAlone)
{
    open({.tipo = SearchScope::doc});
    screenshot(u"search-documents"_s);
    tap(u"Albaranes"_s);
    expectResult(Kind::taula, u"2"_s);

    open({.tipo = SearchScope::cob});
    // Receipts have neither kinds of document nor categories to choose from.
    EXPECT_FALSE(sees(u"Pedidos"_s) || sees(u"Despensa"_s));
    tap(u"searchButton"_s);
    // An empty text is a valid search here and is reported as such.
    expectResult(Kind::buscar, {});

    // Without parameters the panel is back to products; the scope of the previous opening must not
    // stay.
    open();
    expectText(u"Despensa"_s);
}

TEST_F(SearchPanelTest, AScannedBarcodeFindsItsArticleByItsOwnOrAFurtherCode)
{
    for (const QString& label : {oilLabel, caseLabel}) {
        open();
        tap(u"Escanear código"_s);
        screenshot(u"scanner"_s);
        pickInScanner(label);
        // Both labels lead to the same article, and the result carries its code, not the barcode.
        expectResult(Kind::buscar, sample::kOil.code);
    }
    // The usage rows keep what was scanned, so the two labels remain distinct there.
    EXPECT_THAT(usageEvents(),
                ElementsAre(u"SCH "_s + sample::kOilBarcode, u"SCH "_s + sample::kOilCaseBarcode));
}

TEST_F(SearchPanelTest, AnUnreadablePictureOrAnUnknownBarcodeLeavesThePanelOpen)
{
    // The case label is one of the further codes, so without this table it can be read but matches
    // no article.
    sql("DELETE FROM BARCODES");
    const QString broken = device.home.filePath(u"broken.png"_s);
    ASSERT_TRUE(writeFile(broken, "no picture"));
    open();
    tap(u"Escanear código"_s);
    pickInScanner(broken);
    expectText(u"No se ha podido leer ningún código"_s);

    // The scanner is still open after the unreadable picture, so another can be chosen at once.
    pickInScanner(caseLabel);
    answer(u"Captura de código"_s, u"No se encontraron coincidencias"_s, u"OK"_s);
    expectOverlay(routes::searchmenu);
    // A code that was read closes the scanner even when no article has it; the panel beneath
    // stays.
    EXPECT_FALSE(sees(u"Capture un código"_s));
    EXPECT_THAT(reports.searches, IsEmpty());
}

TEST_F(SearchPanelTest, ACameraThatCannotBeUsedGivesWayToAPicture)
{
    if (machineHasCamera()) {
        GTEST_SKIP() << "This machine's camera would start filming.";
    }
    // The fake device claims a camera that the machine does not have, so opening it fails and
    // choosing a picture must still work.
    device.capture.camera = true;
    open();
    tap(u"Escanear código"_s);
    pickInScanner(oilLabel);
    expectResult(Kind::buscar, sample::kOil.code);
}

} // namespace
} // namespace vendora

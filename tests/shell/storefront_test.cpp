/*
 * Tests the home screen's logic on a TestApp, with a clock moved by hand. Rows in DESTACADOS
 * (tiles) and HIGHLIGHTS go in together with their picture files, and onRecordsReloaded() has the
 * screen read them. Opening one comes out as a navigation or an overlay, which app.ui records. A
 * jump to the catalogue waits for the clock, so expectJump() moves it on, and clears the record
 * for the next jump.
 */
#include "platform/files/files.h"
#include "shell/home/home_screen.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace vendora {
namespace {

using testing::ElementsAre;

/// The home screen's rules, without its view.
class StorefrontTest : public testing::Test {
protected:
    void addPictures(const QStringList& paths)
    {
        for (const QString& path : paths) {
            ASSERT_TRUE(writeFile(myapp.dataPath(path), "picture"));
        }
    }

    /// Leaves one highlight and one tile of that type, both with the target "X".
    void offer(const QString& type)
    {
        // A tile without a picture is not shown, so both tables get a file named after the row.
        addPictures({u"highlights/a.jpg"_s, u"destacados/a.jpg"_s});
        for (const QString& table : {u"HIGHLIGHTS"_s, u"DESTACADOS"_s}) {
            app.sql(u"DELETE FROM %1; INSERT INTO %1 (NOM, TIPO, CODIGO) VALUES ('a', '%2', 'X')"_s
                        .arg(table, type)
                        .toStdString());
        }
        home.onRecordsReloaded();
    }

    void expectJump(CatalogueFilter filter, const QString& value)
    {
        // The screen is busy from the tap on and leaves at 300 ms exactly: nothing at 299, one
        // navigation a millisecond later.
        EXPECT_TRUE(app.ui.busy);
        app.device.time.advance(299ms);
        EXPECT_TRUE(app.ui.navigations.empty());
        app.device.time.advance(1ms);
        EXPECT_FALSE(app.ui.busy);
        ASSERT_EQ(app.ui.navigations.size(), 1U);
        const auto given = std::any_cast<CatalogueParameters>(app.ui.navigations[0].parameters);
        EXPECT_EQ(given.tipofiltro, filter);
        EXPECT_EQ(given.valor, value);
        app.ui.navigations.clear();
    }

    // The order matters: home is built last, on the app above it, and destroyed first.
    TestApp app;
    MyApp& myapp = app.myapp();
    HomeScreen home{myapp};
};

TEST_F(StorefrontTest, TilesWithAPictureComeInTheirOrderAndTheUnorderedLast)
{
    addPictures({u"destacados/a.jpg"_s, u"destacados/b.JPG"_s, u"destacados/c.png"_s,
                 u"destacados/d.jpg"_s, u"destacados/own.png"_s, u"highlights/outside.jpg"_s});
    // d comes first with order 1. b and c share 5 and go by name, b's missing file giving way to
    // b.JPG. a has 0, which is stored as 999999 and puts it last. bare has no picture, and e's
    // path leads out of the folder, so neither shows.
    app.sql("INSERT INTO DESTACADOS (NOM, ORDEN, FILENAME) VALUES ('a', 0, NULL), ('c', 5, ''),"
            "('b', 5, 'missing.jpg'), ('d', 1, 'own.png'), ('bare', 2, NULL),"
            "('e', 3, '../highlights/outside.jpg')");

    QStringList pictures;
    for (const Feature& tile : readTiles(myapp)) {
        pictures.append(tile.picture.fileName());
    }
    EXPECT_THAT(pictures, ElementsAre(u"own.png"_s, u"b.JPG"_s, u"c.png"_s, u"a.jpg"_s));
    EXPECT_EQ(myapp.dbConn.value("SELECT ORDEN FROM DESTACADOS WHERE NOM = 'a'").toInteger(),
              999999);
}

TEST_F(StorefrontTest, ACaptionIsCutToTheColumnsBetweenCharacters)
{
    offer(u"A"_s);
    // Twenty characters are forty bytes in UTF-8, so the cut to 17, or to 14 with three columns,
    // has to count characters.
    myapp.dbConn.execute("UPDATE DESTACADOS SET DESCRIPCION = ?", {QString(20, u'ñ')});
    home.onRecordsReloaded();
    EXPECT_EQ(home.columns(), 2);
    EXPECT_EQ(home.tiles()->at(0).DESCRIPCION, QString(17, u'ñ'));

    AdaptaMesures(myapp.device, Orientation::Landscape);
    home.onRecordsReloaded();
    EXPECT_EQ(home.columns(), 3);
    EXPECT_EQ(home.tiles()->at(0).DESCRIPCION, QString(14, u'ñ'));
}

TEST_F(StorefrontTest, EachTypeOpensTheCatalogueWithItsFilter)
{
    using enum CatalogueFilter;
    for (const auto& [type, filter] : {std::pair{u"T"_s, filtroetiqueta},
                                       {u"A"_s, filtroarticulo},
                                       {u"P"_s, filtroproveedor},
                                       {u"M"_s, filtromarca},
                                       {u"F"_s, categoria}}) {
        SCOPED_TRACE(type.toStdString());
        offer(type);
        home.openTile(0);
        expectJump(filter, u"X"_s);
        home.openHighlight(0);
        expectJump(filter, u"X"_s);
    }
    // Left by the last round, the category one; resumeSearch() falls back on it when it gets no
    // value.
    EXPECT_EQ(myapp.filtreCategoria, u"X"_s);
}

TEST_F(StorefrontTest, ACategoryWithSubcategoriesOpensTheSearchPanelWhenTheEditionSaysSo)
{
    offer(u"F"_s);
    // proviene names the parent, so X now has a subcategory. That alone changes nothing: the panel
    // needs MenuToSearch as well.
    app.sql("INSERT INTO Categorias (codigo, proviene) VALUES ('X1', 'X')");
    myapp.settings.MenuToSearch = false;
    home.openTile(0);
    expectJump(CatalogueFilter::categoria, u"X"_s);

    myapp.settings.MenuToSearch = true;
    home.openTile(0);
    ASSERT_TRUE(app.ui.overlay);
    EXPECT_EQ(std::any_cast<SearchParameters>(app.ui.overlay->parameters).categoria, u"X"_s);
    EXPECT_EQ(myapp.selectedCategoria, u"X"_s);
}

TEST_F(StorefrontTest, UsualProductsAreForCustomersAndForTilesOnly)
{
    offer(u"H"_s);
    home.openTile(0);
    ASSERT_TRUE(app.ui.overlay);
    EXPECT_EQ(app.ui.overlay->name, routes::validateuser.name());

    myapp.usuario = u"1001"_s;
    home.openTile(0);
    expectJump(CatalogueFilter::habituales, {});

    // No time passes here: the highlight opens the catalogue at once and without a filter.
    home.openHighlight(0);
    ASSERT_EQ(app.ui.navigations.size(), 1U);
    EXPECT_EQ(app.ui.navigations[0].name, routes::catalogo.name());
    EXPECT_FALSE(app.ui.navigations[0].parameters.has_value());
}

TEST_F(StorefrontTest, EveryTapIsRecordedAsAUsageEvent)
{
    myapp.settings.nomEmpresa = u"Dunor"_s;
    myapp.session = u"20260305090702"_s;
    // W is a type that no other test here opens, yet both taps leave a row: HIG for the highlight,
    // DES for the tile, each with its target.
    offer(u"W"_s);
    home.openHighlight(0);
    home.openTile(0);
    EXPECT_THAT(myapp.dbConn.select("SELECT TIPO || ' ' || CODIGO FROM USER_STATS", {},
                                    [](const SqlRow& row) { return row.text(0); }),
                ElementsAre(u"HIG X"_s, u"DES X"_s));
}

TEST_F(StorefrontTest, TheToolbarOpensItsScreensAfresh)
{
    myapp.usuario = u"1001"_s;
    home.showCart();
    EXPECT_EQ(app.ui.screen, routes::finpedido.name());
    EXPECT_FALSE(app.ui.navigations.back().parameters.has_value()) << "a key would name a document";
    home.showDocuments();
    EXPECT_EQ(app.ui.screen, routes::docscomerciales.name());
    home.showUsualProducts();
    // Half the wait of a tile is enough here.
    app.device.time.advance(150ms);
    EXPECT_EQ(std::any_cast<CatalogueParameters>(app.ui.navigations.back().parameters).tipofiltro,
              CatalogueFilter::habituales);
    EXPECT_EQ(app.ui.hiddenRemovals, 3);
}

TEST_F(StorefrontTest, SearchResultsAndFavouritesListsLeadToTheCatalogue)
{
    myapp.filtreCategoria = u"02"_s;
    home.resumeSearch({resultatCerca::Kind::categoria});
    expectJump(CatalogueFilter::categoria, u"02"_s);
    home.resumeSearch({resultatCerca::Kind::marca, u"7"_s});
    expectJump(CatalogueFilter::filtromarca, u"7"_s);
    home.resumeSearch({resultatCerca::Kind::buscar, u"sal"_s});
    expectJump(CatalogueFilter::buscar, u"sal"_s);

    // The apostrophe in the name must reach the query as part of the value. A list with no
    // products gives an alert and no wait.
    const resultatSeleccio list{.tipo = ChooserMode::Favourites, .value = u"L'Olivo"_s};
    home.popupSelect(list);
    EXPECT_THAT(app.ui.alertMessages(), ElementsAre(u"No hay favoritos seleccionados"_s));
    EXPECT_FALSE(app.ui.busy);

    app.sql("INSERT INTO favoritos (codi) VALUES ('L''Olivo')");
    home.popupSelect(list);
    expectJump(CatalogueFilter::favoritos, list.value);
}

} // namespace
} // namespace vendora

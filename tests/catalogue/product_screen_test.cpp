/*
 * Runs the product sheet inside the whole app: the tests log in against a fake back office, reach
 * a sheet through the catalogue and act on it by the texts a user sees. They then check the screen
 * or overlay reached, the cart lines in memory, the database and what the fake device was asked to
 * do. Some tests skip the screen and read the sheet's figures directly after changing the
 * database. A login must have finished its downloads before a sheet is opened, as the articles and
 * prices come with them.
 */
#include "catalogue/sheet/product_sheet.h"
#include "core/favourites/favourites.h"
#include "core/helpers/article_files.h"
#include "platform/crypto/digest.h"
#include "platform/files/files.h"
#include "pricing/cart_figures.h"
#include "shell/side_menu/account_actions.h"
#include "support/rig/app_test.h"

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

const QString kBag = u"Añadir al carrito"_s;
const QString kMainPicture = u"Ampliar imagen"_s;
const QString kVideo = u"Presentacion.mov"_s;

class ProductSheetTest : public AppTest {
protected:
    void logIn()
    {
        startAs(sample::kPlain.code, sample::kPlain.password);
        awaitCatalogue();
    }

    // Waits for both articles and an idle queue, since articles alone may appear while later
    // downloads are still running. The stock settings follow once no running download is left to
    // change them; they make the stock label show and take the bag away from articles that are
    // sold out.
    void awaitCatalogue()
    {
        waitUntil([&] { return !myapp().dbArticles.empty() && !myapp().downloads.queueRunning; });
        myapp().settings.TipoStock = u"1"_s;
        myapp().settings.bloquearVentaSinStock = true;
    }

    /// From its row in the catalogue.
    void open(const sample::Article& article)
    {
        // Filtering by the article's code leaves its row on the catalogue page, where its
        // description can be tapped. Going through the catalogue also gives the sheet a screen to
        // return to.
        myapp().settings.TipoCatalogo = CatalogueLayout::ImageGrid;
        myapp().ui.gotoScreen(routes::catalogo, {},
                              {CatalogueFilter::filtroarticulo, article.code});
        expectScreen(routes::catalogo);
        tap(article.description);
        expectScreen(routes::fichaproducto);
    }

    // Reads the figures afresh from the current settings and database, so a change made by a test
    // shows at once without opening a screen.
    ProductSheet sheetOf(const sample::Article& article)
    {
        return readProductSheet(myapp(), article.code, article.description);
    }

    // The label is the stock text shown at that moment, which serves as the button; the question
    // that follows is confirmed here, and the caller answers the result.
    void askForStock(const QString& label)
    {
        tap(label);
        answer(u"Stock"_s, u"¿Quiere actualizar el stock online?"_s);
    }

    QQuickItem& viewed() { return *findAll(u"viewedPicture"_s).constFirst(); }
    QString viewedFile() { return viewed().property("source").toUrl().fileName(); }
    // Mapped to the scene, so the viewer's zoom, shift and turn are part of the rectangle; for a
    // turned picture it is the box around it.
    QRectF viewedFrame() { return viewed().mapRectToScene(viewed().boundingRect()); }
};

TEST_F(ProductSheetTest, AnAddGoesBackToTheCatalogueAndTheNextOneChangesThatLine)
{
    logIn();
    myapp().settings.nomEmpresa = u"An edition that keeps statistics"_s;
    open(sample::kOil);
    EXPECT_THAT(texts(), IsSupersetOf({sample::kOil.description, u"Referencia ACE001"_s,
                                       u"10.00 € Unidad"_s, u"EN STOCK"_s, u"Características"_s}));
    EXPECT_FALSE(sees(u"AÑADIDO"_s));
    EXPECT_FALSE(sees(u"Precios por cantidad"_s));
    screenshot(u"sheet"_s);

    tap(kBag);
    expectOverlay(routes::popVenta);
    // The same label is on the sheet and in the sale overlay: the first tap opens the sale, the
    // second confirms it.
    tap(kBag);
    expectScreen(routes::catalogo);

    open(sample::kOil);
    expectText(u"AÑADIDO"_s);
    tap(kBag);
    expectOverlay(routes::popVenta);
    // The sale starts from the quantity already in the cart, so one step up from 1 gives 2 on the
    // same line, not a second line.
    tap(u"Más"_s);
    tap(kBag);
    expectScreen(routes::catalogo);
    ASSERT_EQ(myapp().dbLineas.size(), 1U);
    EXPECT_EQ(myapp().dbLineas[0].Cantidad, 2);
    // Two visits, each with a confirmed sale, leave two rows for the article.
    EXPECT_EQ(myapp().dbConn.value("SELECT count(*) FROM USER_STATS WHERE ARTICULO = 'ACE001'"), 2);
}

TEST_F(ProductSheetTest, TurningTheDeviceClosesTheSaleWithoutAdding)
{
    logIn();
    open(sample::kCoffee);
    screenshot(u"sheet-discount"_s);
    tap(kBag);
    expectOverlay(routes::popVenta);
    rotate();
    expectScreen(routes::fichaproducto);
    // The turn must take the overlay away without treating its quantity as confirmed.
    EXPECT_TRUE(myapp().dbLineas.empty());
    EXPECT_GT(find(kMainPicture).height(), 200);
    tap(u"Volver"_s);
    expectScreen(routes::catalogo);
}

TEST_F(ProductSheetTest, OpenedForACartLineItChangesThatLineAndGoesBackToTheCart)
{
    logIn();
    // Two lines of the same article, so the article code alone cannot tell which one is meant;
    // idlinea has to.
    InsertemLinia(myapp(), {.num_producto = sample::kWine.code, .Cantidad = 3});
    InsertemLinia(myapp(), {.num_producto = sample::kWine.code, .Cantidad = 5});
    // The cart is visited first because the sheet has to go back to it and not to the catalogue.
    myapp().ui.gotoScreen(routes::finpedido, {});
    myapp().ui.gotoScreen(routes::fichaproducto, {},
                          {.codi = sample::kWine.code, .idlinea = myapp().dbLineas[1].idlinea});
    expectScreen(routes::fichaproducto);
    tap(kBag);
    expectOverlay(routes::popVenta);
    tap(u"Más"_s);
    tap(kBag);
    expectScreen(routes::finpedido);
    ASSERT_EQ(myapp().dbLineas.size(), 2U);
    EXPECT_EQ(myapp().dbLineas[0].Cantidad, 3);
    // The second line goes from 5 to 6 and the first keeps its 3.
    EXPECT_EQ(myapp().dbLineas[1].Cantidad, 6);
}

TEST_F(ProductSheetTest, PricesFollowTheDiscountTheUnitsAndTheEdition)
{
    logIn();
    // Gives the coffee stored discounts that differ from the one its price is worked out with, and
    // has the wine shipped in a unit of its own.
    sql("UPDATE articles SET dto = 12.6, CampoLibre10 = 12.5 WHERE codic_article = 'CAF001';"
        "UPDATE articles SET unidadmedida_expedicion = 'K' WHERE codic_article = 'VIN001';"
        "INSERT INTO unidadmedida_producto (codic_article, unidadmedida, descripcion) "
        "VALUES ('VIN001', 'K', 'Kilo')");
    // Stored figures that the cart would not charge are not shown.
    EXPECT_EQ(sheetOf(sample::kCoffee).discount, u"(Dto 10%)"_s);
    EXPECT_EQ(sheetOf(sample::kCoffee).gross, u"20 €"_s);
    // 20 less 10% is 18.00; neither 12.6 nor 12.5 enters into it.
    EXPECT_EQ(sheetOf(sample::kCoffee).price, u"18.00 € Unidad"_s);
    // Without a discount there is no earlier price to show beside the current one.
    EXPECT_EQ(sheetOf(sample::kWine).gross, u""_s);
    EXPECT_EQ(sheetOf(sample::kWine).price, u"5.00 € Kilo"_s);
    EXPECT_EQ(sheetOf(sample::kWine).unitPrice, u""_s);
    // The tariff now names the unit U while the article ships in K, which is when a separate price
    // per unit appears.
    sql("UPDATE tarixprodu SET unidadmedida = 'U', preu = 2.3 WHERE codic_article = 'VIN001'");
    EXPECT_EQ(sheetOf(sample::kWine).unitPrice, u"2.30 € Unidad"_s);

    EXPECT_EQ(sheetOf(sample::kMilk).note, u"12 Unidad/CAJ, Unidad a: 1.00€"_s);
    // Another company name selects an edition whose sheet has no packaging note.
    myapp().settings.nomEmpresa = u"Obrador Niveo"_s;
    EXPECT_EQ(sheetOf(sample::kMilk).note, u""_s);
}

TEST_F(ProductSheetTest, AGuestSeesNoPricesAddsNothingAndIsAskedToLogIn)
{
    startAsGuest();
    awaitCatalogue();
    open(sample::kRice);
    EXPECT_THAT(texts().filter(u"€"_s), ElementsAre());
    EXPECT_FALSE(sees(u"EN STOCK"_s));
    screenshot(u"sheet-guest"_s);
    // The badge is a second way into the cart, so it is tried as well as the bag.
    tap(u"Promoción 6+1"_s);
    EXPECT_TRUE(myapp().dbLineas.empty());
    tap(kBag);
    expectOverlay(routes::validateuser);

    // The setting, not the guest login as such, hides the prices.
    myapp().settings.showPreus = true;
    EXPECT_NE(sheetOf(sample::kRice).price, u""_s);
}

/// Where guests see prices, they are the list's, never those of the customer who used the device.
TEST_F(ProductSheetTest, AGuestAfterACustomerSeesNoneOfTheCustomersPrices)
{
    startAs(sample::kHashed.code, sha256Hex(sample::kHashed.password));
    awaitCatalogue();
    const QString customers = sheetOf(sample::kOil).price;

    logOut(myapp());
    myapp().settings.showPreus = true;
    // Read between the logout and the guest's download: the customer's 9.00 must be gone and the
    // list's 10.00 has not come yet, so the price is empty.
    const QString afterLogout = sheetOf(sample::kOil).price;
    startAsGuest();
    awaitCatalogue();
    // Set again after the guest's start, so that the check below does not rest on the value from
    // before it.
    myapp().settings.showPreus = true;
    EXPECT_EQ(sheetOf(sample::kOil).price, u"10.00 € Unidad"_s)
        << "once the guest's own data has come";

    // Shows that this customer's price did differ from the list's, without which the other two
    // checks would prove little.
    EXPECT_EQ(customers, u"9.00 € Unidad"_s);
    EXPECT_EQ(afterLogout, u""_s);
}

TEST_F(ProductSheetTest, ABadgeAddsItsPromotionOrListsSeveral)
{
    logIn();
    open(sample::kRice);
    // With a single promotion the badge adds it straight away, without a list to choose from.
    tap(u"Promoción 6+1"_s);
    answer(u"Promoción añadida"_s, u"Promoción añadida al carrito"_s);
    // The quantity counts the 6 that are paid for, not the free one.
    EXPECT_EQ(cartQuantity(myapp(), sample::kRice.code), 6);
    expectText(u"AÑADIDO"_s);

    open(sample::kBeer);
    const QString first = u"Por cada 12, 1 de regalo"_s;
    tap(u"Promoción PROMOS"_s);
    expectText(first);
    screenshot(u"sheet-promotions"_s);
    // With several promotions the badge opens and closes a list, so it takes a third tap to have
    // the list open for the choice.
    tap(u"Promoción PROMOS"_s);
    expectGone(first);
    tap(u"Promoción PROMOS"_s);
    tap(first);
    answer(u"Promoción añadida"_s, u"Promoción añadida al carrito"_s);
    EXPECT_EQ(cartQuantity(myapp(), sample::kBeer.code), 12);
    expectGone(first);
}

TEST_F(ProductSheetTest, ItsButtonsLeadToTiersFavouritesAndTheMail)
{
    logIn();
    createFavouritesList(myapp(), u"Tapas"_s);
    open(sample::kCheese);
    tap(u"Precios por cantidad"_s);
    expectOverlay(routes::popup);
    // A touch in the corner, outside the popup, closes it and leaves the sheet in place.
    tapAt({2, 2});
    expectScreen(routes::fichaproducto);

    const QString filed = u"En la lista de favoritos «Tapas»"_s;
    EXPECT_FALSE(sees(filed));
    tap(u"Favoritos"_s);
    tap(u"Tapas"_s);
    expectScreen(routes::fichaproducto);
    EXPECT_THAT(favouritesLists(myapp(), sample::kCheese.code),
                testing::Contains(FavouritesList{u"Tapas"_s, true}));
    expectText(filed);
    screenshot(u"sheet-favourites"_s);
    // The sheet is laid out anew at a turn, and the favourites mark must survive it in both
    // directions.
    rotate();
    expectText(filed);
    screenshot(u"sheet-favourites-turned"_s);
    rotate();

    createFavouritesList(myapp(), u"Postres"_s);
    // Makes the database refuse the next insert, so the error message can be seen without harm to
    // the lists already stored.
    sql("CREATE TRIGGER refused BEFORE INSERT ON FAVORITOS BEGIN SELECT RAISE(ABORT, 'full'); END");
    tap(u"Favoritos"_s);
    tap(u"Postres"_s);
    answer(u"Favoritos"_s, u"No se ha podido guardar el producto en la lista"_s);
    // The failed filing must not wipe out the mark of the list that did take the product.
    expectText(filed);
    sql("DROP TRIGGER refused");

    tap(u"Opciones"_s);
    tap(u"Compartir"_s);
    expectScreen(routes::fichaproducto);
    ASSERT_EQ(device.system.mails.size(), 1U);
    EXPECT_EQ(device.system.mails[0].subject,
              u"Comparto un producto de "_s + myapp().settings.nomEmpresa);
    EXPECT_FALSE(device.system.mails[0].attachments.empty());
}

TEST_F(ProductSheetTest, TheStockLabelAsksTheBackOffice)
{
    logIn();
    open(sample::kSaffron);
    // Sold out, and awaitCatalogue() has blocked sales without stock, so there is no bag to tap.
    EXPECT_FALSE(sees(kBag));
    screenshot(u"sheet-sold-out"_s);

    // This answer does not lead to an update: the label stays as it was and can be tapped again
    // below.
    backOffice.setAnswer(u"4;ESP001"_s, u""_s);
    askForStock(u"NO DISPONIBLE"_s);
    answer(u"Stock"_s, u"No se ha podido actualizar"_s);

    backOffice.setStock(sample::kSaffron.code, 12.5);
    askForStock(u"NO DISPONIBLE"_s);
    answer(u"Stock"_s, u"Stock actualizado"_s);
    // The new stock reaches the open sheet, which offers the bag without being reopened.
    expectText(kBag);
    EXPECT_EQ(stockOf(myapp(), sample::kSaffron.code).existencias, 12.5);
}

TEST_F(ProductSheetTest, ATileOpensItsFileUnlessTheFingerSlides)
{
    logIn();
    open(sample::kOil);
    // A slide that starts on a tile scrolls the strip; it must not count as a tap on the tile, in
    // either direction.
    swipe(u"ACE001_2.jpg"_s, {20, 0});
    swipe(u"ACE001_2.jpg"_s, {-20, 0});
    expectScreen(routes::fichaproducto);
    screenshot(u"sheet-media"_s);

    tap(u"Ficha.pdf"_s);
    // The device is handed a copy in the temporary folder under the same name, not the file kept
    // in the article's folder.
    const QString copy = myapp().platform.folders.temporary + u"/Ficha.pdf"_s;
    EXPECT_THAT(device.system.openedFiles, ElementsAre(copy));
    EXPECT_EQ(readFile(copy), readFile(backOffice.webPath(u"TramaluxIMG/ACE001/Ficha.pdf"_s)));

    tap(u"ACE001_3.jpg"_s);
    expectOverlay(routes::imgView);
    EXPECT_EQ(viewedFile(), u"ACE001_3.jpg"_s);
    tap(u"Cerrar"_s);
    expectScreen(routes::fichaproducto);
}

TEST_F(ProductSheetTest, TheViewerFollowsFingersAndClosesAtATap)
{
    logIn();
    open(sample::kFlour);
    tap(kMainPicture);
    expectOverlay(routes::imgView);
    EXPECT_EQ(viewedFile(), u"HAR1@2@2.jpg"_s);
    screenshot(u"viewer"_s);

    // Taken before any gesture, as the measure for the checks that follow.
    const QRectF resting = viewedFrame();
    const QPoint middle = resting.center().toPoint();
    // The fingers go from 60 to 120 apart, so the picture doubles in width around its middle.
    dragTwo({middle - QPoint(30, 0), middle - QPoint(60, 0)},
            {middle + QPoint(30, 0), middle + QPoint(60, 0)});
    EXPECT_NEAR(viewedFrame().width(), 2 * resting.width(), 1);
    drag(middle, {40, 0});
    // One finger shifts the picture by its own 40, unscaled by the zoom.
    EXPECT_NEAR(viewedFrame().center().x(), middle.x() + 40, 2);
    // The fingers end at (-40, -30) and (40, 30) from the middle: 100 apart instead of 120, and
    // turned by about 37 degrees.
    dragTwo({middle - QPoint(60, 0), middle - QPoint(40, 30)},
            {middle + QPoint(60, 0), middle + QPoint(40, 30)});
    // None of the gestures so far was a tap, so the viewer must still be open.
    expectOverlay(routes::imgView);
    screenshot(u"viewer-turned"_s);

    tapAt(middle);
    expectScreen(routes::fichaproducto);
}

TEST_F(ProductSheetTest, WithoutAPictureAnyTouchClosesTheViewerAndBackThenLeaves)
{
    logIn();
    open(sample::kSalt);
    screenshot(u"sheet-no-picture"_s);
    tap(kMainPicture);
    expectOverlay(routes::imgView);
    // With a picture this drag would move it; with none to move, the same touch closes the viewer.
    drag({150, 200}, {40, 0});
    expectScreen(routes::fichaproducto);
    back(u"Volver"_s);
    expectScreen(routes::catalogo);
}

TEST_F(ProductSheetTest, AVideoPlaysThroughATurnAndABrokenOneSaysSo)
{
    logIn();
    open(sample::kOil);
    tap(kVideo);
    expectOverlay(routes::videoPlayer);
    // The time shown has to reach one second, which proves that the video runs and not merely that
    // the player has opened.
    waitUntil([&] { return !texts().filter(u"0:01 / "_s).isEmpty(); }, u"a second of video"_s);
    screenshot(u"video"_s);
    tap(u"Pausa"_s);
    expectText(u"Reproducir"_s);
    rotate();
    expectOverlay(routes::videoPlayer);
    tap(u"Cerrar"_s);
    expectScreen(routes::fichaproducto);

    // Replaces the stored video with 5000 equal bytes under the same name, so the tile stays and
    // the player meets a file it cannot decode.
    ASSERT_TRUE(writeFile(*articleImageFolder(myapp(), sample::kOil.code) + u'/' + kVideo,
                          QByteArray(5000, '\7')));
    tap(kVideo);
    expectText(u"No se ha podido reproducir el vídeo"_s);
    screenshot(u"video-broken"_s);
    tap(u"Cerrar"_s);
    expectScreen(routes::fichaproducto);
}

} // namespace
} // namespace vendora

/*
 * Works the cart screen as a customer would and checks what it shows against the cart in memory.
 * The fixture signs in, waits for the downloads to end, and offers helpers that add lines, open
 * the cart, read its five totals and enter a voucher. Lines are usually put straight into the
 * cart, then changed by tapping labels, so most tests cover both the screen and the pricing behind
 * it. The same screen also shows a past document, which is opened with its number, series and
 * kind. Later tests add the online stock check, the delivery address and a sync that removes the
 * customer.
 */
#include "backoffice/sync/download_plan.h"
#include "backoffice/sync/planner.h"
#include "core/favourites/favourites.h"
#include "core/helpers/lookups.h"
#include "platform/files/files.h"
#include "pricing/cart.h"
#include "pricing/cart_figures.h"
#include "support/rig/app_test.h"
#include "support/rig/item_search.h"

#include <QProcess>
#include <QTemporaryDir>

namespace vendora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;

class CartScreenTest : public AppTest {
protected:
    void SetUp() override
    {
        startAs(sample::kPlain.code, sample::kPlain.password);
        // Downloads still running could change the data under a test, so it starts only when the
        // queue is idle.
        waitUntil([&] { return !myapp().downloads.queueRunning; });
    }

    void add(const sample::Article& article, double quantity)
    {
        InsertemLinia(myapp(), {.num_producto = article.code, .Cantidad = quantity});
    }

    void openCart()
    {
        myapp().ui.gotoScreen(routes::finpedido, {});
        expectScreen(routes::finpedido);
    }

    /// Subtotal, discounts, base, taxes and total.
    QStringList figures()
    {
        // Each label is found by its text and its value is the second child of the same row. The
        // list follows the order of the labels, on which the callers' comparisons rest.
        QStringList values;
        for (const QString& label :
             {u"Subtotal"_s, u"Descuentos"_s, u"Base"_s, u"Impuestos"_s, u"TOTAL :"_s}) {
            const QQuickItem& row = *find(label).parentItem();
            values.append(row.childItems().at(1)->property("text").toString());
        }
        return values;
    }

    // Success and refusal both arrive as an alert with the same title, so only the message tells
    // them apart. Either way the cart is back on screen at the end.
    void enterVoucher(const QString& code, const QString& message)
    {
        tap(u"Vale de descuento"_s);
        expectOverlay(routes::popupText);
        type(u"Introduzca un código de descuento"_s, code);
        tap(u"APLICAR"_s);
        answer(u"Aplicar descuento"_s, message, u"ACEPTAR"_s);
        expectScreen(routes::finpedido);
    }
};

TEST_F(CartScreenTest, SteppersChangeTheLineItsGiftAndTheTotals)
{
    add(sample::kRice, 5);
    add(sample::kCoffee, 5);
    openCart();
    EXPECT_THAT(texts(), IsSupersetOf({u"Referencia CAF001"_s, u"( 10 % )"_s, u"18.00 € / Ud"_s,
                                       u"90.00 €"_s, u"REALIZAR PEDIDO"_s,
                                       u"10% de descuento en compras superiores a 100 euros"_s}));

    // The sixth rice brings the gift line, shown at 100 %, and lifts the subtotal to 102.00: 90.00
    // of coffee and 12.00 of rice. That passes 100, so 10.20 comes off, leaving 91.80; 9.18 of tax
    // makes 100.98. The main button changes as well.
    tapNear(u"Más"_s, sample::kRice.description);
    expectText(u"( 100 % )"_s);
    EXPECT_THAT(figures(),
                ElementsAre(u"102.00"_s, u"10.20"_s, u"91.80"_s, u"9.18"_s, u"100.98 €"_s));
    expectText(u"SIGUIENTE"_s);
    screenshot(u"cart"_s);

    // The amount picks out the rice line that is paid for while the gift is listed too. One rice
    // fewer takes the gift away, and the main button returns to its first text.
    tapNear(u"Menos"_s, u"12.00 €"_s);
    expectGone(u"( 100 % )"_s);
    rotate();
    expectText(u"REALIZAR PEDIDO"_s);
}

TEST_F(CartScreenTest, PlusStopsAtTheStockAndMinusAtZeroOffersToRemoveTheLine)
{
    sql("UPDATE articles SET existencias = 1 WHERE codic_article = 'JAM001'");
    add(sample::kHam, 1);
    openCart();
    tap(u"Más"_s);
    answer(u"Añadir"_s, u"Producto no disponible"_s);

    // Going from one to zero asks whether to remove the line; NO keeps it at zero.
    tap(u"Menos"_s);
    answer(u"Mi pedido"_s, u"¿Quiere eliminarlo del pedido?"_s, u"NO"_s);
    expectText(u"0.00 € / Ud"_s);
    // On a line already at zero, minus neither asks nor goes below. Plus brings it back to one, so
    // the next minus reaches zero and asks again.
    tap(u"Menos"_s);
    tap(u"Más"_s);
    tap(u"Menos"_s);
    answer(u"Mi pedido"_s, u"¿Quiere eliminarlo del pedido?"_s, u"SI"_s);
    expectText(u"Su cesta está vacía"_s);
    EXPECT_THAT(figures(), ElementsAre(u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00 €"_s));
    screenshot(u"cart-empty"_s);

    // Emptying a cart that holds nothing does not leave the screen.
    tap(u"Vaciar cesta"_s);
    expectScreen(routes::finpedido);
}

TEST_F(CartScreenTest, LineOptionsFileAnArticleAsFavouriteOrRemoveItsLine)
{
    createFavouritesList(myapp(), u"Bodega"_s);
    add(sample::kOil, 1);
    add(sample::kWine, 1);
    openCart();
    tapNear(u"Opciones"_s, sample::kWine.description);
    tap(u"Marcar como favorito"_s);
    expectText(u"Bodega"_s);
    tap(u"Bodega"_s);
    expectScreen(routes::finpedido);

    tapNear(u"Opciones"_s, sample::kOil.description);
    expectOverlay(routes::popup);
    screenshot(u"cart-options"_s);
    tap(u"Eliminar de la cesta"_s);
    expectGone(sample::kOil.description);
    expectScreen(routes::finpedido);

    // Opening the list from the cart leads to the catalogue, where the wine filed above must
    // appear.
    tap(u"Favoritos"_s);
    tap(u"Bodega"_s);
    expectScreen(routes::catalogo);
    expectText(sample::kWine.description);
}

TEST_F(CartScreenTest, LineOptionsOpenBesideTheirLineUprightAndOnItsSide)
{
    // Maps an item's own rectangle to scene coordinates, so that items with different parents can
    // be compared.
    const auto inWindow = [](const QQuickItem& item) {
        return item.mapRectToScene({0, 0, item.width(), item.height()});
    };
    add(sample::kOil, 1);
    add(sample::kWine, 1);
    openCart();
    for (const QString& shape : {u"upright"_s, u"turned"_s}) {
        SCOPED_TRACE(shape.toStdString());
        // Looked up anew on each pass, because turning the device moves the button and its line.
        QQuickItem& button = findNear(u"Opciones"_s, sample::kWine.description);
        const QRectF options = inWindow(button);
        const QRectF line = inWindow(*button.parentItem());
        tapAt(centreOf(button));
        expectOverlay(routes::popup);
        const QRectF menu = inWindow(find(u"chooserMenu"_s));
        screenshot(u"cart-options-"_s + shape);

        // The menu lies left of the button's centre, does not stick out past the line's left edge,
        // and starts level with the line to within one pixel.
        EXPECT_LT(menu.right(), options.center().x());
        EXPECT_GE(menu.left(), line.left());
        EXPECT_NEAR(menu.top(), line.top(), 1);
        // A tap away from the menu closes it, which must happen before the device is turned.
        tapAt({5, 5});
        expectScreen(routes::finpedido);
        rotate();
    }
}

TEST_F(CartScreenTest, AnOrderTakesOneVoucher)
{
    openCart();
    // The empty cart is refused before the code matters: this same voucher is accepted later, in
    // small letters too.
    enterVoucher(sample::kVoucher, u"No hay productos seleccionados"_s);
    add(sample::kOil, 5);
    enterVoucher(u"nada"_s, u"Vale de descuento no encontrado"_s);
    enterVoucher(sample::kVoucher.toLower(), u"Se ha aplicado un descuento del 10% a su pedido"_s);
    enterVoucher(sample::kVoucher, u"Ya se ha aplicado un descuento"_s);
    // Five oils at 10.00 make 50.00; 10% off leaves 45.00, and 10% tax makes 49.50.
    EXPECT_THAT(texts(), IsSupersetOf({u"( 10 % )"_s, u"45.00 €"_s, u"49.50 €"_s}));
}

TEST_F(CartScreenTest, NothingCanBeChangedBetweenTheConfirmationAndTheSend)
{
    add(sample::kOil, 5);
    openCart();
    // Positions are taken while the buttons can be reached. The later taps then land on the same
    // spots, whatever covers them once the order is on its way.
    const QPoint plus = centreOf(find(u"Más"_s));
    const QPoint trash = centreOf(find(u"Vaciar cesta"_s));
    tap(u"REALIZAR PEDIDO"_s);
    tapAt(plus);
    tapAt(trash);
    EXPECT_TRUE(sees(u"Enviando..."_s));
    // Still five: neither the plus nor the emptying had any effect.
    EXPECT_EQ(cartQuantity(myapp(), sample::kOil.code), 5);

    answer(myapp().settings.nomEmpresa, u"Su Pedido se ha enviado correctamente"_s);
    expectScreen(routes::menu);
    EXPECT_EQ(backOffice.uploads(u"docs"_s).size(), 1);
}

TEST_F(CartScreenTest, TheOnlineCheckMarksTheShortLines)
{
    myapp().settings.RevisarStockOnline = true;
    myapp().settings.selEntrega = true;
    // One in stock against 12.5 in the cart makes the cheese the short line.
    backOffice.setStock(sample::kCheese.code, 1);
    InsertemLinia(
        myapp(), {.num_producto = sample::kCheese.code, .Cantidad = 12.5, .unidadmedida = u"KG"_s});
    InsertemLinia(myapp(), {.num_producto = sample::kShirt.code,
                            .unidadmedida = u"UD"_s,
                            .dvariante1 = u"XL"_s,
                            .dvariante2 = u"Granate"_s});
    openCart();
    // The second variant is shown before the first.
    expectText(u"Referencia TEX001    Granate  XL"_s);
    tap(u"CONTINUAR"_s);
    answer(u"Stock"_s, u"Hay líneas sin existencias ¿Quiere continuar con el pedido?"_s, u"NO"_s);
    expectScreen(routes::finpedido);
    const auto isMarkedShort = [&](const sample::Article& article) {
        // The description is nested inside its line, so the walk goes up to the nearest ancestor
        // that has the property. The article must be on screen in such a line, or the walk has no
        // end.
        const QQuickItem* item = &find(article.description);
        while (!item->property("shortOfStock").isValid()) {
            item = item->parentItem();
        }
        return item->property("shortOfStock").toBool();
    };
    EXPECT_FALSE(isMarkedShort(sample::kShirt));
    EXPECT_TRUE(isMarkedShort(sample::kCheese));
    screenshot(u"cart-short"_s);

    // After the NO, a second press offers to remove the short lines instead of asking the first
    // question again. Only the shirt is left, at 18.15.
    tap(u"CONTINUAR"_s);
    answer(u"Mi pedido"_s, u"Hay productos sin existencias, ¿Quiere eliminarlos del pedido?"_s,
           u"SI"_s);
    expectGone(sample::kCheese.description);
    expectText(u"18.15 €"_s);
}

TEST_F(CartScreenTest, ACartFilledAfterEmptyingGetsItsDeliveryAddressAgain)
{
    myapp().settings.selEntrega = true;
    // Gives the cart a screen to go back to, as emptying it leads to the catalogue.
    myapp().ui.gotoScreen(routes::catalogo, {});
    add(sample::kOil, 1);
    openCart();
    // Kept as a copy, since the header is to be filled again after the cart has been emptied.
    const QString street = myapp().dbCabecera.dom_entrega;
    ASSERT_FALSE(street.isEmpty());

    tap(u"Vaciar cesta"_s);
    expectScreen(routes::catalogo);
    EXPECT_TRUE(myapp().dbLineas.empty());
    add(sample::kOil, 1);
    openCart();
    expectText(street);
}

TEST_F(CartScreenTest, ADocumentShowsItsOwnLinesAndCanOnlyBeLeft)
{
    // Same number and kind as the sample invoice but another series, so its line must stay out of
    // the document.
    sql("INSERT INTO lindocs (num_pedido, serie_pedido, tipo, Descripcion) "
        "VALUES (2601, 'B', 'F', 'Otra serie')");
    // A line in the customer's own cart, which must not mix with the document's.
    add(sample::kWine, 1);
    myapp().ui.gotoScreen(routes::finpedido, {},
                          {.num = QString::number(sample::kInvoiceNumber),
                           .serie = sample::kInvoiceSeries,
                           .tipodoc = u"F"_s});
    expectScreen(routes::finpedido);
    EXPECT_THAT(texts(), IsSupersetOf({u"Documento 2601"_s, u"10"_s, u"100.00 €"_s}));
    EXPECT_EQ(findAll(sample::kOil.description).size(), 1);
    EXPECT_THAT(figures(),
                ElementsAre(u"100.00"_s, u"0.00"_s, u"100.00"_s, u"10.00"_s, u"110.00 €"_s));
    for (const QString& absent : {u"Otra serie"_s, sample::kWine.description, u"Más"_s,
                                  u"Opciones"_s, u"Vaciar cesta"_s, u"REALIZAR PEDIDO"_s}) {
        EXPECT_FALSE(sees(absent)) << qPrintable(absent);
    }
    screenshot(u"document"_s);
    tap(u"Volver"_s);
    expectScreen(routes::menu);
}

TEST_F(CartScreenTest, ACustomerWhoseRowASyncDeletedSeesNoPriceAndCannotSend)
{
    add(sample::kOil, 8);
    openCart();
    // Eight oils at 10.00 make 80.00, and 10% tax makes 88.00.
    ASSERT_EQ(figures().last(), u"88.00 €"_s);
    const double amount = myapp().dbLineas.at(0).Importe;

    const QTemporaryDir folder;
    // The sync archive carries SQL that the app runs on its own database; here it deletes the
    // customers. Python's zipfile module packs it over the archive that the back office serves to
    // this customer.
    writeFile(folder.filePath(u"BrelvantaPC.dll"_s), "DELETE FROM clients\n");
    ASSERT_EQ(QProcess::execute(u"python3"_s, {u"-m"_s, u"zipfile"_s, u"-c"_s,
                                               backOffice.ftpPath(u"users/1001/VENDORA2.zip"_s),
                                               folder.filePath(u"BrelvantaPC.dll"_s)}),
              0);
    // Without its stored stamp the archive counts as new, so the download below takes it in.
    forgetStamp(myapp(), kSyncArchive);
    DescargarSN(myapp());
    waitUntil([&] { return !myapp().downloads.queueRunning; });
    openCart();

    const QString shown = texts().join(u'|');
    EXPECT_FALSE(shown.contains(u"€"_s)) << shown.toStdString();
    // The five rows are still there but their values are empty, not zero.
    EXPECT_THAT(figures(), Each(QString()));
    tap(u"REALIZAR PEDIDO"_s);
    answer(u"Mi pedido"_s, kAwaitingCustomerData, u"Aceptar"_s);
    // The refusal leaves the line as it was: same quantity and the amount it had before the sync.
    ASSERT_EQ(myapp().dbLineas.size(), 1);
    EXPECT_EQ(myapp().dbLineas.at(0).Cantidad, 8);
    EXPECT_EQ(myapp().dbLineas.at(0).Importe, amount) << "priced as nobody's";
    screenshot(u"cart-awaiting"_s);
}

} // namespace
} // namespace vendora

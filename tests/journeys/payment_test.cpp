/*
 * Plays whole payment journeys on the app's screens against a scripted back office and card
 * gateway, then compares what the customer reads, what the app holds in memory and what was
 * uploaded. The helpers of the base fixture each cover one stretch of the way and leave the app
 * where the next one starts, so their order matters: delivery, method, gateway, answers. Much
 * turns on one switch, whether the back office refuses uploads, which decides if a charged order
 * leaves at once or stays behind as paid. A derived fixture swaps in an FTP server that loses its
 * last reply, for orders whose arrival is unknown.
 */
#include "backoffice/sync/planner.h"
#include "core/database/loaders.h"
#include "core/device/device_files.h"
#include "ordering/payment/card_payment.h"
#include "platform/crypto/digest.h"
#include "platform/files/files.h"
#include "pricing/cart.h"
#include "support/rig/app_test.h"
#include "support/rig/payments.h"
#include "support/scripted_ftp_server.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QRegularExpression>

#include <filesystem>

namespace vendora {
namespace {

using testing::SizeIs;

const QString kNotSent =
    u"Por problemas técnicos el pedido no ha podido ser enviado. Por favor, inténtelo de nuevo más "
    "tarde o póngase en contacto con su comercial."_s;
const QString kPaidNotSent =
    u"Su pedido está pagado, pero no ha podido ser enviado. Se enviará automáticamente más tarde."_s;
const QString kPaidFinal = u"Este pedido ya está pagado y no se puede modificar."_s;
const QString kPaidNotice = u"Pedido pagado, pendiente de envío"_s;
const QString kNoRoom = u"No hay espacio en el dispositivo para registrar el pago."_s;
const QString kReceiptKept = u"Su pago está realizado, pero no ha podido ser enviado. Queda "
                             "guardado en el dispositivo y se enviará automáticamente más tarde."_s;

/// The second sample edition, with eight of the oil in the cart: 88.00 with VAT.
class PaymentTest : public AppTest {
protected:
    // Tests that need another edition pass its name through a derived fixture; the plain ones get
    // the default.
    explicit PaymentTest(const QString& edition = u"marisol"_s) : AppTest(edition) {}

    void SetUp() override
    {
        // The login comes first because addOil works on the cart of the running app.
        logIn();
        addOil(8);
    }

    // Called again in the middle of a test, this stands for a restart of the app by the same
    // customer, so whatever is checked afterwards must have survived on the device.
    void logIn() { startAs(sample::kPlain.code, sample::kPlain.password); }

    // Puts the line in the cart through the cart function itself, so no popup has to be driven and
    // the journeys start at the checkout.
    void addOil(double quantity)
    {
        InsertemLinia(
            myapp(),
            {.num_producto = sample::kOil.code, .Cantidad = quantity, .unidadmedida = u"UD"_s});
    }

    // Stops with the overlay open and nothing confirmed, which is where editDelivery and choose
    // both expect to begin.
    void openDelivery()
    {
        tap("Cesta");
        tap("CONTINUAR");
        expectOverlay(routes::entrega);
    }

    /// Another address, edited, a remark and the 7th of March, in the delivery overlay.
    void editDelivery()
    {
        // A stored address is picked first and its street then overtyped, so a later check for the
        // typed street fails if the order falls back on the stored one.
        tap("Ver Direcciones");
        tap("Terraza / Paseo del Río, 3");
        expectOverlay(routes::entrega);
        type("Dirección", "Plaça d'Espanya, 3");
        type("Observaciones", "Llamar antes");
        // The date on show is the 6th. Tapping it opens the picker, and the choice of the 7th is
        // taken over by ACEPTAR, after which the overlay must read 07-03-2026.
        tap("06-03-2026");
        tap("7");
        find("7");
        screenshot("date-picker");
        tap("ACEPTAR");
        expectText("07-03-2026");
    }

    // Needs the delivery overlay open. It does not wait for a screen after the last tap, since
    // what follows depends on the method: the gateway's page for a card, an alert otherwise.
    void choose(const QString& method)
    {
        tap("REALIZAR PEDIDO");
        expectScreen(routes::pagoPedido);
        tap(method);
        screenshot("payment-method");
        tap("CONTINUAR");
    }

    /// The page takes touches only some frames after it has loaded, hence the repeats.
    void pressOnGateway(double level)
    {
        expectScreen(routes::pagoWeb);
        const QPointer<QQuickItem> page = &find("page");
        waitUntil([&] { return page->property("ready").toBool(); }, "the gateway's page");
        screenshot("card-page");
        // A default-constructed timer has already expired, so the first tap goes out at once and
        // later ones at least a second apart.
        QDeadlineTimer next;
        waitUntil(
            [&] {
                // No tap is sent once an alert is open, as it would land on the alert and could
                // answer it before the test does.
                if (!stage().alerts().isOpen() && next.hasExpired()) {
                    // The level is a fraction of the page's height, and the tap falls halfway
                    // across. On a page 400 wide and 600 high, a level of 0.5 means the point
                    // (200, 300), which is then mapped to the scene.
                    tapAt(page->mapToScene({page->width() / 2, page->height() * level}).toPoint());
                    next.setRemainingTime(1s);
                }
                return stage().alerts().isOpen();
            },
            "the gateway's answer");
    }

    // Leaves an order that is charged, still in the cart and ready to go: uploads are accepted
    // again at the end, so the next attempt to send it succeeds unless the test refuses them anew.
    void payOrderThatCannotBeSent()
    {
        openDelivery();
        choose("TARJETA");
        backOffice.refuseUploads();
        pressOnGateway(sample::kPayButtonLevel);
        // Two alerts come in a fixed order, the outcome of the sending first and that of the
        // payment second, and each must be answered before the next step.
        answer(kCompany, kPaidNotSent);
        answer("Pago", "Pago realizado", "Continuar");
        backOffice.refuseUploads(false);
    }

    /// The cart of an order that has been paid, as the customer finds it on the home screen.
    void openPaidCart()
    {
        // Jumps to the home screen directly, so it works from whichever screen the test has
        // reached.
        myapp().ui.gotoScreen(routes::menu, {});
        expectScreen(routes::menu);
        tap("Cesta");
        expectScreen(routes::finpedido);
        expectText(kPaidNotice);
    }

    /// The order went out once, paid, for what the gateway charged.
    void expectDeliveredAsCharged()
    {
        // Each call of sent also checks that exactly one order was uploaded, so a second delivery
        // fails here too.
        EXPECT_EQ(sent("facturat"), 1);
        EXPECT_EQ(sent("Importe_total"), 88.0);
        // The two checks complement each other: the first rules out a second charge of whatever
        // amount, the second fixes the amount, which the gateway gets in cents, 88.00 as 8800.
        EXPECT_THAT(charges(), SizeIs(1));
        EXPECT_THAT(charges().filter("&amount=8800&"), SizeIs(1));
        // The lines in memory belong to whoever is logged in, so they must be gone only if that is
        // still the customer who paid.
        EXPECT_TRUE(myapp().dbLineas.empty() || myapp().usuario != sample::kPlain.code);
    }

    // Starts from a screen that shows the menu button and ends with the gateway's answer still
    // open, for the caller to answer.
    void payInvoice(double level)
    {
        tap("Menú");
        tap("Mis pagos pendientes");
        screenshot("receipts");
        tap(kInvoice);
        tap("Pagar el recibo");
        expectScreen(routes::pagoWeb);
        // A sync during the payment puts another receipt first.
        sql("INSERT INTO CapCobros (num_factura, serie, fechavto) VALUES (1, 'Z', 20990101)");
        // Reloads the list with the new receipt in it, so the one being paid changes its position
        // while the page is open. The payment must stay tied to the receipt and not to its place
        // in the list.
        ReadCobros(myapp());
        pressOnGateway(level);
    }

    /// A column of the header that the back office gets by running the one uploaded order.
    SqlValue sent(const std::string& column)
    {
        const QStringList orders = backOffice.uploads("docs");
        EXPECT_THAT(orders, SizeIs(1));
        const QByteArray header = backOffice.readUpload("docs", orders.value(0)).split('\n')[0];
        // The two spaces before VALUES are part of the text looked for, and everything ahead of
        // them is the table name with its column list.
        const qsizetype values = header.indexOf("  VALUES");
        Database scratch;
        scratch.open(":memory:");
        // Dropping the 11 characters of "INSERT INTO" leaves the name and the columns, which make
        // a valid CREATE TABLE. The columns get no type, so SQLite keeps each value as the
        // statement wrote it, number or text.
        scratch.executeOnce(("CREATE TABLE" + header.first(values).mid(11)).toStdString());
        scratch.executeOnce(header.toStdString());
        return scratch.value("SELECT " + column + " FROM CAPVENTA");
    }

    // Counts requests to the gateway, not successful payments: an order refused once and then paid
    // yields two.
    QStringList charges() { return backOffice.httpRequests().filter("pagoTPV.php"); }
};

TEST_F(PaymentTest, AnOrderIsRefusedRetriedAndPaidByCard)
{
    // Noted while this order is the current one, since the check at the end comes after it has
    // left the cart. Both attempts must carry this same reference.
    const QString reference = myapp().num_Pedido + "_1001";
    openDelivery();
    choose("TARJETA");
    pressOnGateway(sample::kRefuseButtonLevel);
    // The refusal alone does not end the payment, as the customer may still choose Reintentar in
    // the alert that is open now.
    EXPECT_TRUE(myapp().payingOrder);
    answer("Pago", "No se ha realizado el pago", "Reintentar");
    pressOnGateway(sample::kPayButtonLevel);
    answer(kCompany, kSent);
    answer("Pago", "Pago realizado", "Continuar");
    expectScreen(routes::menu);

    EXPECT_EQ(sent("facturat"), 1);
    EXPECT_EQ(sent("Importe_total"), 88.0);
    EXPECT_THAT(charges().filter("IDP=" + reference + "&amount=8800&"), SizeIs(2));
    // Goes through the files under the device's home, subdirectories included: none of them may
    // hold the request that was made to the gateway.
    for (QDirIterator files(device.home.path(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        EXPECT_FALSE(readFile(path)->contains("pagoTPV.php")) << qPrintable(path);
    }
}

/// Either edition, each with the payment-method screen before it sends.
class NextOrderTest : public PaymentTest, public testing::WithParamInterface<const char*> {
protected:
    NextOrderTest() : PaymentTest(QString::fromLatin1(GetParam())) {}

    void SetUp() override
    {
        PaymentTest::SetUp();
        // Set after the base class has started the app, on the settings then in use, so that both
        // editions pass through the payment-method screen.
        myapp().settings.FormPreGuardar = routes::pagoPedido.name();
    }

    /// From the catalogue's cart button, through the delivery where the edition asks for it.
    void checkOut()
    {
        tap("Cesta");
        expectScreen(routes::finpedido);
        // One edition has a delivery overlay between the cart and the order button, the other has
        // the button in the cart itself. The button on show tells which path to take.
        if (sees("CONTINUAR")) {
            tap("CONTINUAR");
            expectOverlay(routes::entrega);
        }
        tap("REALIZAR PEDIDO");
        expectScreen(routes::pagoPedido);
    }
};

TEST_P(NextOrderTest, TheOrderAfterOnePaidByCardStartsWithNoMethodChosen)
{
    // Taken from the settings because the alerts are titled with the company's name, which differs
    // between the editions.
    const QString company = myapp().settings.nomEmpresa;
    checkOut();
    tap("TARJETA");
    tap("CONTINUAR");
    pressOnGateway(sample::kPayButtonLevel);
    answer(company, kSent);
    answer("Pago", "Pago realizado", "Continuar");
    expectScreen(routes::menu);

    // Through the catalogue, which keeps the screens behind it.
    searchCatalogue("aceite");
    tapNear("Añadir al carrito", sample::kOil.description);
    expectOverlay(routes::popVenta);
    tap("8");
    tap("Añadir al carrito");
    expectScreen(routes::catalogo);
    checkOut();
    // The amount must be that of the new order's header, although the screen has already been used
    // for the first order.
    expectText("Importe del pedido " + myapp().dbCabecera.Importe_total + " euros");
    screenshot("payment-method-next-order");
    // Continuing without a choice must bring up the question. Had the card of the first order
    // remained selected, the gateway would open here instead, and the upload count below would not
    // be the only thing at stake.
    tap("CONTINUAR");
    answer(company, "Seleccione una forma de pago.");
    EXPECT_THAT(backOffice.uploads("docs"), SizeIs(1));
    tap("CONTRAREEMBOLSO");
    tap("CONTINUAR");
    answer(company, kSent);
    // Still one charge, that of the first order, as the second is paid on delivery.
    EXPECT_THAT(charges(), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Editions, NextOrderTest, testing::Values("valdoria", "marisol"));

TEST_F(PaymentTest, APaidOrderWhoseUploadFailedIsSentAfterARestartWithoutASecondCharge)
{
    payOrderThatCannotBeSent();
    // Nothing is tapped after this: the start itself has to find the paid order and send it.
    logIn();
    expectDeliveredAsCharged();
    EXPECT_THAT(myapp().dbHistorico, SizeIs(testing::Ge(1)));
}

TEST_F(PaymentTest, APaidOrderRefusesEveryChangeAndGoesOutAsItWasPaid)
{
    payOrderThatCannotBeSent();
    openPaidCart();
    screenshot("paid-cart");
    EXPECT_TRUE(sees("ENVIAR PEDIDO"));
    // The address is among the controls because changing where a paid order goes counts as a
    // change, just like a quantity.
    for (const QString& control : {u"Más"_s, u"Menos"_s, u"Vaciar cesta"_s, u"Calle Mayor, 12"_s}) {
        SCOPED_TRACE(control.toStdString());
        tap(control);
        answer("Mi pedido", kPaidFinal);
    }
    // The voucher is tried apart from the loop, as its refusal comes only once a code has been
    // typed and applied.
    tap("Vale de descuento");
    type("BIENVENIDA");
    tap("APLICAR");
    answer("Mi pedido", kPaidFinal);
    // The rule is held by the cart function too and not just by the screens: it reports Final and
    // adds nothing, so the total below stays at 88.00.
    EXPECT_EQ(InsertemLinia(myapp(), {.num_producto = sample::kOil.code}), CartResult::Final);
    expectText("88.00 €");
    // Out of stock since: the checkout neither asks nor purges.
    sql("UPDATE articles SET existencias = 0");
    // Clears the mark left by an earlier stock check, so that the sending cannot pass merely
    // because the check was already done.
    myapp().stockRevisado = false;

    tap("ENVIAR PEDIDO");
    answer(kCompany, kSent);
    expectScreen(routes::menu);
    expectDeliveredAsCharged();
}

TEST_F(PaymentTest, ARepeatOrACopyOfTheLastOrderLeavesAPaidOrderAsItIs)
{
    payOrderThatCannotBeSent();
    myapp().ui.gotoScreen(routes::menu, {});
    tap("Menú");
    tap("Copiar último documento");
    answer("Mi pedido", kPaidFinal);
    expectScreen(routes::menu);
    // One line of eight shows that the copy was neither added to the paid order nor put in its
    // place.
    EXPECT_THAT(myapp().dbLineas, SizeIs(1));
    EXPECT_EQ(myapp().dbLineas[0].Cantidad, 8);

    myapp().ui.gotoScreen(routes::menu, {});
    tap("Menú");
    tap("Mis documentos");
    ASSERT_FALSE(myapp().dbHistorico.empty());
    const documentHistoric& document = myapp().dbHistorico.front();
    // Builds the caption under which the history lists the document, in which an invoice goes
    // without its series. Series B and number 12 give "ALBARAN B12" for type A, but "FACTURA 12"
    // for type F.
    tap((document.tipo == "P"   ? "PEDIDO "
         : document.tipo == "A" ? "ALBARAN "
                                : "FACTURA ") +
        (document.tipo == "F" ? QString() : document.serie) + document.num_pedido);
    tap("Repetir documento");
    answer("Mi pedido", kPaidFinal);
    EXPECT_THAT(myapp().dbLineas, SizeIs(1));
    EXPECT_EQ(myapp().dbLineas[0].Cantidad, 8);
    // After both refusals the order must still be whole enough to be sent and to match its charge.
    openPaidCart();
    tap("ENVIAR PEDIDO");
    answer(kCompany, kSent);
    expectDeliveredAsCharged();
}

TEST_F(PaymentTest, ASaleThatAPaidOrderRefusesLeavesTheProductSheetOpen)
{
    payOrderThatCannotBeSent();
    myapp().ui.gotoScreen(routes::menu, {});
    searchCatalogue(u"aceite virgen"_s);
    tap(sample::kOil.description);
    expectScreen(routes::fichaproducto);
    tap("Añadir al carrito");
    expectOverlay(routes::popVenta);
    tap("2");
    tap("Añadir al carrito");
    answer("Mi pedido", kPaidFinal);
    // The refused sale closes the popup and goes back to the sheet it was opened from. The cart
    // keeps its eight, not ten.
    expectScreen(routes::fichaproducto);
    EXPECT_EQ(myapp().dbLineas.at(0).Cantidad, 8);
}

TEST_F(PaymentTest, APaidOrderLeftInTheCartIsDeliveredAtTheNextSessionStart)
{
    payOrderThatCannotBeSent();
    // A sync that lowers the stock re-prices nothing, and the checkout purges nothing.
    sql("UPDATE articles SET existencias = 0");
    // Called directly to stand for the check of the cart against the articles, now that the oil
    // has no stock.
    CheckProductesCarrito(myapp());
    openPaidCart();
    tap("Volver");
    tap("Menú");
    tap("CERRAR SESION");
    logIn();
    expectDeliveredAsCharged();
    EXPECT_TRUE(myapp().dbLineas.empty());
    myapp().ui.gotoScreen(routes::menu, {});
    tap("Cesta");
    expectText("Su cesta está vacía");
}

/// Whether the guest's app restarts or its planner runs, the order is delivered once.
TEST_F(PaymentTest, APaidOrderDeliveredWhileAGuestUsesTheDeviceDoesNotComeBack)
{
    // The second pass runs in the same app and back office as the first, so it builds on what that
    // one left.
    for (const bool restarted : {true, false}) {
        SCOPED_TRACE(restarted);
        // Uploads add up over the passes, 0 before the first and 1 before the second, so each pass
        // compares with its own start. expectDeliveredAsCharged would not do, as it wants a single
        // upload in the whole test.
        const qsizetype sent = backOffice.uploads("docs").size();
        payOrderThatCannotBeSent();
        myapp().ui.gotoScreen(routes::menu, {});
        tap("Menú");
        tap("CERRAR SESION");
        // The logout takes a while, and the delivery has to happen without the customer's session.
        waitUntil([&] { return !myapp().isLoggedIn(); }, "the logout");
        if (restarted) {
            startAsGuest();
        } else {
            DescargarSN(myapp());
            waitUntil([&] { return !myapp().downloads.queueRunning; }, "the planner");
        }
        EXPECT_THAT(backOffice.uploads("docs"), SizeIs(sent + 1));

        logIn();
        myapp().ui.gotoScreen(routes::menu, {});
        tap("Cesta");
        expectText("Su cesta está vacía");
        // The customer's return must not send the order a second time.
        EXPECT_THAT(backOffice.uploads("docs"), SizeIs(sent + 1));
        // The delivery has emptied the cart, and the next pass needs something to pay for.
        addOil(8);
    }
}

TEST_F(PaymentTest, AnotherCustomerNeverSeesAPaidOrderWhichIsStillDelivered)
{
    payOrderThatCannotBeSent();
    // The helper has just let uploads through again. Without this the start of the other customer
    // could deliver the order, and the empty cart would prove nothing.
    backOffice.refuseUploads();
    startAs(sample::kHashed.code, sha256Hex(sample::kHashed.password));
    EXPECT_TRUE(myapp().dbLineas.empty());
    EXPECT_THAT(backOffice.uploads("docs"), testing::IsEmpty());
    backOffice.refuseUploads(false);
    DescargarSN(myapp());
    waitUntil([&] { return !myapp().downloads.queueRunning; });
    expectDeliveredAsCharged();
    // The order goes out during another customer's session but must carry the code of the one who
    // paid.
    EXPECT_TRUE(sent("codic_client") == sample::kPlain.code);
}

/// An order on receipt, sent to a server that takes its data and never confirms them.
class UnconfirmedOrderTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        // The back office's files, behind a server that misbehaves.
        const QString root = folder.filePath(myapp().settings.FtpFolder);
        std::filesystem::copy(backOffice.ftpPath({}).toStdString(), root.toStdString(),
                              std::filesystem::copy_options::recursive);
        // Clears the copied upload folder, so that whatever uploaded finds there came from this
        // test.
        for (const QString& name : QDir(root + "docs").entryList(QDir::Files)) {
            QFile::remove(root + "docs/" + name);
        }
        // From here on the app sends to the scripted server, which is why these tests look at
        // uploaded and the server's commands instead of the back office's records.
        server.configure(myapp().settings);
        // Cuts the connection at the last step of an upload. The data are there and the file has
        // its final name, but the app gets no reply and cannot know it.
        server.setQuirks({{FtpStep::RenameTo, FtpQuirk::Kind::Cut}});
        openDelivery();
        choose("RECIBO");
        answer(kCompany, kUnconfirmed);
        // Kept to compare with what the second sending delivers.
        first = uploaded();
        myapp().ui.gotoScreen(routes::menu, {});
        expectScreen(routes::menu);
        tap("Cesta");
        expectText("Pedido enviado, pendiente de confirmación");
        screenshot("unconfirmed-cart");
    }

    QByteArray uploaded()
    {
        const QString docs = folder.filePath(myapp().settings.FtpFolder + "docs");
        // The filter leaves out hidden files, so a partial upload, whose name starts with a dot,
        // does not count as delivered.
        const QStringList names = QDir(docs).entryList(QDir::Files);
        EXPECT_THAT(names, SizeIs(1));
        return names.isEmpty() ? QByteArray() : readFile(docs + '/' + names[0]).value_or("");
    }

    const QString kUnconfirmed = u"No se ha recibido la confirmación del envío del pedido. Vuelva "
                                 "a enviarlo más tarde: se enviará tal como está."_s;
    // Must stay declared ahead of the server, which takes its path while being constructed;
    // members are initialised in the order of their declaration.
    QTemporaryDir folder;
    ScriptedFtpServer server{folder.path()};
    QByteArray first;
};

TEST_F(UnconfirmedOrderTest, IsHeldAsSentAndTheNextSendRepeatsIt)
{
    // Stops here on an empty upload, as two empty ones would pass the comparison below.
    ASSERT_FALSE(first.isEmpty());
    tap("Más");
    answer("Mi pedido", "Este pedido espera la confirmación de su envío y no se puede modificar.");
    // The server had not renamed it after all.
    const QDir docs(folder.filePath(myapp().settings.FtpFolder + "docs"));
    const QString name = docs.entryList(QDir::Files).value(0);
    // Puts back the partial name, a dot in front and ".part" behind, as if the rename had not
    // taken place.
    ASSERT_TRUE(QFile::rename(docs.filePath(name), docs.filePath("." + name + ".part")));
    server.setQuirks({});
    tap("ENVIAR PEDIDO");
    answer(kCompany, kSent);
    expectScreen(routes::menu);
    EXPECT_EQ(uploaded(), first);
    EXPECT_TRUE(myapp().dbLineas.empty());
    // The partial name has a dot after the slash and does not match, so this counts the renames to
    // the final name, one for each of the two sendings.
    EXPECT_EQ(server.commands().filter("docs/brelvanta_").size(), 2);
}

/// The reply to the rename was lost after the file had taken its name, and the back office has
/// collected it since: the next send finds the partial name gone, and sends nothing.
TEST_F(UnconfirmedOrderTest, ACopyThatTheBackOfficeHasCollectedIsNotSentAgain)
{
    const QDir docs(folder.filePath(myapp().settings.FtpFolder + "docs"));
    // Removing the file plays the back office collecting it.
    ASSERT_TRUE(QFile::remove(docs.filePath(docs.entryList(QDir::Files).value(0))));
    server.setQuirks({});
    tap("ENVIAR PEDIDO");
    answer(kCompany, kSent);
    expectScreen(routes::menu);
    EXPECT_TRUE(myapp().dbLineas.empty());
    // Hidden files are included here, so a partial copy left by the second attempt would show up.
    EXPECT_THAT(docs.entryList(QDir::Files | QDir::Hidden), testing::IsEmpty());
    // The single STOR is the one from SetUp.
    EXPECT_EQ(server.commands().filter(QRegularExpression("^stor .*docs/")).size(), 1);
}

TEST_F(UnconfirmedOrderTest, OnlyTheTrashDiscardsItAfterAQuestion)
{
    tap("Vaciar cesta");
    answer("Mi pedido", "Este pedido puede haber llegado ya a la central. ¿Quiere descartarlo?",
           "NO");
    EXPECT_THAT(myapp().dbLineas, SizeIs(1));
    tap("Vaciar cesta");
    answer("Mi pedido", "Este pedido puede haber llegado ya a la central. ¿Quiere descartarlo?",
           "SI");
    // Discarding also lifts the lock: the cart takes a new line right after.
    EXPECT_TRUE(myapp().dbLineas.empty());
    addOil(2);
    EXPECT_EQ(myapp().dbLineas.size(), 1U);
}

TEST_F(PaymentTest, AnOrderOnDeliveryCarriesItsEditedAddressAndDate)
{
    myapp().dbCliente.codi_formapago = "CON";
    // Makes the receipts overdue, as the journey takes place in March 2026. This sets the scene
    // for the warning below and for the missing RECIBO.
    sql("UPDATE CapCobros SET fechavto = 20260101");
    openDelivery();
    screenshot("delivery");
    editDelivery();
    tap("REALIZAR PEDIDO");
    answer(kCompany, "Ha alcanzado el número máximo de recibos pendientes permitidos, deberá pagar "
                     "el pedido ahora o en el momento de la recepción.");
    tap("CONTINUAR");
    answer(kCompany, "Seleccione una forma de pago.");
    screenshot("payment-restricted");
    EXPECT_FALSE(sees("RECIBO"));
    tap("CONTRAREEMBOLSO");
    tap("CONTINUAR");
    answer(kCompany, kSent);

    EXPECT_EQ(sent("dom_entrega"), "Plaça d'Espanya, 3");
    EXPECT_EQ(sent("observacions"), "Llamar antes");
    EXPECT_EQ(sent("fecha_envio"), "20260307");
    EXPECT_EQ(sent("clave_visita"), "PAGO AL CONTADO");
    // Payment on delivery leaves the order unpaid, unlike the card journeys, which send 1 here.
    EXPECT_EQ(sent("facturat"), 0);
}

TEST_F(PaymentTest, APaidOrderShowsAfterARestartTheDataWithWhichItWasPaid)
{
    openDelivery();
    editDelivery();
    choose("TARJETA");
    // Refused just before the payment and not lifted until after the restart, so the start cannot
    // deliver the order and the cart has to be rebuilt from what was stored.
    backOffice.refuseUploads();
    pressOnGateway(sample::kPayButtonLevel);
    answer(kCompany, kPaidNotSent);
    answer("Pago", "Pago realizado", "Continuar");

    logIn();
    openPaidCart();
    screenshot("paid-cart-after-restart");
    expectText("Plaça d'Espanya, 3");
    expectText("88.00 €");
    const cabeceraPedido& header = myapp().dbCabecera;
    EXPECT_EQ(header.observacions, "Llamar antes");
    EXPECT_EQ(header.fecha_envio, "20260307");
    // A copy, since header refers to the app's own record, which no longer describes this order
    // once it has been sent.
    const QString town = header.pob_entrega;
    tap("Plaça d'Espanya, 3");
    answer("Mi pedido", kPaidFinal);

    backOffice.refuseUploads(false);
    tap("ENVIAR PEDIDO");
    answer(kCompany, kSent);
    EXPECT_EQ(sent("dom_entrega"), "Plaça d'Espanya, 3");
    EXPECT_EQ(sent("pob_entrega"), town);
    expectDeliveredAsCharged();
}

TEST_F(PaymentTest, TheBackKeyNeverLeadsFromTheCartPastItsChecksToThePaymentMethod)
{
    openDelivery();
    tap("REALIZAR PEDIDO");
    expectScreen(routes::pagoPedido);
    tap("Volver");
    expectScreen(routes::finpedido);
    // The payment-method screen was visited before the cart, but going back must lead home and not
    // there, or an order could continue without the cart's checks.
    back("Volver");
    expectScreen(routes::menu);
}

TEST_F(PaymentTest, AReceiptIsPaidByCardAndItsScriptUploaded)
{
    payInvoice(sample::kPayButtonLevel);
    answer("Pago", "Pago realizado", "Continuar");
    expectScreen(routes::cobros);
    EXPECT_FALSE(sees(kInvoice));

    // The reference joins series, invoice number, six digits and customer, and 11000 is the 110 of
    // the script below in cents.
    EXPECT_THAT(charges().filter(QRegularExpression(R"(IDP=A_2601_\d{6}_1001&amount=11000&)")),
                SizeIs(1));
    const QString name = backOffice.uploads("docs").value(0);
    EXPECT_THAT(name.toStdString(), testing::MatchesRegex("brelvanta_1001_20260305[0-9]{6}\\.dll"));
    // Two statements in this order, each ended by CR LF: the first settles the receipt with
    // nothing pending, the second records the movement of 110.
    EXPECT_EQ(backOffice.readUpload("docs", name).toStdString(),
              "UPDATE CAPCOBROS SET LIQUIDADA=1,IMPORTE_PENDIENTE=0 WHERE NUM_FACTURA=2601 AND "
              "SERIE='A' AND EFECTO=1 AND FECHA_COBRO='20260305'\r\n"
              "INSERT INTO MOVCOBROS (SERIE,NUM_FACTURA,EFECTO,SERIE_COBRO,NUM_COBRO,"
              "EFECTO_MOVIMIENTO,IMPORTE,FECHA,CODIC_CLIENT,TIPODOCUMENTO,FORMA_PAGO,FECHA_COBRO) "
              "VALUES ('A',2601,1,'R',2601,1,110,'20260305','1001','F','REC','20260305')\r\n");
}

TEST_F(PaymentTest, AnUndeliveredReceiptPaymentIsSentLaterAndNeverOfferedAgain)
{
    backOffice.refuseUploads();
    payInvoice(sample::kPayButtonLevel);
    answer(kCompany, kReceiptKept);

    // The next start imports the receipt again, as the back office still lists it.
    savefiledownload(myapp(), StampLine::Sync, "0");
    logIn();
    DescargarSN(myapp());
    waitUntil([&] { return !myapp().downloads.queueRunning; });
    myapp().ui.gotoScreen(routes::cobros, {});
    expectScreen(routes::cobros);
    // The receipt is back in the imported data but must stay hidden, because its payment is still
    // waiting on the device.
    EXPECT_FALSE(sees(kInvoice));

    backOffice.refuseUploads(false);
    logIn();
    // The second start shows that a delivered payment is not sent once more.
    logIn();
    const QStringList attempts = backOffice.ftpRequests().filter("STOR docs/");
    // Four requests fit the payment, the restart, the planner and the first start with uploads
    // open. All name the same file, so a repeat cannot leave a second script beside the first.
    EXPECT_THAT(attempts, testing::AllOf(SizeIs(4), testing::Each(attempts.value(0))));
    EXPECT_THAT(backOffice.uploads("docs"), SizeIs(1));
}

TEST_F(PaymentTest, APaidReceiptIsNeverOfferedAgainWhenNothingMoreCanBeWritten)
{
    // The record of the payment is written before the page opens; after that, not even the
    // removal of the receipt can be.
    sql("CREATE TEMP TRIGGER full BEFORE DELETE ON CapCobros "
        "BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END");
    backOffice.refuseUploads();
    payInvoice(sample::kPayButtonLevel);
    answer(kCompany, kReceiptKept);
    answer("Pago", "Pago realizado", "Continuar");
    expectScreen(routes::cobros);
    EXPECT_FALSE(sees(kInvoice));
    // Reads the table again, where the receipt still stands because its deletion failed. Only the
    // record of the payment can keep it off the list.
    ReadCobros(myapp());
    EXPECT_FALSE(sees(kInvoice));

    // Lifted before the restart, so that the start can finish what the payment could not.
    sql("DROP TRIGGER full");
    backOffice.refuseUploads(false);
    logIn();
    EXPECT_THAT(backOffice.uploads("docs"), SizeIs(1));
    EXPECT_THAT(charges(), SizeIs(1));
}

/// The device cannot record the payment of an order or of a receipt: no card page opens.
TEST_F(PaymentTest, NoCardPageOpensWithoutRoomToRecordThePayment)
{
    const QString outbox = myapp().platform.folders.documents + "/undelivered";
    QDir(outbox).removeRecursively();
    // A plain file under the folder's name keeps the folder from being created, so no record can
    // be written inside it.
    ASSERT_TRUE(writeFile(outbox, "in the way"));
    const auto expectNoRoom = [&](auto screen) {
        answer("Pago TPV", kNoRoom, "OK");
        expectScreen(screen);
        // Holds for the whole test so far, so the second use also confirms that the order's
        // attempt asked nothing of the gateway.
        EXPECT_TRUE(charges().isEmpty());
    };

    openDelivery();
    choose("TARJETA");
    expectNoRoom(routes::pagoPedido);
    // The failed attempt must leave the order neither being paid nor paid, or the other method
    // chosen next would be refused or reported as a card payment.
    EXPECT_FALSE(myapp().payingOrder);
    EXPECT_FALSE(myapp().dbCabecera.facturat);
    tap("RECIBO");
    tap("CONTINUAR");
    answer(kCompany, kSent);
    EXPECT_EQ(sent("facturat"), 0);

    tap("Menú");
    tap("Mis pagos pendientes");
    // Tapped step by step, as payInvoice expects the card page, which must not open here.
    tap(kInvoice);
    tap("Pagar el recibo");
    screenshot("no-room-to-record-payment");
    expectNoRoom(routes::cobros);
    EXPECT_TRUE(sees(kInvoice));
}

TEST_F(PaymentTest, ARefusedReceiptPaymentLeavesAPaidOrderPaid)
{
    payOrderThatCannotBeSent();
    myapp().ui.gotoScreen(routes::menu, {});
    payInvoice(sample::kRefuseButtonLevel);
    answer("Pago", "No se ha realizado el pago", "Continuar");
    expectScreen(routes::cobros);
    EXPECT_TRUE(sees(kInvoice));
    // The refusal concerns the receipt, so it must not clear the paid mark of the order waiting in
    // the cart.
    EXPECT_TRUE(myapp().dbCabecera.facturat);
    // Nor is anything left of the refused payment's record.
    EXPECT_THAT(QDir(myapp().platform.folders.documents + "/undelivered").entryList({"*.paying"}),
                testing::IsEmpty());
}

TEST_F(PaymentTest, NothingIsChargedForAnAmountOfZeroOrLess)
{
    // The middle value is above zero but comes to 0.4 cents, which rounds to nothing to charge.
    for (const double pending : {0.0, 0.004, -45.3}) {
        payReceipt(myapp(), {.Importe_pendiente = pending});
        answer("Pago TPV", "Datos incompletos para procesar el pago", "OK");
    }
    expectScreen(routes::menu);
}

} // namespace
} // namespace vendora

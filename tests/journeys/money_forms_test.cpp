/*
 * Plays whole shopping trips by touch and compares each figure shown with its expected form, with
 * the local tables and with the SQL script that reaches the back office. The first test tries the
 * form checker alone; the others share a base fixture whose helpers lead from catalogue to
 * overlay, cart, payment, upload and history. The derived fixtures put articles and prices of
 * their own into the local database before the shopping begins. Cart and sent documents are read
 * by the same helper, so their rows can be compared as text. The upload reader expects exactly one
 * order, so a test must send no second one before using it.
 */
#include "core/database/loaders.h"
#include "core/helpers/euros.h"
#include "platform/crypto/digest.h"
#include "platform/numbers.h"
#include "pricing/stored_prices.h"
#include "support/rig/app_test.h"
#include "support/rig/money_texts.h"
#include "support/rig/payments.h"

#include <QAbstractItemModel>
#include <QRegularExpression>

#include <cmath>

namespace vendora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

const QString kBag = u"Añadir al carrito"_s;

// The first list holds accepted forms, among them figures inside sentences; the second holds near
// misses, such as a comma for the point, a missing or doubled space, or a needless zero. "Agua 1,5
// L" passes although it has a comma, as it is neither money nor a percentage.
TEST(MoneyFormsTest, TheCheckTellsEveryOtherWayOfWritingAFigure)
{
    EXPECT_THAT(figuresInNoForm(
                    {u"3.80 €"_s, u"3.8 € / Unidad"_s, u"(Dto 5%)"_s, u"( 5 % )"_s, u"(13%)"_s,
                     u"12 Unidad/CAJ, Unidad a: 0.85€"_s, u"Importe mínimo no alcanzado (50.00€)"_s,
                     u"Importe del pedido 107.59 euros"_s, u"-1.50 €"_s, u"del 12.5% a su pedido"_s,
                     u"10% de descuento en compras superiores a 100 euros"_s, u"Agua 1,5 L"_s}),
                IsEmpty());
    // The checker hands back the texts it rejects, unchanged and in the order given, so the
    // expected list repeats the input.
    EXPECT_EQ(
        figuresInNoForm({u"110,00 €"_s, u"3.80€"_s, u"3.80  €"_s, u"3.500 €"_s, u"3.0 €"_s,
                         u"( 5 %)"_s, u"(5 %)"_s, u"(5.0%)"_s, u"107.59euros"_s, u"( 5.5 % )"_s}),
        QStringList({u"110,00 €"_s, u"3.80€"_s, u"3.80  €"_s, u"3.500 €"_s, u"3.0 €"_s, u"( 5 %)"_s,
                     u"(5 %)"_s, u"(5.0%)"_s, u"107.59euros"_s, u"( 5.5 % )"_s}));
}

/// The figures of the order that the cart screen shows, as its rows and its summary hand them to
/// the view.
struct OrderFigures {
    // Sorted as text, so that the cart and a document from the history compare equal even if they
    // list their lines in a different order.
    QStringList rows;    ///< "quantity x unit price = amount", sorted
    // Bare numbers without the euro sign. The tests pick them by position: 0 is the subtotal, 1
    // the discounts, 2 the base.
    QStringList summary; ///< subtotal, discounts, base, taxes, total
};

/// The hotel, with discounts of its own, its tariff and a prompt-payment discount, in either
/// edition, each of which shows the payment-method screen here.
class MoneyOnEveryScreenTest : public AppTest, public testing::WithParamInterface<const char*> {
protected:
    MoneyOnEveryScreenTest() : AppTest(QString::fromLatin1(GetParam())) {}

    void SetUp() override
    {
        // This customer logs in with the SHA-256 digest of the password, where UnusualCodesTest
        // passes a plain password.
        startAs(sample::kHashed.code, sha256Hex(sample::kHashed.password));
        // Both halves are needed: a queue that is not running may also be one that has not
        // started, and articles alone do not tell that the downloads are over.
        waitUntil([&] { return !myapp().dbArticles.empty() && !myapp().downloads.queueRunning; });
        // sendFromCart relies on this: it expects the payment-method screen right after checkOut.
        myapp().settings.FormPreGuardar = routes::pagoPedido.name();
    }

    QString edition() const { return QString::fromLatin1(GetParam()); }

    /// Checks the screen in front, which must show some figure.
    void expectFiguresInForm(const char* where)
    {
        SCOPED_TRACE(where);
        // The count must be above zero, or a screen that shows no figure at all would pass
        // unnoticed.
        EXPECT_THAT(expectMoneyInItsForms(), Gt(0));
    }

    // Filters the catalogue by one article's code, so that the figures read afterwards belong to
    // that article and not to its neighbours.
    void openCatalogueAt(const sample::Article& article)
    {
        myapp().ui.gotoScreen(routes::catalogo, {},
                              CatalogueParameters{CatalogueFilter::filtroarticulo, article.code});
        expectScreen(routes::catalogo);
        expectText(article.description);
    }

    // The quantity is the label to tap on the overlay, so it must be one that the overlay offers.
    // The bag label is tapped twice: beside the article it opens the overlay, and on the overlay
    // it adds the line and leads back to the catalogue.
    void buy(const sample::Article& article, const QString& quantity)
    {
        openCatalogueAt(article);
        expectFiguresInForm("catalogue");
        tapNear(kBag, article.description);
        expectOverlay(routes::popVenta);
        tap(quantity);
        expectFiguresInForm("add-to-cart overlay");
        tap(kBag);
        expectScreen(routes::catalogo);
    }

    /// What the screen in front and its overlay show and hand their views.
    QStringList shown()
    {
        settle();
        QStringList all = texts();
        // With no overlay open its name is empty and nothing is looked up, so only the screen adds
        // its texts.
        for (const QString& name :
             {stage().screens().currentScreen(), stage().screens().currentOverlay()}) {
            if (const Screen* screen = name.isEmpty() ? nullptr : stage().screens().find(name)) {
                all.append(handedTexts(*screen));
            }
        }
        return all;
    }

    // Looks up the cart's screen by name whichever way it was reached, because documents opened
    // from the history are shown there too. If the screen is missing, the failure is recorded and
    // empty figures come back.
    OrderFigures orderFigures()
    {
        settle();
        const Screen* screen = stage().screens().find(routes::finpedido.name());
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) {
            return {};
        }
        OrderFigures figures;
        const auto* model = screen->property("rows").value<QAbstractItemModel*>();
        // Roles are found by name, not by number. QHash::key gives 0, the display role, for a name
        // that the model does not have, so a renamed role yields another text here instead of an
        // error.
        const auto role = [&](int row, const QByteArray& name) {
            return model->data(model->index(row, 0), model->roleNames().key(name)).toString();
        };
        for (int row = 0; row < model->rowCount(); ++row) {
            figures.rows.append(u"%1 x %2 = %3"_s.arg(role(row, "quantity"), role(row, "unitPrice"),
                                                      role(row, "amount")));
        }
        // Text order, not numeric: a row starting with "1 x" comes before one starting with "5 x",
        // whatever their amounts.
        figures.rows.sort();
        // The order of these names fixes the positions that the tests use in the summary.
        for (const char* name : {"subtotal", "discounts", "base", "taxes", "total"}) {
            figures.summary.append(screen->property(name).toString().remove(u" €"_s));
        }
        return figures;
    }

    /// Each row's quantity times its unit price is its amount, but for the rounding of the unit
    /// price to the cent.
    static void expectRowsAddUp(const OrderFigures& figures)
    {
        // Takes what stands before the first space, so "5.81 € / Ud" gives 581. Rounding is needed
        // because a decimal times 100 can fall just beside the whole number in binary.
        const auto cents = [](const QString& figure) {
            return std::llround(figure.section(u' ', 0, 0).toDouble() * 100);
        };
        for (const QString& row : figures.rows) {
            const QStringList parts = row.split(u" x "_s);
            const QStringList priced = parts.value(1).split(u" = "_s);
            const double quantity = parts.value(0).toDouble();
            // A unit price rounded to the cent is off by up to half a cent, once for each unit,
            // and the amount by another half. For "5 x 5.81 € / Ud = 29.03 €" that is 2905 against
            // 2903, a gap of 2 where 3 is allowed. The quantity is taken without its sign, so that
            // a negative one does not shrink the limit.
            EXPECT_LE(std::abs(quantity * static_cast<double>(cents(priced.value(0))) -
                               static_cast<double>(cents(priced.value(1)))),
                      0.5 * std::abs(quantity) + 0.5)
                << row.toStdString();
        }
    }

    /// A column of the header of the one order that the back office has got, as it runs it.
    double uploaded(const std::string& column)
    {
        // Runs the script's own INSERT in a scratch database and reads the column back by name, so
        // the tests need not know the order of the columns. Only the first line of the upload, the
        // header's statement, is run.
        const QStringList orders = backOffice.uploads(u"docs"_s);
        EXPECT_THAT(orders, testing::SizeIs(1));
        const QByteArray header =
            backOffice.readUpload(u"docs"_s, orders.value(0)).split('\n').value(0);
        // The text before this mark is the table's name and column list. Dropping its first 11
        // characters, "INSERT INTO", and putting "CREATE TABLE" in front gives a table with just
        // the columns that the statement fills. The mark must match the script exactly, with both
        // spaces.
        const qsizetype values = header.indexOf("  VALUES");
        Database scratch;
        scratch.open(u":memory:"_s);
        scratch.executeOnce(("CREATE TABLE" + header.first(values).mid(11)).toStdString());
        scratch.executeOnce(header.toStdString());
        return scratch.value("SELECT " + column + " FROM CAPVENTA").toNumber();
    }

    /// From the cart, with the delivery where the edition asks for it.
    void checkOut()
    {
        // The label of the cart's button tells the editions apart: "CONTINUAR" leads to the
        // delivery overlay first, and otherwise the order is placed straight from the cart.
        if (sees(u"CONTINUAR"_s)) {
            tap(u"CONTINUAR"_s);
            expectOverlay(routes::entrega);
        }
        tap(u"REALIZAR PEDIDO"_s);
    }

    /// Through the payment-method screen, which starts with no method chosen, cash on delivery.
    void sendFromCart()
    {
        checkOut();
        expectScreen(routes::pagoPedido);
        expectFiguresInForm("payment method");
        expectText(u"Importe del pedido %1 euros"_s.arg(myapp().dbCabecera.Importe_total));
        screenshot(u"money-payment-"_s + edition());
        // The first attempt is meant to be refused, since no method is chosen yet. The message has
        // to be answered before the method can be tapped, and only the second "CONTINUAR" sends
        // the order.
        tap(u"CONTINUAR"_s);
        answer(myapp().settings.nomEmpresa, u"Seleccione una forma de pago."_s);
        tap(u"CONTRAREEMBOLSO"_s);
        tap(u"CONTINUAR"_s);
        answer(myapp().settings.nomEmpresa, kSent);
    }

    /// From the history, by touch.
    void openDocument(const documentHistoric& document)
    {
        // Any type other than P and A is titled as an invoice, but the series is left out for F
        // alone. The title must match the history's row to the letter, as it is what gets scrolled
        // to and tapped.
        const QString kind = document.tipo == u"P"   ? u"PEDIDO "_s
                             : document.tipo == u"A" ? u"ALBARAN "_s
                                                     : u"FACTURA "_s;
        const QString title =
            kind + (document.tipo == u"F" ? QString() : document.serie) + document.num_pedido;
        scrollUntil(title);
        tap(title);
        tap(u"Ver documento"_s);
        // The opened document is headed by its number without the series, unlike its row in the
        // history.
        expectText(u"Documento "_s + document.num_pedido);
    }

    // Goes to the menu screen by code first, so it works from whatever screen a test has reached;
    // only the entry itself is opened by touch.
    void openFromMenu(const QString& entry)
    {
        myapp().ui.gotoScreen(routes::menu, {});
        expectScreen(routes::menu);
        tap(u"Menú"_s);
        tap(entry);
        settle();
    }
};

// The steps depend on each other. The minimum order can only be refused while the wine is alone in
// the cart, the replenishment row needs the three coffees already there, and the history needs the
// order sent.
TEST_P(MoneyOnEveryScreenTest, EachFigureStandsInTheFormOfItsPlaceAndEachSummaryIsWhatWasSent)
{
    using enum CatalogueLayout;
    // The hotel's tariff, 5 % off the coffee and the wine, and none on the oil.
    buy(sample::kWine, u"2"_s);
    // The message expected below quotes this minimum. Two bottles of wine come to 8.55, well under
    // it.
    ASSERT_EQ(myapp().settings.bloquearVentaImporteMinimo, 50);
    tap(u"Cesta"_s);
    expectScreen(routes::finpedido);
    tap(sees(u"CONTINUAR"_s) ? u"CONTINUAR"_s : u"REALIZAR PEDIDO"_s);
    waitUntil([&] { return stage().alerts().isOpen(); }, u"the minimum order"_s);
    // The figures are checked while the alert is still open, because answering closes it.
    expectFiguresInForm("minimum order");
    answer(u"Mi pedido"_s, u"Importe mínimo no alcanzado (50.00€)"_s);
    buy(sample::kCoffee, u"3"_s);
    buy(sample::kOil, u"1"_s);

    // The coffee and the milk's unit note in each layout, as the customer would add them now.
    const std::tuple<CatalogueLayout, sample::Article, QStringList> rows[] = {
        {List, sample::kCoffee, {u"(5%)"_s, u"18 €"_s, u"17.10 €"_s}},
        {List, sample::kMilk, {u"LAC001 12 Unidad/CAJ, Unidad a: 0.90€"_s, u"10.80 €"_s}},
        {ImageGrid, sample::kCoffee, {u"(5%)"_s, u"17.1 € / Unidad"_s}},
        {ImageGrid, sample::kMilk, {u"12 Unidad/CAJ, Unidad a: 0.90€"_s, u"10.8 € / Caja"_s}},
        {Replenishment,
         sample::kCoffee,
         {u"( 5 % )"_s, u"18 €"_s, u"17.10 € / Unidad"_s, u"51.30 €"_s}},
    };
    // Kept so that the later steps run in the edition's own layout again.
    const CatalogueLayout layout = myapp().settings.TipoCatalogo;
    // The coffee costs 18, and 5 % off makes 17.10; the replenishment row also tells 51.30, for
    // the three in the cart. The milk's box is 12 units at 0.90, so 10.80. The list writes two
    // decimals, where the grid drops the last zero: 17.1 and 10.8.
    for (const auto& [shownAs, article, figures] : rows) {
        SCOPED_TRACE(testing::PrintToString(figures));
        // Set before the catalogue is opened, so that the rows then shown come from this layout.
        myapp().settings.TipoCatalogo = shownAs;
        openCatalogueAt(article);
        expectFiguresInForm("catalogue row");
        EXPECT_THAT(shown(), IsSupersetOf(figures));
        screenshot(u"money-catalogue-%1-%2-%3"_s.arg(static_cast<int>(shownAs))
                       .arg(article.code, edition()));
    }
    myapp().settings.TipoCatalogo = layout;

    // The cheese's price ladder.
    myapp().dbConn.execute("INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, "
                           "preu, cant_minima) VALUES (?, ?, 'KG', 9.5, 10)",
                           {myapp().dbCliente.codic_tarifa, sample::kCheese.code});
    openCatalogueAt(sample::kCheese);
    tap(sample::kCheese.description);
    expectScreen(routes::fichaproducto);
    tap(u"Precios por cantidad"_s);
    waitUntil([&] { return stage().screens().currentOverlay() == u"popup"_s; }, u"the ladder"_s);
    expectFiguresInForm("price ladder");
    expectText(u"9.5 €  a partir de 10 KG    "_s);
    // A tap in the free corner dismisses the ladder. Waiting until it has gone keeps the overlay
    // from taking the tap on "Volver".
    tapAt({5, 5});
    waitUntil([&] { return stage().screens().currentOverlay().isEmpty(); }, u"no ladder"_s);
    tap(u"Volver"_s);

    openCatalogueAt(sample::kCoffee);
    tap(sample::kCoffee.description);
    expectScreen(routes::fichaproducto);
    expectFiguresInForm("product sheet");
    EXPECT_THAT(shown(), IsSupersetOf({u"(Dto 5%)"_s, u"18 €"_s, u"17.10 € Unidad"_s}));
    screenshot(u"money-sheet-"_s + edition());
    tap(u"Volver"_s);
    expectScreen(routes::catalogo);

    tap(u"Cesta"_s);
    expectScreen(routes::finpedido);
    expectFiguresInForm("cart");
    // Two bottles of wine at 4.275 make 8.55.
    EXPECT_THAT(shown(), IsSupersetOf({u"( 5 % )"_s, u"17.10 € / Unidad"_s, u"51.30 €"_s,
                                       u"4.28 € / Unidad"_s, u"8.55 €"_s,
                                       u"10% de descuento en compras superiores a 100 euros"_s}));
    screenshot(u"money-cart-"_s + edition());
    // Read before sending, as the upload and the copy in the history are both compared with it
    // later.
    const OrderFigures cart = orderFigures();
    ASSERT_EQ(cart.rows.size(), 3);
    expectRowsAddUp(cart);
    EXPECT_NE(cart.summary[1], u"0.00"_s) << "the hotel has discounts";
    // Kept before sending, because the order is looked up in the history by this number.
    const QString first = myapp().num_Pedido;
    sendFromCart();

    // The summary is the header that went, with its discounts added back to its base.
    const auto digits = [](double figure) { return fixedNumber(figure, 2); };
    // The column named total holds the base after discounts; what the customer pays, taxes
    // included, is in Importe_total.
    const double base = uploaded("total");
    // The discounts travel in two columns, while the cart shows their sum as one figure.
    const double discounts = uploaded("total_descPP") + uploaded("total_descCIAL");
    const QString taxes = digits(uploaded("total_iva"));
    const QString total = digits(uploaded("Importe_total"));
    EXPECT_EQ(cart.summary, QStringList({digits(base + discounts), digits(discounts), digits(base),
                                         taxes, total}));

    openFromMenu(u"Mis documentos"_s);
    expectScreen(routes::docshistory);
    expectFiguresInForm("history");
    const auto sent = std::ranges::find(myapp().dbHistorico, first, &documentHistoric::num_pedido);
    ASSERT_NE(sent, myapp().dbHistorico.end());
    // A copy stays valid even if the list behind the iterator is filled again while the screens
    // change.
    const documentHistoric ours = *sent;
    openDocument(ours);
    expectFiguresInForm("sent order");
    screenshot(u"money-sent-order-"_s + edition());
    // As the customer was charged, with the amounts before the prompt-payment discount; the view
    // tells no discounts.
    const OrderFigures copy = orderFigures();
    EXPECT_EQ(copy.rows, cart.rows);
    expectRowsAddUp(copy);
    EXPECT_EQ(copy.summary, QStringList({digits(base), u"0.00"_s, digits(base), taxes, total}));

    // The back office's own documents.
    const auto theirs = std::ranges::find(myapp().dbHistorico, false, &documentHistoric::disp);
    ASSERT_NE(theirs, myapp().dbHistorico.end());
    const documentHistoric backOffices = *theirs;
    openFromMenu(u"Mis documentos"_s);
    openDocument(backOffices);
    expectFiguresInForm("back-office document");
    const OrderFigures document = orderFigures();
    expectRowsAddUp(document);
    // No discounts are told for such a document, so its subtotal and its base must be the same
    // figure.
    EXPECT_EQ(document.summary[0], document.summary[2]);
    EXPECT_EQ(document.summary[1], u"0.00"_s);

    openFromMenu(u"Mis pagos pendientes"_s);
    expectScreen(routes::cobros);
    expectFiguresInForm("receipts");
    screenshot(u"money-receipts-"_s + edition());
    const QStringList receipts = shown();
    EXPECT_THAT(receipts.filter(QRegularExpression(u"^Vencimiento\\. \\d\\d-\\d\\d-\\d{4}$"_s)),
                Not(IsEmpty()));
    for (const Receipt& receipt : myapp().dbRecibos) {
        // Receipts drop needless zeros, so the total is written with plainNumber and not with two
        // fixed decimals.
        EXPECT_THAT(receipts, Contains(plainNumber(receipt.total) + u" €"_s));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, MoneyOnEveryScreenTest, testing::Values("valdoria", "marisol"));

/// Two articles whose amounts, 10 % off, end in half a cent: 5 x 6.45 is 29.025, held a little
/// below, and 35.25 is 31.725, held a little above.
class HalfCentTest : public MoneyOnEveryScreenTest {
protected:
    void SetUp() override
    {
        // The base comes first, so that the rows below are added once the downloads have ended and
        // the customer's tariff can be read.
        MoneyOnEveryScreenTest::SetUp();
        // Joining one article with the numbers 1 and 2 makes MED1 and MED2, both with the tax code
        // of ACE001. Their tarifa1 is 0, so the prices expected later can only come from the
        // tariff rows that follow.
        myapp().dbConn.execute(
            "INSERT INTO articles (codic_article, desc_article, codic_ivapro, existencias, "
            "tarifa1) SELECT 'MED' || n, 'Medio céntimo ' || n, codic_ivapro, 100, 0 "
            "FROM articles, (SELECT 1 AS n UNION SELECT 2) WHERE codic_article = 'ACE001'",
            {});
        myapp().dbConn.execute(
            "INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, preu) VALUES "
            "(?1, 'MED1', '', 6.45), (?1, 'MED2', '', 35.25)",
            {myapp().dbCliente.codic_tarifa});
        myapp().dbConn.execute(
            "INSERT INTO DescxClixPro (codic_client, codic_article, descuento, CANT_MINIMA) "
            "VALUES (?1, 'MED1', 10, 0), (?1, 'MED2', 10, 0)",
            {myapp().dbCliente.codic_client});
        // As a sync leaves them.
        ReadArticles(myapp());
        refreshPrices(myapp());
    }
};

// Five at 6.45 less 10 % are 29.025, shown as 29.03; one at 35.25 is 31.725, shown as 31.73. The
// header must say 60.75, the sum of the exact amounts, where adding the rounded lines would give
// 60.76.
TEST_P(HalfCentTest, EachHalfCentRoundsUpOnEveryScreenAndNoLineIsRoundedInTheUpload)
{
    const QString first = u"Medio céntimo 1"_s;
    const QString second = u"Medio céntimo 2"_s;
    searchCatalogue(u"medio"_s);
    for (const auto& [description, quantity, amount] :
         {std::tuple(first, u"5"_s, u"29.03 €"_s), std::tuple(second, u"1"_s, u"31.73 €"_s)}) {
        SCOPED_TRACE(description.toStdString());
        scrollUntil(description);
        tapNear(kBag, description);
        expectOverlay(routes::popVenta);
        tap(quantity);
        expectText(amount);
        tap(kBag);
        expectScreen(routes::catalogo);
    }

    myapp().settings.TipoCatalogo = CatalogueLayout::Replenishment;
    searchCatalogue(u"medio"_s);
    // The unit price rounds up as well: 6.45 less 10 % is 5.805, shown as 5.81, next to the
    // undiscounted 6.45.
    EXPECT_THAT(shown(), IsSupersetOf({u"29.03 €"_s, u"5.81 € / UD"_s, u"6.45 €"_s, u"31.73 €"_s,
                                       u"31.73 € / UD"_s, u"35.25 €"_s}));

    tap(u"Cesta"_s);
    expectScreen(routes::finpedido);
    screenshot(u"half-cent-cart-"_s + edition());
    const OrderFigures cart = orderFigures();
    EXPECT_EQ(cart.rows,
              QStringList({u"1 x 31.73 € / Ud = 31.73 €"_s, u"5 x 5.81 € / Ud = 29.03 €"_s}));
    // The header sums the amounts as they are and rounds once.
    EXPECT_EQ(myapp().dbCabecera.base, u"60.75"_s);
    const QString order = myapp().num_Pedido;
    sendFromCart();
    // The lines go out with all three decimals; only the screens round them.
    EXPECT_EQ(backOffice.sentOrderLines("Importe"), QStringList({u"29.025"_s, u"31.725"_s}));
    EXPECT_EQ(fixedNumber(uploaded("total"), 2), cart.summary[2]);

    openFromMenu(u"Mis documentos"_s);
    const auto sent = std::ranges::find(myapp().dbHistorico, order, &documentHistoric::num_pedido);
    ASSERT_NE(sent, myapp().dbHistorico.end());
    openDocument(*sent);
    // The copy in the history must round the same halves up again, whatever it reads its amounts
    // from.
    EXPECT_EQ(orderFigures().rows, cart.rows);
}

// A derived fixture needs an instantiation of its own, since the one for its base does not run its
// tests.
INSTANTIATE_TEST_SUITE_P(Editions, HalfCentTest, testing::Values("valdoria", "marisol"));

/// A catalogue whose back office writes some codes in Latin-1 and some as blobs, each code with
/// prices of its own, next to rows of other codes of the same bytes; one description is a blob.
class UnusualCodesTest : public MoneyOnEveryScreenTest {
protected:
    void SetUp() override
    {
        // The base's SetUp is left out on purpose of another customer, who logs in with a plain
        // password. The payment screen is therefore not set up, and the test stops at the cart.
        startAs(sample::kPlain.code, sample::kPlain.password);
        waitUntil([&] { return !myapp().dbArticles.empty() && !myapp().downloads.queueRunning; });
        const QString tariff = myapp().dbCliente.codic_tarifa;
        // The first two codes differ only in their last byte. SQLite's cast keeps the bytes as
        // they are, although they are not valid UTF-8, so code that decodes them loosely could
        // take both for one article and mix up 5 and 7.
        myapp().dbConn.execute(
            "INSERT INTO articles (codic_article, desc_article, codic_ivapro, existencias, "
            "tarifa1) VALUES (CAST(X'434146C9' AS TEXT), 'Prueba latina uno', "
            "(SELECT codic_ivapro FROM articles WHERE codic_article = 'ACE001'), 100, 0), "
            "(CAST(X'434146C8' AS TEXT), 'Prueba latina dos', "
            "(SELECT codic_ivapro FROM articles WHERE codic_article = 'ACE001'), 100, 0), "
            "('PRU1', 'Prueba de texto', "
            "(SELECT codic_ivapro FROM articles WHERE codic_article = 'ACE001'), 100, 0), "
            "(X'505255', X'50727565626120656e20626c6f62', "
            "(SELECT codic_ivapro FROM articles WHERE codic_article = 'ACE001'), 100, 0)",
            {});
        // The prices 9 and 6 are decoys: each has the bytes of an article's code but the other
        // storage type. SQLite never holds a blob equal to a text, so the right prices are 2 for
        // the text code and 4 for the blob.
        myapp().dbConn.execute(
            "INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, preu) VALUES "
            "(?1, CAST(X'434146C9' AS TEXT), '', 5), (?1, CAST(X'434146C8' AS TEXT), '', 7), "
            "(?1, X'50525531', '', 9), (?1, 'PRU1', '', 2), (?1, X'505255', '', 4), "
            "(?1, 'PRU', '', 6)",
            {tariff});
        // As a sync leaves them.
        ReadArticles(myapp());
        refreshPrices(myapp());
    }
};

TEST_P(UnusualCodesTest, EachArticleIsStoredShownAndChargedAtItsOwnPrice)
{
    const std::vector<std::pair<QString, double>> articles{{u"Prueba latina uno"_s, 5},
                                                           {u"Prueba latina dos"_s, 7},
                                                           {u"Prueba de texto"_s, 2},
                                                           {u"Prueba en blob"_s, 4}};
    for (const auto& [description, price] : articles) {
        SCOPED_TRACE(description.toStdString());
        // The cast is needed for the article whose description is a blob, which would not equal
        // the bound text otherwise.
        EXPECT_EQ(
            myapp()
                .dbConn
                .value("SELECT CampoLibre10 FROM articles WHERE CAST(desc_article AS TEXT) = ?",
                       {description})
                .toNumber(),
            price);
    }

    searchCatalogue(u"prueba"_s);
    expectScreen(routes::catalogo);
    for (const auto& [description, price] : articles) {
        SCOPED_TRACE(description.toStdString());
        scrollUntil(description);
        // "5.00 €" in a list, "5 € / Unidad" in a grid.
        const QRegularExpression shown(
            u"^(%1 €|%2 € / )"_s.arg(fixedNumber(price, 2), plainNumber(price)));
        waitUntil([&] { return !texts().filter(shown).isEmpty(); }, shown.pattern());
        tapNear(kBag, description);
        expectOverlay(routes::popVenta);
        expectText(fixedNumber(price, 2) + u" €"_s);
        // No quantity is tapped, so each line takes the one that the overlay starts with.
        tap(kBag);
        expectScreen(routes::catalogo);
    }
    screenshot(u"unusual-codes-catalogue-"_s + QString::fromLatin1(GetParam()));

    // Opening the sheet shows that a blob code still finds its article and price when handed from
    // one screen to another.
    tap(u"Prueba en blob"_s);
    expectScreen(routes::fichaproducto);
    expectText(u"4.00 €"_s);
    tap(u"Volver"_s);

    tap(u"Cesta"_s);
    expectScreen(routes::finpedido);
    screenshot(u"unusual-codes-cart-"_s + QString::fromLatin1(GetParam()));
    QStringList charged;
    for (const liniaCarrito& line : myapp().dbLineas) {
        charged.append(u"%1 %2"_s.arg(line.Descripcion, line.Precio_unitario));
    }
    // Sorted, so that the check does not depend on the order of the lines in the cart.
    charged.sort();
    EXPECT_THAT(charged, ElementsAre(u"Prueba de texto 2.00"_s, u"Prueba en blob 4.00"_s,
                                     u"Prueba latina dos 7.00"_s, u"Prueba latina uno 5.00"_s));
    for (const auto& [description, price] : articles) {
        expectText(fixedNumber(price, 2) + u" €"_s);
    }
    // Their codes as the back office wrote them.
    EXPECT_THAT(texts(), testing::Contains(u"Referencia CAFÉ"_s));
}

INSTANTIATE_TEST_SUITE_P(Editions, UnusualCodesTest, testing::Values("valdoria", "marisol"));

} // namespace
} // namespace vendora

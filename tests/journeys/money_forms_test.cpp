#include "core/database/loaders.h"
#include "core/helpers/euros.h"
#include "platform/crypto/digest.h"
#include "platform/numbers.h"
#include "pricing/stored_prices.h"
#include "support/rig/app_test.h"
#include "support/rig/money_texts.h"

#include <QAbstractItemModel>
#include <QRegularExpression>

#include <cmath>

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;

const QString kBag = u"Añadir al carrito"_s;
const QString kSent = u"Su Pedido se ha enviado correctamente"_s;

TEST(MoneyFormsTest, TheCheckTellsEveryOtherWayOfWritingAFigure)
{
    EXPECT_THAT(
        figuresAgainstTheRule(
            {u"3.80 €"_s, u"3.80 € / Unidad"_s, u"(5%)"_s, u"Leche (13%)"_s,
             u"12 Unidad/CAJ, Unidad a: 0.85 €"_s, u"Importe mínimo no alcanzado (50.00 €)"_s,
             u"Importe del pedido 107.59 €"_s, u"-1.50 €"_s, u"del 12.5% a su pedido"_s,
             u"10% de descuento en compras superiores a 100.00 €"_s, u"Agua 1,5 L"_s}),
        IsEmpty());
    const QStringList others{u"110,00 €"_s, u"110 €"_s,        u"3.8 € / Unidad"_s, u"3.80€"_s,
                             u"a: 0.85€"_s, u"3.80  €"_s,      u"3.500 €"_s,        u"3.0 €"_s,
                             u"(Dto 5%)"_s, u"( 5 % )"_s,      u"( 5 %)"_s,         u"(5 %)"_s,
                             u"(5.0%)"_s,   u"107.59 euros"_s, u"107.59euros"_s};
    EXPECT_EQ(figuresAgainstTheRule(others), others);
}

/// The figures of the order that the cart screen shows, as its rows and its summary hand them to
/// the view.
struct OrderFigures {
    QStringList rows;    ///< "quantity x unit price = amount", sorted
    QStringList summary; ///< subtotal, discounts, base, taxes, total
};

/// The hotel, with discounts of its own, its tariff and a prompt-payment discount, in either
/// edition: the first lists the catalogue, the second shows it as a grid.
class MoneyOnEveryScreenTest : public AppTest, public testing::WithParamInterface<const char*> {
protected:
    MoneyOnEveryScreenTest() : AppTest(QString::fromLatin1(GetParam())) {}

    void SetUp() override
    {
        startAs(sample::kHashed.code, sha256Hex(sample::kHashed.password));
        waitUntil([&] { return !myapp().dbArticles.empty() && !myapp().downloads.queueRunning; });
    }

    /// Checks the screen in front, which must show some figure.
    void expectFiguresByTheRule(const char* where)
    {
        SCOPED_TRACE(where);
        EXPECT_THAT(expectMoneyByTheRule(), Gt(0));
    }

    void openCatalogueAt(const sample::Article& article)
    {
        myapp().ui.gotoScreen(routes::catalogo, {},
                              CatalogueParameters{CatalogueFilter::filtroarticulo, article.code});
        expectScreen(routes::catalogo);
        expectText(article.description);
    }

    void buy(const sample::Article& article, const QString& quantity)
    {
        openCatalogueAt(article);
        expectFiguresByTheRule("catalogue");
        tapNear(kBag, article.description);
        expectOverlay(routes::popVenta);
        tap(quantity);
        expectFiguresByTheRule("add-to-cart overlay");
        tap(kBag);
        expectScreen(routes::catalogo);
    }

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
        const auto role = [&](int row, const QByteArray& name) {
            return model->data(model->index(row, 0), model->roleNames().key(name)).toString();
        };
        for (int row = 0; row < model->rowCount(); ++row) {
            figures.rows.append(u"%1 x %2 = %3"_s.arg(role(row, "quantity"), role(row, "unitPrice"),
                                                      role(row, "amount")));
        }
        figures.rows.sort();
        for (const char* name : {"subtotal", "discounts", "base", "taxes", "total"}) {
            figures.summary.append(screen->property(name).toString().remove(u" €"_s));
        }
        return figures;
    }

    /// Each row's quantity times its unit price is its amount, but for the rounding of the unit
    /// price to the cent, and the summary adds up to the rows and to itself.
    void expectAddsUp(const OrderFigures& figures)
    {
        const auto cents = [](const QString& figure) {
            return std::llround(figure.section(u' ', 0, 0).toDouble() * 100);
        };
        qint64 rows = 0;
        for (const QString& row : figures.rows) {
            const QStringList parts = row.split(u" x "_s);
            const QStringList priced = parts.value(1).split(u" = "_s);
            const double quantity = parts.value(0).toDouble();
            EXPECT_LE(std::abs(quantity * static_cast<double>(cents(priced.value(0))) -
                               static_cast<double>(cents(priced.value(1)))),
                      0.5 * std::abs(quantity) + 0.5)
                << row.toStdString();
            rows += cents(priced.value(1));
        }
        ASSERT_EQ(figures.summary.size(), 5);
        EXPECT_EQ(cents(figures.summary[0]), rows);
        EXPECT_EQ(cents(figures.summary[0]) - cents(figures.summary[1]), cents(figures.summary[2]));
        EXPECT_EQ(cents(figures.summary[2]) + cents(figures.summary[3]), cents(figures.summary[4]));
    }

    /// From the cart, with the delivery where the edition asks for it.
    void checkOut()
    {
        if (sees(u"CONTINUAR"_s)) {
            tap(u"CONTINUAR"_s);
            expectOverlay(routes::entrega);
        }
        tap(u"REALIZAR PEDIDO"_s);
    }

    void sendFromCart()
    {
        checkOut();
        settle();
        if (stage().screens().currentScreen() == routes::pagoPedido.name()) {
            expectFiguresByTheRule("payment method");
            expectText(u"Importe del pedido %1 €"_s.arg(myapp().dbCabecera.Importe_total));
            tap(u"CONTRAREEMBOLSO"_s);
            tap(u"CONTINUAR"_s);
        }
        answer(myapp().settings.nomEmpresa, kSent);
    }

    /// From the history, by touch.
    void openDocument(const documentHistoric& document)
    {
        const QString kind = document.tipo == u"P"   ? u"PEDIDO "_s
                             : document.tipo == u"A" ? u"ALBARAN "_s
                                                     : u"FACTURA "_s;
        const QString title =
            kind + (document.tipo == u"F" ? QString() : document.serie) + document.num_pedido;
        scrollUntil(title);
        tap(title);
        tap(u"Ver documento"_s);
        expectText(u"Documento "_s + document.num_pedido);
    }

    void openFromMenu(const QString& entry)
    {
        myapp().ui.gotoScreen(routes::menu, {});
        expectScreen(routes::menu);
        tap(u"Menú"_s);
        tap(entry);
        settle();
    }
};

TEST_P(MoneyOnEveryScreenTest, EveryFigureIsWrittenByTheRuleAndEveryOrderAddsUpToItsRows)
{
    // 10 % off the coffee, 5 % off the wine for the hotel, and none on the oil.
    buy(sample::kWine, u"2"_s);
    if (myapp().settings.bloquearVentaImporteMinimo > 0) {
        tap(u"Cesta"_s);
        expectScreen(routes::finpedido);
        tap(sees(u"CONTINUAR"_s) ? u"CONTINUAR"_s : u"REALIZAR PEDIDO"_s);
        waitUntil([&] { return stage().alerts().isOpen(); }, u"the minimum order"_s);
        expectFiguresByTheRule("minimum order");
        answer(u"Mi pedido"_s, u"Importe mínimo no alcanzado (%1)"_s.arg(
                                   euros(myapp().settings.bloquearVentaImporteMinimo)));
    }
    buy(sample::kCoffee, u"3"_s);
    buy(sample::kOil, u"1"_s);

    // The cheese's price ladder.
    myapp().dbConn.execute("INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, "
                           "preu, cant_minima) VALUES (?, ?, 'KG', 9.5, 10)",
                           {myapp().dbCliente.codic_tarifa, sample::kCheese.code});
    openCatalogueAt(sample::kCheese);
    tap(sample::kCheese.description);
    expectScreen(routes::fichaproducto);
    tap(u"Precios por cantidad"_s);
    waitUntil([&] { return stage().screens().currentOverlay() == u"popup"_s; }, u"the ladder"_s);
    expectFiguresByTheRule("price ladder");
    expectText(u"9.50 €  a partir de 10 KG    "_s);
    tapAt({5, 5});
    waitUntil([&] { return stage().screens().currentOverlay().isEmpty(); }, u"no ladder"_s);
    tap(u"Volver"_s);

    openCatalogueAt(sample::kCoffee);
    tap(sample::kCoffee.description);
    expectScreen(routes::fichaproducto);
    expectFiguresByTheRule("product sheet");
    screenshot(u"money-sheet-"_s + QString::fromLatin1(GetParam()));
    tap(u"Volver"_s);
    expectScreen(routes::catalogo);

    tap(u"Cesta"_s);
    expectScreen(routes::finpedido);
    expectFiguresByTheRule("cart");
    screenshot(u"money-cart-"_s + QString::fromLatin1(GetParam()));
    const OrderFigures cart = orderFigures();
    ASSERT_EQ(cart.rows.size(), 3);
    expectAddsUp(cart);
    EXPECT_NE(cart.summary[1], u"0.00"_s) << "the hotel has discounts";
    sendFromCart();

    openFromMenu(u"Mis documentos"_s);
    expectScreen(routes::docshistory);
    expectFiguresByTheRule("history");
    const auto sent = std::ranges::find(myapp().dbHistorico, true, &documentHistoric::disp);
    ASSERT_NE(sent, myapp().dbHistorico.end());
    const documentHistoric ours = *sent;
    openDocument(ours);
    expectFiguresByTheRule("sent order");
    screenshot(u"money-sent-order-"_s + QString::fromLatin1(GetParam()));
    // As the customer was charged: the cart's net unit prices and its discounts.
    const OrderFigures copy = orderFigures();
    EXPECT_EQ(copy.rows, cart.rows);
    EXPECT_EQ(copy.summary, cart.summary);
    expectAddsUp(copy);
    expectText(cart.summary[1]);

    // The back office's own documents.
    const auto theirs = std::ranges::find(myapp().dbHistorico, false, &documentHistoric::disp);
    ASSERT_NE(theirs, myapp().dbHistorico.end());
    const documentHistoric backOffices = *theirs;
    openFromMenu(u"Mis documentos"_s);
    openDocument(backOffices);
    expectFiguresByTheRule("back-office document");
    expectAddsUp(orderFigures());

    openFromMenu(u"Mis pagos pendientes"_s);
    expectScreen(routes::cobros);
    expectFiguresByTheRule("receipts");
}

INSTANTIATE_TEST_SUITE_P(Editions, MoneyOnEveryScreenTest, testing::Values("valdoria", "marisol"));

/// A catalogue whose back office writes some codes in Latin-1 and some as blobs, each code with
/// prices of its own, next to rows of other codes of the same bytes; one description is a blob.
class UnusualCodesTest : public MoneyOnEveryScreenTest {
protected:
    void SetUp() override
    {
        startAs(sample::kPlain.code, sample::kPlain.password);
        waitUntil([&] { return !myapp().dbArticles.empty() && !myapp().downloads.queueRunning; });
        const QString tariff = myapp().dbCliente.codic_tarifa;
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
        // "5.00 €" in a list, "5.00 € / Unidad" in a grid.
        const QRegularExpression shown(u"^%1 €"_s.arg(fixedNumber(price, 2)));
        waitUntil([&] { return !texts().filter(shown).isEmpty(); }, shown.pattern());
        tapNear(kBag, description);
        expectOverlay(routes::popVenta);
        expectText(fixedNumber(price, 2) + u" €"_s);
        tap(kBag);
        expectScreen(routes::catalogo);
    }
    screenshot(u"unusual-codes-catalogue-"_s + QString::fromLatin1(GetParam()));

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

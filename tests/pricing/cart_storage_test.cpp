/*
 * Checks that the cart in memory and the cart in the database stay the same through restarts,
 * failed writes and a long random run of operations. Stored lines may come back in another order
 * or with prices spelled differently, so both sides pass through `comparable` first. The random
 * test keeps a second app on the same database file and reloads it after each step.
 */
#include "pricing/engine/arithmetic.h"
#include "pricing/engine/cart_store.h"
#include "pricing/pricing_test.h"
#include "pricing/sales.h"
#include "pricing/stock.h"
#include "pricing/vouchers.h"

#include <random>

namespace vendora {
namespace {

using CartStorageTest = PricingTest;

/// By id, and with one spelling for each price.
std::vector<liniaCarrito> comparable(std::vector<liniaCarrito> lines)
{
    // Works on a copy, so the caller's lines keep their order and spelling.
    std::ranges::sort(lines, {}, &liniaCarrito::idlinea);
    for (liniaCarrito& line : lines) {
        line.Precio_unitario = QString::number(amountOf(line.Precio_unitario));
        line.precioud = QString::number(amountOf(line.precioud));
    }
    return lines;
}

TEST_F(CartStorageTest, ARestoredCartIsListedByArticleAndGoesOnWithItsOrder)
{
    restart();
    EXPECT_EQ(myapp().linDoc, 1);
    EXPECT_EQ(header().Importe_total, u"0.00"_s);

    myapp().tpcdtoPP = 2;
    add(u"A"_s, 1);
    add(u"B"_s, 6);
    const qint64 last = add(u"B"_s, 7);
    // The order number checked below must survive this hour; one made anew from the clock would
    // differ.
    app.device.time.advance(1h);
    restart();
    EXPECT_EQ(cart(), u"B:6 B:7 +B:1 A:1"_s);
    EXPECT_EQ(myapp().tpcdtoPP, 2);
    EXPECT_EQ(myapp().num_Pedido, u"20260305090702"_s);
    // The "+B:1" line also took an id, the one after `last`, so the next line gets `last + 2`.
    EXPECT_EQ(add(u"A"_s, 1), last + 2);
}

TEST_F(CartStorageTest, AnOperationThatCannotBeStoredIsAbsentAsAWhole)
{
    offerOrderDiscount();
    app.sql("INSERT INTO VALORES (TIPO, CODIGO, DESCRIPCION) VALUES ('VALE', 'V', '5')");
    const qint64 id = add(u"A"_s, 10);
    add(u"B"_s, 6);
    const auto before = lines();
    const auto headerBefore = header();
    // Comes after the setup and the snapshots, as the lines above still have to be stored.
    fillTheDisk();

    EXPECT_EQ(InsertemLinia(myapp(), {.num_producto = u"A"_s}), CartResult::NotSaved);
    EXPECT_EQ(changeLine(myapp(), id, {.Cantidad = 1}), CartResult::NotSaved);
    EXPECT_EQ(removeLine(myapp(), id), CartResult::NotSaved);
    EXPECT_EQ(applyVoucher(myapp(), u"V"_s).outcome, VoucherResult::Outcome::NotSaved);
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(header(), headerBefore);
    // Memory is unchanged at this point; loading again shows that the database kept no part of the
    // failed operations either.
    restart();
    EXPECT_EQ(comparable(lines()), comparable(before));
}

TEST_F(CartStorageTest, MemoryTableAndRestoredCartAgreeThroughARandomRun)
{
    offerOrderDiscount();
    myapp().tpcdtoPP = 1.5;
    addDiscounts("('C1','A',7.5,3), ('C1','B',12.5,5)");
    app.sql("INSERT INTO VALORES (TIPO, CODIGO, DESCRIPCION) VALUES ('VALE', 'V', '5');"
            "UPDATE articles SET existencias = 15, cant_defecto = 0.5; PRAGMA synchronous = OFF");
    // Opens the same database file as the app under test, so it sees only what that one has
    // stored.
    MyApp restored(myapp().settings, app.device.platform(), app.ui);
    restored.dbConn.open(myapp().pathDB);
    restored.usuario = myapp().usuario;

    // A fixed seed repeats the same steps on each run, so a failing step number can be found
    // again. The plain remainder is used because the standard distributions may differ between
    // libraries.
    std::mt19937 random(1);
    const auto below = [&](size_t limit) { return random() % limit; };
    for (int step = 0; step < 1500; ++step) {
        const QString article = below(2) == 0 ? u"A"_s : u"B"_s;
        // From 0 to 13 in halves, so zero and fractions occur as well.
        const double quantity = static_cast<double>(below(27)) / 2;
        // The check for an empty cart also avoids a remainder by zero in `below`.
        const qint64 id = lines().empty() ? 0 : lines()[below(lines().size())].idlinea;
        const std::vector<std::function<void()>> operations{
            [&] { add(article, quantity); },
            [&] {
                // The quote, the line break and the euro sign test that text comes back from
                // storage unchanged.
                InsertemLinia(myapp(), {.num_producto = article,
                                        .kilos = 2.5,
                                        .observacions = u"l'1\n€"_s,
                                        .variante1 = u"1"_s,
                                        .variante2 = u"2"_s,
                                        .dvariante1 = u"x"_s,
                                        .dvariante2 = u"y"_s});
            },
            [&] { changeLine(myapp(), id, {.Cantidad = quantity}); },
            [&] { changeLine(myapp(), id, {.Cantidad = quantity, .repricing = Repricing::Never}); },
            [&] { removeLine(myapp(), id); },
            [&] {
                AfegeixProducte(myapp(), {.article = article, .cantidad = quantity},
                                SaleOrigin::Overlay);
            },
            [&] { AfegeixPromocio(myapp(), article); },
            [&] { applyVoucher(myapp(), u"v"_s); },
            [&] {
                setPrice(article, static_cast<double>(below(9000)) / 1000);
                CheckProductesCarrito(myapp());
            },
            [&] { below(4) == 0 ? emptyCart(myapp()) : purgeLinesWithoutStock(myapp()); },
        };
        operations[below(operations.size())]();

        SCOPED_TRACE(step);
        ASSERT_EQ(comparable(*readStoredLines(myapp().dbConn)), comparable(lines()));
        // The same object is loaded again at each step, so a load must replace the earlier lines,
        // not add to them.
        ASSERT_EQ(ReadTemp(restored), CartResult::Done);
        ASSERT_EQ(comparable(restored.dbLineas), comparable(lines()));
        // With no lines left, the header and the order number are not compared.
        if (!lines().empty()) {
            ASSERT_EQ(restored.dbCabecera, header());
            ASSERT_EQ(restored.num_Pedido, myapp().num_Pedido);
        }
    }
}

} // namespace
} // namespace vendora

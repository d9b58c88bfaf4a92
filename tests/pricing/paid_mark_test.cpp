/*
 * Checks that an order marked as paid stays as it was paid until it is closed. The mark is made
 * from the header's total and has to hold in memory, through a restart and through a new reading
 * of the cart, while syncs and recalculations go on around it. Closing the order, or starting
 * another one, must leave the mark behind.
 */
#include "pricing/document_copy.h"
#include "pricing/paid_mark.h"
#include "pricing/pricing_test.h"
#include "pricing/vouchers.h"

namespace vendora {
namespace {

class PaidMarkTest : public PricingTest {
protected:
    void pay() { EXPECT_TRUE(markOrderPaid(myapp(), header().Importe_total)); }
};

TEST_F(PaidMarkTest, NoCartOperationChangesOrDiscardsAPaidOrder)
{
    app.sql("INSERT INTO VALORES (TIPO, CODIGO, DESCRIPCION) VALUES ('VALE', 'V', 10);"
            "INSERT INTO lindocs (num_pedido, serie_pedido, tipo, num_producto, Cantidad, "
            "Lin_pedido) VALUES (7, 'A', 'P', 'B', 2, 1)");
    const qint64 line = add(u"A"_s, 1);
    pay();
    const DocumentKey document{.num = u"7"_s, .serie = u"A"_s, .tipodoc = u"P"_s};
    const std::vector<std::pair<const char*, std::function<CartResult()>>> operations{
        {"add", [&] { return InsertemLinia(myapp(), {.num_producto = u"B"_s}); }},
        {"step", [&] { return changeLine(myapp(), line, {.Cantidad = 3}); }},
        {"unit",
         [&] { return changeLine(myapp(), line, {.Cantidad = 1, .unidadmedida = u"CJ"_s}); }},
        {"remove", [&] { return removeLine(myapp(), line); }},
        {"trash", [&] { return emptyCart(myapp()); }},
        {"copy", [&] { return CopiarDocumento(myapp(), document); }},
        {"repeat", [&] { return repeatDocument(myapp(), document).result; }},
        {"voucher",
         [&] {
             // A voucher reports an outcome of its own, mapped here so that it fits the table;
             // anything but Final becomes Done and fails the check.
             return applyVoucher(myapp(), u"V"_s).outcome == VoucherResult::Outcome::Final
                        ? CartResult::Final
                        : CartResult::Done;
         }},
    };
    // The second round runs after a restart and so rests on the stored mark alone.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, operation] : operations) {
            SCOPED_TRACE(name);
            EXPECT_EQ(operation(), CartResult::Final);
            EXPECT_EQ(cart(), u"A:1"_s);
            EXPECT_TRUE(isOrderPaid(myapp()));
        }
        EXPECT_EQ(CheckProductesCarrito(myapp()), CartResult::Refused);
        restart();
    }
    EXPECT_EQ(closeOrder(myapp()), CartResult::Done);
    add(u"A"_s, 1);
    // The new order must not inherit the payment of the closed one.
    EXPECT_EQ(amountPaid(myapp()), std::nullopt);
}

TEST_F(PaidMarkTest, NeitherASyncNorARestartMovesAPaidTotal)
{
    offerOrderDiscount();
    add(u"A"_s, 10);
    // Either change alone would move the total if the order were priced again.
    setPrice(u"A"_s, 20);
    myapp().settings.DescuentoAplicado = 5;

    // Stands in for the mark while the payment is still under way: neither call may move the total
    // yet to be paid.
    myapp().payingOrder = true;
    CheckProductesCarrito(myapp());
    RecalculaTotals(myapp());
    myapp().payingOrder = false;
    pay();
    restart();
    CheckProductesCarrito(myapp());
    // 10 x 10 less 10 % is 90, and with 21 % tax 108.90.
    EXPECT_EQ(header().Importe_total, u"108.90"_s);
    EXPECT_EQ(header().TPC_descCIAL, 10);
    EXPECT_TRUE(isOrderPaid(myapp()));
}

TEST_F(PaidMarkTest, TheOrderOfARestoredCartDoesNotMoveItsTotal)
{
    // 0.1 + 0.1 + 0.105 and 0.105 + 0.1 + 0.1 lie on different sides of the half cent.
    app.sql("DELETE FROM grupiva");
    for (const auto& [article, price] : {std::pair{u"A"_s, 0.1}, {u"A"_s, 0.1}, {u"B"_s, 0.105}}) {
        setPrice(article, price);
        add(article, 1);
    }
    pay();
    // Restored lines come back in reverse, which turns the order of adding round.
    restart();
    EXPECT_TRUE(isOrderPaid(myapp()));
}

TEST_F(PaidMarkTest, TheMarkOutlastsALogoutButPaysForNoOtherOrder)
{
    add(u"A"_s, 1);
    pay();
    lines().clear();
    header() = {};
    // Totals of the emptied cart must not cost the order its mark before ReadTemp brings the lines
    // back.
    RecalculaTotals(myapp());
    ReadTemp(myapp());
    EXPECT_TRUE(isOrderPaid(myapp()));

    app.sql("DELETE FROM LinVentaTemp");
    // The next order gets another number but the same article and amount, so an equal total alone
    // must not count as paid.
    app.device.time.advance(1s);
    restart();
    add(u"A"_s, 1);
    EXPECT_FALSE(isOrderPaid(myapp()));
}

TEST_F(PaidMarkTest, APaymentThatCannotBeStoredStillCounts)
{
    add(u"A"_s, 1);
    // Points the cache at a folder that does not exist, so that storing the mark fails.
    myapp().directoriCache += u"/missing"_s;
    EXPECT_FALSE(markOrderPaid(myapp(), u"12.10"_s));
    RecalculaTotals(myapp());
    // The customer has paid, so the mark holds in memory although storing it returned false.
    EXPECT_TRUE(isOrderPaid(myapp()));
}

} // namespace
} // namespace vendora

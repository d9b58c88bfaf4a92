/*
 * Checks that a voucher adds its percentage to the discount of each paid line, once per order, and
 * that the share is kept with the lines, where it outlasts a restart and even the voucher itself.
 */
#include "pricing/pricing_test.h"
#include "pricing/vouchers.h"

namespace vendora {
namespace {

using Outcome = VoucherResult::Outcome;

class VouchersTest : public PricingTest {
protected:
    VouchersTest()
    {
        app.sql("INSERT INTO VALORES (TIPO, CODIGO, DESCRIPCION) VALUES ('VALE', 'DIEZ', '3'), "
                "('VALE', 'Diez', '10'), "
                "('VALE', 'CERO', '0'), ('VALE', 'TEXTO', 'diez'), ('OTRO', 'OTRO', '10')");
    }

    Outcome apply(const char* code) { return applyVoucher(myapp(), code).outcome; }
};

TEST_F(VouchersTest, AnOrderTakesOneKnownVoucher)
{
    EXPECT_EQ(apply("diez"), Outcome::EmptyCart);
    addDiscounts("('C1','A',5,0), ('C1','B',95,0)");
    add(u"A"_s, 10);
    add(u"B"_s, 6);
    EXPECT_EQ(apply("diez"), Outcome::Applied);
    // A gets 5 + 10 = 15 % off 100.00, which leaves 85.00. B would get 95 + 10 = 105 %, is held at
    // 100 and adds nothing. Of the two spellings of the code, the one worth 10 counts.
    EXPECT_EQ(header().base, u"85.00"_s);
    EXPECT_EQ(lines()[0].CampoLibre9, u"DIEZ"_s);
    EXPECT_EQ(lines()[1].Tpc_DtoCliProd, 100);
    EXPECT_EQ(lines()[2].CampoLibre9, QString());

    restart();
    EXPECT_EQ(apply("DIEZ"), Outcome::AlreadyApplied);
    for (const char* code : {"", "cero", "texto", "otro", "' OR 1 --"}) {
        EXPECT_EQ(apply(code), Outcome::NotFound) << code;
    }
}

TEST_F(VouchersTest, ARepricedLineKeepsItsShareEvenOfAWithdrawnVoucher)
{
    addDiscounts("('C1','A',5,10)");
    const qint64 id = add(u"A"_s, 1);
    apply("diez");
    app.sql("DELETE FROM VALORES");
    restart();
    // Ten units earn the customer's 5 %, and the 10 of the deleted voucher can only come from the
    // line.
    changeLine(myapp(), id, {.Cantidad = 10});
    CheckProductesCarrito(myapp());
    EXPECT_EQ(lines()[0].Tpc_DtoCliProd, 15);
}

} // namespace
} // namespace vendora

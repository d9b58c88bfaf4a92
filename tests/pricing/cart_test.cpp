/*
 * Checks the cart's arithmetic and life cycle by adding, changing and removing lines, then reading
 * back the lines, the header's figures, the totals panel and the stored rows. The tests share the
 * fixture's state behind myapp(): settings, customer, lines and header. Prices and discounts live
 * in the database and are read when a line is added or repriced, so a test has to change them
 * before the call that should see them. Article A costs 10.00 and B 3.40 unless a test sets
 * another price.
 */
#include "core/helpers/format_number.h"
#include "platform/numbers.h"
#include "pricing/cart_figures.h"
#include "pricing/pricing_test.h"

namespace vendora {
namespace {

using CartTest = PricingTest;

TEST_F(CartTest, EveryDiscountAndTaxComesOutToTheCent)
{
    addDiscounts("('C1','A',10,0)");
    myapp().tpcdtoPP = 2;
    myapp().dbCliente.dto_Cial = 3;
    myapp().dbCliente.codic_ivaneg = u"RE"_s;
    const qint64 id = add(u"A"_s, 1);
    // Written straight into the line, so the figures below also need changeLine to keep this
    // second discount while it works out the amounts for 3 pieces.
    lines()[0].Tpc_DtoCliProd2 = 5;
    changeLine(myapp(), id, {.Cantidad = 3});

    const liniaCarrito& line = lines()[0];
    // 3 x 10 less 10 % is 27, and less 5 % of that 25.65, so the two discounts take 4.35. Prompt
    // payment takes 2 % of 25.65; the commercial discount takes 3 % of the 25.137 that then
    // remain, not of 25.65.
    EXPECT_DOUBLE_EQ(line.Importe_DtoCliPro, 4.35);
    EXPECT_DOUBLE_EQ(line.Importe_DtoPP, 0.513);
    EXPECT_DOUBLE_EQ(line.importe_dtocom, 0.75411);
    // The 24.38 left after both discounts bear 21 % tax, 5.12, and with RE a further 5.2 %, 1.27.
    EXPECT_THAT((QStringList{header().base, header().total_descPP, header().total_descCIAL,
                             header().Importe_Impost1, header().Importe_Impost2}),
                testing::ElementsAre("25.65", "0.51", "0.75", "5.12", "1.27"));
    // The header's figures, as the upload carries them: 24.38 with 0.51 and 0.75 added back.
    EXPECT_EQ(totalsPanel(myapp()), (TotalsPanel{"25.64", "1.26", "24.38", "6.39", "30.77"}));

    EXPECT_DOUBLE_EQ(shownUnitPrice(myapp(), line), 8.55);
    EXPECT_DOUBLE_EQ(shownAmount(myapp(), line), 25.65);
    // Shown prices now lose the 2 % for prompt payment as well, 8.55 x 0.98 = 8.379, but still not
    // the commercial discount.
    myapp().settings.preuNetPP = true;
    EXPECT_DOUBLE_EQ(shownUnitPrice(myapp(), line), 8.379);
    EXPECT_DOUBLE_EQ(shownAmount(myapp(), line), 25.137);
}

TEST_F(CartTest, TheSummaryIsTheHeadersFiguresThatTheUploadCarries)
{
    // Prompt-payment and commercial discounts, each rounded on their own, and their base, can each
    // round the same way: the summary then lies a cent away from the rows, as the header does.
    struct Case {
        std::vector<std::pair<double, double>> lines; ///< price of A, B and so on; quantity
        double promptPayment = 0;
        double commercial = 0;
    };
    // In the last case 1.5 % of 59.76 is 0.8964 and leaves 58.8636; shown as 0.90 and 58.86, they
    // add up to 59.76 again.
    const std::vector<Case> cases{
        {.lines = {{8.55, 3}}, .promptPayment = 2, .commercial = 3},
        {.lines = {{56.77, 1}}, .promptPayment = 0.9, .commercial = 2.1},
        {.lines = {{13.5, 2}, {13.5, 1}, {56.77, 1}}, .promptPayment = 0.9, .commercial = 2.1},
        {.lines = {{3.335, 3}, {1.115, 1}}},
        {.lines = {{19.92, 3}}, .promptPayment = 1.5},
    };
    // The case with three lines needs a third article; its price of 1 is replaced by setPrice
    // before C is added.
    app.sql("INSERT INTO articles (codic_article, desc_article, codic_ivapro, existencias) "
            "VALUES ('C', 'C', 'N', 100); "
            "INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, preu) "
            "VALUES ('T1', 'C', '', 1);");
    const QStringList articles{u"A"_s, u"B"_s, u"C"_s};
    // Whole cents let the sums below be compared exactly, which sums of doubles would not allow.
    const auto cents = [](const QString& figure) { return std::llround(figure.toDouble() * 100); };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.lines));
        EXPECT_EQ(emptyCart(myapp()), CartResult::Done);
        myapp().tpcdtoPP = c.promptPayment;
        myapp().dbCliente.dto_Cial = c.commercial;
        // The header holds a commercial percentage of its own; without the reset, one from the
        // previous case could stand in the way of dto_Cial.
        myapp().dbCabecera.TPC_descCIAL.reset();
        for (size_t at = 0; at < c.lines.size(); ++at) {
            setPrice(articles[static_cast<qsizetype>(at)], c.lines[at].first);
            add(articles[static_cast<qsizetype>(at)], c.lines[at].second);
        }
        const TotalsPanel panel = totalsPanel(myapp());
        const qint64 discounts = cents(header().total_descPP) + cents(header().total_descCIAL);
        EXPECT_EQ(cents(panel.discounts), discounts);
        EXPECT_EQ(cents(panel.subtotal), cents(header().total) + discounts);
        EXPECT_EQ(panel.base, header().total);
        EXPECT_EQ(panel.taxes, header().total_iva);
        EXPECT_EQ(panel.total, header().Importe_total);
    }
}

TEST_F(CartTest, AHalfCentRoundsAwayFromZeroInEveryFigureAndNoAmountIsRounded)
{
    // 5 x 6.45 less 10 % is 29.025 and 35.25 less 10 % is 31.725, though the doubles of the first
    // lie below and those of the second above.
    addDiscounts("('C1','A',10,0), ('C1','B',10,0)");
    setPrice(u"A"_s, 6.45);
    setPrice(u"B"_s, 35.25);
    const qint64 first = add(u"A"_s, 5);
    // Guards the example itself: if the double did not lie below 29.025, the 29.03 expected next
    // would say nothing about half cents.
    ASSERT_EQ(fixedNumber(lines()[0].Importe, 2), "29.02") << "as the binary value lies";
    EXPECT_EQ(FormatNumber(myapp(), NumberKind::Total, lines()[0].Importe), "29.03");
    EXPECT_EQ(header().base, "29.03");
    EXPECT_EQ(header().total, "29.03");

    add(u"B"_s, 1);
    EXPECT_EQ(FormatNumber(myapp(), NumberKind::Total, lines()[1].Importe), "31.73");
    // The sum is taken from the unrounded amounts, 29.025 + 31.725; adding the shown 29.03 and
    // 31.73 would give 60.76.
    EXPECT_EQ(header().base, "60.75");
    // Each line keeps its amount as the arithmetic gave it.
    EXPECT_EQ(plainNumber(lines()[0].Importe), "29.025");
    EXPECT_EQ(plainNumber(lines()[1].Importe), "31.725");

    removeLine(myapp(), first);
    EXPECT_EQ(header().base, "31.73");
    EXPECT_EQ(totalsPanel(myapp()).subtotal, "31.73");
}

TEST_F(CartTest, TaxIsRoundedOncePerRate)
{
    // One piece at this price bears 1.004 of tax at 21 %. Two lines make 2.008, hence 2.01, where
    // rounding line by line would give 2.00.
    setPrice(u"A"_s, 1.004 / 0.21);
    add(u"A"_s, 1);
    const qint64 second = add(u"A"_s, 1);
    EXPECT_EQ(header().Importe_Impost1, u"2.01"_s);

    removeLine(myapp(), second);
    // The line already in the cart keeps its 21 %, while B comes in at the 10 % of R. Each rate
    // now bears 1.004, rounded apart to 1.00, so the sum is 2.00 and not 2.01.
    app.sql("UPDATE articles SET codic_ivapro = 'R'");
    setPrice(u"B"_s, 10.04);
    add(u"B"_s, 1);
    EXPECT_EQ(header().Importe_Impost1, u"2.00"_s);
}

TEST_F(CartTest, TheFirstLineNumbersTheOrderUntilItIsClosed)
{
    // A refused line must not use up an order number.
    EXPECT_EQ(InsertemLinia(myapp(), {.num_producto = u"gone"_s}), CartResult::Refused);
    EXPECT_EQ(myapp().num_Pedido, QString());
    add(u"A"_s, 1);
    // Moves the clock so that a number drawn anew after emptying would end in 03; the 02 below
    // shows that the first one was kept.
    app.device.time.advance(1s);
    emptyCart(myapp());
    EXPECT_EQ(header().Importe_total, u"0.00"_s);
    add(u"A"_s, 1);
    EXPECT_EQ(lines()[0].num_pedido, u"20260305090702"_s);
    // Closing, unlike emptying, gives the number up, so the next line draws one from the clock as
    // it now stands.
    closeOrder(myapp());
    add(u"A"_s, 1);
    EXPECT_EQ(lines()[0].num_pedido, u"20260305090703"_s);
}

TEST_F(CartTest, ALineIsStoredAsTheBackOfficeLaysItOut)
{
    app.sql("INSERT INTO unidadmedida_producto (codic_article, unidadmedida, cantidad) VALUES "
            "('A', 'CAJ', 12)");
    setPrice(u"A"_s, 1.5);
    add(u"A"_s, 2, u"CAJ"_s);
    // %Q puts values in quotes, doubles a quote inside them and writes NULL bare, which tells an
    // empty lote from a missing Fecha_envio. The box is priced at 12 x 1.5 = 18.0, beside 1.5 for
    // one base unit.
    EXPECT_EQ(myapp()
                  .dbConn
                  .value("SELECT printf('%Q %Q %Q %Q %Q %Q %Q %Q %Q %Q %Q', tipo, "
                         "typeof(num_pedido), Fecha_pedido, codic_client, "
                         "Descripcion, codigo_tarifa, Precio_unitario, precioud, preufixe, lote, "
                         "Fecha_envio) FROM LinVentaTemp")
                  .toText(),
              u"'P' 'integer' '20260305' 'C1' 'Oli d''oliva' 'T1' '18.0' '1.5' '0' '' NULL"_s);
}

TEST_F(CartTest, ThePriceOfOneBaseUnitFollowsTheLinesUnitAndPrice)
{
    app.sql("INSERT INTO unidadmedida_producto (codic_article, unidadmedida, cantidad) VALUES "
            "('A', 'CAJ', 12), ('A', 'UD', 1);"
            "UPDATE tarixprodu SET unidadmedida = 'UD', preu = 1.5 WHERE codic_article = 'A';"
            "INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, preu) "
            "VALUES ('T1', 'A', 'CAJ', 15)");
    // The box has a tariff row of its own, so one base unit costs 15 / 12 = 1.25 and not the 1.50
    // of the single piece.
    const qint64 id = add(u"A"_s, 1, u"CAJ"_s);
    EXPECT_EQ(lines()[0].precioud, u"1.25"_s);
    // A change of unit has to fetch the new unit's price even with Repricing::Never, since the old
    // price belongs to another quantity of goods.
    for (const Repricing repricing : {Repricing::Never, Repricing::ByQuantity}) {
        changeLine(myapp(), id, {.Cantidad = 5, .unidadmedida = u"UD"_s, .repricing = repricing});
        EXPECT_EQ(lines()[0].Precio_unitario, u"1.50"_s);
        EXPECT_EQ(lines()[0].precioud, u"1.50"_s);
        changeLine(myapp(), id, {.Cantidad = 1, .unidadmedida = u"CAJ"_s});
        EXPECT_EQ(lines()[0].precioud, u"1.25"_s);
    }
    // The check after an import must renew both prices of the line: 18 / 12 = 1.50.
    app.sql("UPDATE tarixprodu SET preu = 18 WHERE unidadmedida = 'CAJ'");
    CheckProductesCarrito(myapp());
    EXPECT_EQ(lines()[0].precioud, u"1.50"_s);
}

TEST_F(CartTest, RepricingGivesThePriceThatAddingGave)
{
    setPrice(u"A"_s, 12.1);
    setPrice(u"B"_s, 0);
    // preu_iva marks the tariff's prices as including tax, so 12.1 / 1.21 gives 10.00. B has no
    // tariff price and falls back on CampoLibre10, taken as it stands.
    app.sql("INSERT INTO tarifes (codic_tarifa, preu_iva) VALUES ('T1', 1);"
            "UPDATE articles SET CampoLibre10 = '2.50'");
    changeLine(myapp(), add(u"A"_s, 1), {.Cantidad = 2});
    changeLine(myapp(), add(u"B"_s, 1), {.Cantidad = 2});
    // With RE the included tax is 26.2 %: 12.1 / 1.262 = 9.59. The lines added earlier keep their
    // prices.
    myapp().dbCliente.codic_ivaneg = u"RE"_s;
    changeLine(myapp(), add(u"A"_s, 1), {.Cantidad = 2});
    EXPECT_EQ(lines()[0].Precio_unitario, u"10.00"_s);
    EXPECT_EQ(lines()[1].Precio_unitario, u"2.50"_s);
    EXPECT_EQ(lines()[2].Precio_unitario, u"9.59"_s);
}

TEST_F(CartTest, AFixedPriceTakesNoNewDiscount)
{
    addDiscounts("('C1','A',5,0), ('C1','A',8,10)");
    const qint64 id = add(u"A"_s, 1);
    // From here on the price is fixed. The first line keeps its 5 % but does not rise to the 8 %
    // due from 10 pieces; a new line gets none.
    app.sql("UPDATE tarixprodu SET preufixe = 1");
    changeLine(myapp(), id, {.Cantidad = 10});
    add(u"A"_s, 10);
    EXPECT_EQ(lines()[0].Tpc_DtoCliProd, 5);
    EXPECT_EQ(lines()[1].Tpc_DtoCliProd, 0);
}

TEST_F(CartTest, AStepperRepricesOnlyWhenQuantitiesMatter)
{
    const qint64 id = add(u"A"_s, 1);
    setPrice(u"A"_s, 9);
    myapp().stockRevisado = true;
    // The tariff already says 9, yet 2 x 10 is charged, because without dtoxCant a quantity has no
    // bearing on the price. The stock check is void all the same.
    changeLine(myapp(), id, {.Cantidad = 2, .repricing = Repricing::ByQuantity});
    EXPECT_EQ(header().base, u"20.00"_s);
    EXPECT_FALSE(myapp().stockRevisado);
    myapp().dtoxCant = true;
    changeLine(myapp(), id, {.Cantidad = 3, .repricing = Repricing::ByQuantity});
    EXPECT_EQ(header().base, u"27.00"_s);
}

TEST_F(CartTest, TheOrderDiscountComesAndGoesAtItsThreshold)
{
    offerOrderDiscount();
    setPrice(u"A"_s, 99.99);
    // One cent lifts the order from 99.99 to 100.00, where the 10 % discount sets in.
    setPrice(u"B"_s, 0.01);
    add(u"A"_s, 1);
    EXPECT_EQ(header().total, u"99.99"_s);
    const qint64 cent = add(u"B"_s, 1);
    EXPECT_EQ(header().total, u"90.00"_s);
    // Restored lines come back newest first, but keep their ids, so the removal below still finds
    // B's line.
    restart();
    EXPECT_EQ(cart(), u"B:1 A:1"_s);
    removeLine(myapp(), cent);
    EXPECT_EQ(header().total, u"99.99"_s);
    EXPECT_EQ(lines()[0].TPC_DtoCom, 0);
}

TEST_F(CartTest, TheMinimumAmountCountsOnlyThePromptPaymentDiscount)
{
    myapp().settings.bloquearVentaImporteMinimo = 50;
    // 60 - 12 = 48 stays below the minimum of 50.
    header() = {.base = u"60.00"_s, .total_descPP = u"12.00"_s};
    EXPECT_FALSE(reachesMinimumAmount(myapp()));
    // 64.02 - 14.02 is exactly 50, which is enough; counting the commercial 5.00 as well would
    // leave 45.
    header() = {.base = u"64.02"_s, .total_descPP = u"14.02"_s, .total_descCIAL = u"5.00"_s};
    EXPECT_TRUE(reachesMinimumAmount(myapp()));
}

TEST_F(CartTest, AnImportRepricesTheLinesButNotTheirGifts)
{
    offerOrderDiscount();
    add(u"B"_s, 6);
    add(u"A"_s, 10);
    setPrice(u"B"_s, 3);
    app.sql("DELETE FROM articles WHERE codic_article = 'A'; DELETE FROM tarixprodu WHERE "
            "codic_article = 'A'");
    // Takes the order discount away, so the total below is the bare sum of the lines.
    myapp().settings.DescuentoAplicado = 0;

    myapp().usuario.clear();
    EXPECT_EQ(CheckProductesCarrito(myapp()), CartResult::Refused);
    logIn();
    EXPECT_EQ(CheckProductesCarrito(myapp()), CartResult::Done);
    // A keeps its line and its price of 10 although the article is gone, and the gift keeps its
    // old 3.40: 6 x 3 + 10 x 10 = 118.
    EXPECT_EQ(cart(), u"B:6 +B:1 A:10"_s);
    EXPECT_EQ(lines()[1].Precio_unitario, u"3.40"_s);
    EXPECT_EQ(header().total, u"118.00"_s);
}

} // namespace
} // namespace vendora

#include "pricing/net_price.h"
#include "pricing/pricing_test.h"
#include "pricing/stored_prices.h"

namespace vendora {
namespace {

class NetPriceTest : public PricingTest {
protected:
    /// Discount, net price and tariff price after a refresh.
    QString refreshed(const char* article)
    {
        UpdateDtos(myapp());
        return myapp()
            .dbConn
            .value("SELECT dto || ' ' || preunet || ' ' || CampoLibre10 FROM articles WHERE "
                   "codic_article = ?",
                   {article})
            .toText();
    }

    void addGeneralDiscount()
    {
        app.sql("INSERT INTO DescxClixPro (codic_client, codic_familia, descuento, CANT_MINIMA) "
                "VALUES ('C1', 'F', 5, 0)");
    }

    void sellInBoxes()
    {
        app.sql(R"(
            UPDATE articles SET unidadmedida = 'UD', unidadmedidaventa = 'CAJ' WHERE codic_article = 'A';
            UPDATE tarixprodu SET unidadmedida = 'UD' WHERE codic_article = 'A';
            INSERT INTO unidadmedida_producto (codic_article, unidadmedida, unidadmedidabase, cantidad, descripcion)
                VALUES ('A', 'CAJ', 'UD', 12, 'Caja'), ('A', 'UD', 'UD', 1, 'Unidad');)");
    }
};

TEST_F(NetPriceTest, WithoutDiscountsTheRowThatEndsFirstIsStoredAsItStands)
{
    app.sql(R"(
        INSERT INTO clients (codic_tarifa, codic_tarifa2) VALUES ('T2', 'T1');
        UPDATE articles SET tarifa1 = 7, unidadmedida = 'UD', unidadmedida_expedicion = 'K';
        INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, preu, FECHAFINAL) VALUES
            ('T2', 'A', NULL, 1, 20260305), ('T2', 'A', '', 2, 20260630), ('T2', 'A', NULL, 3.125, 20260331),
            ('T2', 'A', 'UD', 4, NULL), ('T2', 'B', '', 5, NULL), ('T1', 'B', 'K', 6.5, '');)");
    EXPECT_EQ(refreshed("A"), u"0.0 3.125 3.125"_s);
    EXPECT_EQ(refreshed("B"), u"0.0 6.5 6.5"_s);
    app.sql("DELETE FROM tarixprodu");
    EXPECT_EQ(refreshed("A"), u"0.0 0.0 0"_s);
}

TEST_F(NetPriceTest, WithoutGeneralDiscountsAnArticlesFirstRowIsStored)
{
    addDiscounts("('other','A',10,5), ('C1','A',20,0)");
    myapp().tpcdtoPP = 2;
    EXPECT_EQ(refreshed("A"), u"10.0 9.0 10.00"_s);
    EXPECT_EQ(refreshed("B"), u"0.0 3.4 3.40"_s);
    myapp().settings.preuNetPP = true;
    EXPECT_EQ(refreshed("A"), u"10.0 8.82 10.00"_s);
}

TEST_F(NetPriceTest, WithGeneralDiscountsTheRankingIsStoredUnlessThePriceIsFixed)
{
    sellInBoxes();
    addGeneralDiscount();
    addDiscounts("('C1','A',20,5)");
    EXPECT_EQ(refreshed("A"), u"5.0 114.0 120.00"_s);
    app.sql("UPDATE tarixprodu SET preufixe = 1");
    EXPECT_EQ(refreshed("A"), u"0.0 120.0 120.00"_s);
}

TEST_F(NetPriceTest, TheNoteIsWhatTheCartChargesForOneBaseUnit)
{
    sellInBoxes();
    addDiscounts("('C1','A',10,1), ('C1','A',20,5)");
    EXPECT_EQ(CalculaEquivalencia(myapp(), u"A"_s), u"12 Unidad/CAJ, Unidad a: 9.00€"_s);
    addGeneralDiscount();
    EXPECT_EQ(CalculaEquivalencia(myapp(), u"A"_s), u"12 Unidad/CAJ, Unidad a: 9.00€"_s);

    app.sql("UPDATE tarixprodu SET preufixe = 1");
    myapp().settings.preuNetPP = true;
    myapp().tpcdtoPP = 2;
    EXPECT_EQ(CalculaEquivalencia(myapp(), u"A"_s), u"12 Unidad/CAJ, Unidad a: 9.80€"_s);
    EXPECT_TRUE(lines().empty());
}

TEST_F(NetPriceTest, ThereIsNoNoteWithoutTwoKnownUnits)
{
    for (const char* change : {"UPDATE articles SET unidadmedidaventa = 'UD'",
                               "UPDATE unidadmedida_producto SET cantidad = NULL",
                               "DELETE FROM unidadmedida_producto WHERE unidadmedida = 'UD'"}) {
        app.sql("DELETE FROM unidadmedida_producto");
        sellInBoxes();
        app.sql(change);
        EXPECT_EQ(CalculaEquivalencia(myapp(), u"A"_s), QString()) << change;
    }
}

} // namespace
} // namespace vendora

/*
 * Checks which row of tarixprodu prices an article, and the way round it through a hook. PVP() is
 * asked directly with small sets of rows, and it answers with the price and the tariff that the
 * price came from; the last test goes through a cart line instead.
 */
#include "pricing/prices/unit_price.h"
#include "pricing/pricing_test.h"

namespace vendora {
namespace {

using UnitPriceTest = PricingTest;

TEST_F(UnitPriceTest, ChoosesTheRowByTariffUnitAndEndDate)
{
    // The 7 is the price to fall back on when no row fits, and then the tariff in the answer is
    // empty. One CAJ is 12 UD; PAL has no factor, so its price is 0 although a row was found.
    app.sql("UPDATE articles SET tarifa1 = 7;"
            "INSERT INTO unidadmedida_producto (codic_article, unidadmedida, unidadmedidabase, "
            "cantidad)"
            "VALUES ('A', 'CAJ', 'UD', 12)");
    // A row by the base unit is multiplied: 1.5 x 12 = 18. A price of 0 in T1 passes the search on
    // to T2, and T3 is reached only where a second tariff is named. A row that ends today is
    // already out, unlike a promotion on its last day. Among valid rows an empty end beats a later
    // date, a date beats null, and the first stored row wins a tie.
    const struct {
        const char* what;
        std::string rows; // tariff, unit, price, end date, discount
        const char* unit;
        const char* tarifa2;
        double preu;
        const char* tarifa;
    } cases[] = {
        {"base unit times factor", "('T1','UD',1.5,NULL,0)", "CAJ", "", 18, "T1"},
        {"own unit before base unit", "('T1','UD',1.5,NULL,0), ('T1','CAJ',17,NULL,0)", "CAJ", "",
         17, "T1"},
        {"no row without unit", "('T1','UD',1.5,NULL,0)", "", "", 7, ""},
        {"row without unit times factor", "('T1','',2,NULL,0)", "CAJ", "", 24, "T1"},
        {"no factor", "('T1','',2,NULL,0)", "PAL", "", 0, "T1"},
        {"row without tariff", "('T3','',2,NULL,0), ('','',3,NULL,0)", "", "", 3, ""},
        {"null unit is not priced", "('T1',NULL,2,NULL,0)", "", "", 7, ""},
        {"null unit in any tariff", "('T3',NULL,2,NULL,0)", "", "T2", 2, "T3"},
        {"first tariff", "('T2','UD',2,NULL,0), ('T1','UD',3,NULL,0)", "UD", "T2", 3, "T1"},
        {"second tariff", "('T1','UD',0,NULL,0), ('T2','UD',2,NULL,0)", "UD", "T2", 2, "T2"},
        {"third tariff's base unit", "('T3','UD',2,NULL,0)", "CAJ", "T2", 24, "T3"},
        {"ends today", "('T1','',2,20260305,0)", "", "", 7, ""},
        {"ends tomorrow", "('T1','',2,20260306,0)", "", "", 2, "T1"},
        {"unreadable end", "('T1','',2,'2027-01-01',0)", "", "", 7, ""},
        {"empty end wins", "('T1','',3,20260405,0), ('T1','',2,'',0)", "", "", 2, "T1"},
        {"null end loses", "('T1','',2,NULL,0), ('T1','',3,20260405,0)", "", "", 3, "T1"},
        {"equal ends", "('T1','',2,'',0), ('T1','',3,'',0)", "", "", 2, "T1"},
        {"discount row", "('T1','',1,'',5), ('T1','',3,NULL,NULL)", "", "", 3, "T1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows leave out the article to stay short, so the update gives them all to A.
        app.sql(
            "DELETE FROM tarixprodu;"
            "INSERT INTO tarixprodu (codic_tarifa, unidadmedida, preu, FECHAFINAL, dto) VALUES " +
            c.rows + "; UPDATE tarixprodu SET codic_article = 'A'");
        const resultatPreu price = PVP(
            myapp(),
            {.article = u"A"_s, .unidadmedida = c.unit, .tarifa = u"T1"_s, .tarifa2 = c.tarifa2});
        EXPECT_EQ(price.preu, c.preu);
        EXPECT_EQ(price.tarifa, c.tarifa);
    }
}

TEST_F(UnitPriceTest, IgnoresTrailingBlanksOfAStoredCodeAndNothingElse)
{
    app.sql("UPDATE tarixprodu SET codic_article = iif(codic_article = 'A', 'A  ', 'B 1')");
    // The stored code is now A with two blanks and still matches. B is stored with a blank inside,
    // matches nothing and costs 0.
    EXPECT_EQ(PVP(myapp(), {.article = u"A"_s}).preu, 10);
    EXPECT_EQ(PVP(myapp(), {.article = u"B"_s}).preu, 0);
}

TEST_F(UnitPriceTest, ObradorNiveoHasItsOwnRule)
{
    myapp().settings.nomEmpresa = u"Obrador Niveo"_s;
    // Answering with the quantity proves both that the hook replaces the tariff's 10.00 and that
    // it is told how many are sold.
    myapp().hooks.PVPCustom = [](const peticioPreu& request) {
        return resultatPreu{.preu = request.cantidad};
    };
    add(u"A"_s, 4);
    EXPECT_EQ(lines()[0].Precio_unitario, u"4.00"_s);
}

} // namespace
} // namespace vendora

#pragma once

#include "pricing/cart.h"
#include "support/printers.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace vendora {

/// Customer C1, logged in, on tariff T1, with no discount of any kind. Article A costs 10.00 and B
/// 3.40, both at 21 % VAT; B is sold "buy 6, get 1".
class PricingTest : public testing::Test {
protected:
    PricingTest()
    {
        app.sql(R"(
            INSERT INTO articles (codic_article, desc_article, familia, SubFamilia, grupo_descuento,
                                  codic_ivapro, existencias)
                VALUES ('A', 'Oli d''oliva', 'F', 'S', 'AG', 'N', 100),
                       ('B', 'Birra', '', '', '', 'N', 100);
            INSERT INTO grupiva (codic_ivaneg, codic_ivapro, impost1, impost2)
                VALUES ('', 'N', 21, 0), ('RE', 'N', 21, 5.2), ('', 'R', 10, 0);
            INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, preu)
                VALUES ('T1', 'A', '', 10), ('T1', 'B', '', 3.4);
            INSERT INTO CAPPROMOCIONES (CODIGO, FECHA_INICIO, FECHA_FINAL)
                VALUES ('10', 20260301, 20260305);
            INSERT INTO LINPROMOCIONES (CODIGO, TIPO_LINEA, CODIC_ARTICLE, CANTIDAD, MULTIPLO, CODIGO_LINEA)
                VALUES ('10', 'O', 'B', 6, 1, 1), ('10', 'R', 'B', 1, 1, 1);)");
        logIn();
    }

    MyApp& myapp() { return app.myapp(); }
    std::vector<liniaCarrito>& lines() { return myapp().dbLineas; }
    cabeceraPedido& header() { return myapp().dbCabecera; }

    void logIn()
    {
        myapp().usuario = u"C1"_s;
        myapp().dbCliente = {.codic_client = u"C1"_s, .codic_tarifa = u"T1"_s};
        myapp().settings.DescuentoAplicado = 0;
    }

    /// Starts the app again with the same settings, and restores the cart.
    void restart()
    {
        const Settings settings = myapp().settings;
        app.restart();
        logIn();
        myapp().settings = settings;
        EXPECT_EQ(ReadTemp(myapp()), CartResult::Done);
    }

    /// 10 % from 100 euros on.
    void offerOrderDiscount()
    {
        myapp().settings.DescuentoAplicado = 10;
        myapp().settings.ImporteParaDescuento = 100;
    }

    /// Gives the new line's id.
    qint64 add(const QString& article, double quantity, const QString& unit = {})
    {
        const qint64 id = myapp().linDoc + 1;
        EXPECT_EQ(
            InsertemLinia(myapp(),
                          {.num_producto = article, .Cantidad = quantity, .unidadmedida = unit}),
            CartResult::Done);
        return id;
    }

    void setPrice(const QString& article, double price)
    {
        myapp().dbConn.execute("UPDATE tarixprodu SET preu = ? WHERE codic_article = ?",
                               {price, article});
    }

    /// Each of `rows` is (client, article, percentage, minimum quantity).
    void addDiscounts(const std::string& rows)
    {
        app.sql("INSERT INTO DescxClixPro (codic_client, codic_article, descuento, CANT_MINIMA) "
                "VALUES " +
                rows);
    }

    /// From now on no line can be stored.
    void fillTheDisk()
    {
        app.sql("CREATE TEMP TRIGGER full BEFORE INSERT ON LinVentaTemp "
                "BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END");
    }

    /// As "A:2 B:6 +B:1", with a plus before a gift.
    QString cart()
    {
        QStringList entries;
        for (const liniaCarrito& line : lines()) {
            const QString sign = line.es_promocion ? u"+"_s : QString();
            entries.append(u"%1%2:%3"_s.arg(sign, line.num_producto).arg(line.Cantidad));
        }
        return entries.join(u' ');
    }

    TestApp app;
};

} // namespace vendora

/*
 * Checks how the order header gets its delivery address, by default and by an explicit choice. The
 * fixture gives the customer a fiscal address alone; a test may add listed addresses, calls the
 * function under test and compares the header as one line of text. The header lives in the app, so
 * what one call sets is still there for the next until a test empties it.
 */
#include "ordering/cart/delivery_address.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace vendora {
namespace {

class DeliveryAddressTest : public testing::Test {
protected:
    DeliveryAddressTest()
    {
        customer() = {.codic_client = u"C1"_s, .domicili = u"Fiscal 1"_s, .cp = u"00001"_s};
    }

    Customer& customer() { return app.myapp().dbCliente; }
    cabeceraPedido& header() { return app.myapp().dbCabecera; }

    void listAddresses()
    {
        // Code 3 is inserted after 7, so the last listed is not the highest code. The row of C2
        // shares its street with row 7, so a lookup that ignored the customer could show 00009.
        app.sql("INSERT INTO DireccionEnvioClients (codic_client, codigo, nom_entrega, "
                "dom_entrega, cp_entrega, observacions) VALUES "
                "('C1', 7, 'Bar', 'Mayor 7', '00007', 'Por la mañana'), "
                "('C1', 3, 'Obrador', 'Huerta 3', '00003', NULL), "
                "('C2', 9, 'Otro', 'Mayor 7', '00009', 'Ajena')");
    }

    /// The working address, the one that is sent, and its name, code and remark.
    QString summary()
    {
        const cabeceraPedido& h = header();
        // -1 shows that the header has no code.
        return QStringList{h.domicili + u' ' + h.cp, h.dom_entrega + u' ' + h.cp_entrega,
                           h.nom_entrega, QString::number(h.codigo_entrega.value_or(-1)),
                           h.observacions}
            .join(u'|');
    }

    TestApp app;
};

TEST_F(DeliveryAddressTest, DefaultsPreferTheCustomersOwnThenTheLastListedThenTheFiscalAddress)
{
    applyDeliveryDefaults(app.myapp());
    EXPECT_EQ(summary(), u"Fiscal 1 00001| ||-1|"_s);

    listAddresses();
    applyDeliveryDefaults(app.myapp());
    EXPECT_EQ(header().domicili, u"Fiscal 1"_s) << "an address that is set stays";

    // Emptied first, because an address that is set would stay. The remark expected below is that
    // of row 7, since row 3 has NULL there.
    header() = {};
    applyDeliveryDefaults(app.myapp());
    EXPECT_EQ(summary(), u"Huerta 3 00003|Huerta 3 00003|Obrador|3|Por la mañana"_s);

    header() = {};
    // The customer's own address wins over the list and keeps its own postcode, 00002. Only the
    // name, Bar, comes from the listed row with the same street; its code and remark are not
    // taken.
    customer().dom_entrega = u"Mayor 7"_s;
    customer().cp_ent = u"00002"_s;
    applyDeliveryDefaults(app.myapp());
    EXPECT_EQ(summary(), u"Mayor 7 00002|Mayor 7 00002|Bar|-1|"_s);
}

TEST_F(DeliveryAddressTest, AChoiceSetsBothAddressesAndTheFiscalOneKeepsCodeAndRemark)
{
    listAddresses();
    chooseDeliveryAddress(app.myapp(), u"Mayor 7"_s);
    // An empty choice leaves the previous one as it was.
    chooseDeliveryAddress(app.myapp(), {});
    EXPECT_EQ(summary(), u"Mayor 7 00007|Mayor 7 00007|Bar|7|Por la mañana"_s);

    chooseDeliveryAddress(app.myapp(), u"fiscal"_s);
    EXPECT_EQ(summary(), u"Fiscal 1 00001|Fiscal 1 00001||7|Por la mañana"_s);
}

} // namespace
} // namespace vendora

/*
 * Checks what a change of customer does to a device: the old customer's prices, discounts and
 * lists go at once, and nothing can be ordered until the new customer's data arrives. SetUp() logs
 * one customer in with the back office up, stops the office and logs in another, so each test
 * begins in the awaiting state. The tests start the office again where they need data to come.
 */
#include "back_office_fixture.h"
#include "backoffice/sync/planner.h"
#include "backoffice/uploads/send_order.h"
#include "core/device/device_files.h"
#include "pricing/cart.h"

namespace vendora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const QString kAwaited =
    u"Faltan por descargar sus datos de cliente. Inténtelo de nuevo más tarde."_s;

/// The discounted customer has used the device; the plain one logs in while the back office is
/// down.
class UserChangeTest : public BackOfficeTest {
protected:
    void SetUp() override
    {
        logIn(sample::kHashed.code);
        // Proves there are discounts to lose; without them the later check that none remain would
        // hold for nothing.
        ASSERT_THAT(rows("SELECT 1 FROM articles WHERE dto > 0"), Not(IsEmpty()));
        // One list belongs to customer 1002 and the other to a blank user, so the change has to
        // tell them apart.
        app.sql(
            "INSERT INTO CAPFAVORITOS (NOM, usuario) VALUES ('Suya', '1002'), ('Del invitado', '');"
            "INSERT INTO FAVORITOS (CODIC_ARTICLE, codi, usuario) VALUES "
            "('ACE001', 'Suya', '1002'), ('VIN001', 'Del invitado', '')");
        // With the office down, the second login can download nothing, so what the tables hold
        // afterwards is the work of the change itself.
        office.stop();
        logIn(sample::kPlain.code);
    }

    CartResult addOil()
    {
        app.ui.alerts.clear();
        return InsertemLinia(myapp(), {.num_producto = sample::kOil.code});
    }
};

TEST_F(UserChangeTest, NoneOfThePreviousCustomersPricesDiscountsOrListsRemain)
{
    for (const std::string table :
         {"tarixprodu", "DescxClixPro", "CAPPROMOCIONES", "LINPROMOCIONES", "clients", "CapCobros",
          "capventa", "DireccionEnvioClients"}) {
        EXPECT_THAT(rows("SELECT 1 FROM " + table), IsEmpty()) << table;
    }
    EXPECT_THAT(rows("SELECT 1 FROM articles WHERE dto > 0"), IsEmpty());
    // The blank user's list passes to the new customer, 1001, while the one of 1002 is gone.
    EXPECT_THAT(rows("SELECT NOM, usuario FROM CAPFAVORITOS"), ElementsAre("Del invitado|1001"));
    EXPECT_THAT(rows("SELECT CODIC_ARTICLE FROM FAVORITOS"), ElementsAre("VIN001"));
    EXPECT_TRUE(myapp().dbLinPromociones.empty() && myapp().Habituales.empty());
    EXPECT_TRUE(myapp().awaitingCustomerData);
}

TEST_F(UserChangeTest, NothingIsOrderedUntilTheCustomersDataHasComeEvenAfterARestart)
{
    office.start();
    app.ui.alerts.clear();
    EXPECT_FALSE(myapp().hooks.PreSaveProd({.article = sample::kOil.code, .cantidad = 1}));
    EXPECT_THAT(app.ui.alertMessages(), ElementsAre(kAwaited));
    EXPECT_EQ(addOil(), CartResult::Refused) << "nor is a line made any other way";
    EXPECT_TRUE(myapp().dbLineas.empty());

    app.restart();
    // The flag outlives the process, so a restart is no way round the wait.
    EXPECT_TRUE(myapp().awaitingCustomerData);
    myapp().usuario = sample::kPlain.code;
    DescargarSN(myapp());
    waitForQueue();
    EXPECT_FALSE(myapp().awaitingCustomerData);
    EXPECT_EQ(myapp().dbCliente.nom_comercial, sample::kPlain.name);
    ASSERT_EQ(addOil(), CartResult::Done);
    enviarPedido(myapp());
    EXPECT_THAT(office.uploads(u"docs"_s), Not(IsEmpty()));

    app.restart();
    EXPECT_FALSE(myapp().awaitingCustomerData);
}

TEST_F(UserChangeTest, AnOrderNeverLeavesUnderABlankNameNorWhileTheDataIsAwaited)
{
    office.start();
    logIn(sample::kPlain.code);
    ASSERT_FALSE(myapp().awaitingCustomerData);
    ASSERT_EQ(addOil(), CartResult::Done);
    const Customer customer = myapp().dbCliente;

    // A name of two spaces counts as blank. The flag is clear here, so the name alone has to stop
    // the order.
    myapp().dbCliente.nom_client = u"  "_s;
    enviarPedido(myapp());
    // The full customer goes back first, so that the second refusal rests on the flag alone.
    myapp().dbCliente = customer;
    myapp().awaitingCustomerData = true;
    enviarPedido(myapp());

    EXPECT_THAT(app.ui.alertMessages(), ElementsAre(kAwaited, kAwaited));
    EXPECT_THAT(office.uploads(u"docs"_s), IsEmpty());
    EXPECT_EQ(myapp().dbLineas.size(), 1U) << "the cart stays for later";
}

TEST_F(UserChangeTest, AGuestWhoSucceedsACustomerFetchesTheRootArchiveUntilItComes)
{
    logIn({});
    EXPECT_TRUE(myapp().awaitingCustomerData);
    office.start();
    app.restart();
    // Discards the transfers so far, so that the next call tells what this login fetched.
    newTransfers();
    logIn({});
    EXPECT_THAT(newTransfers(), Contains("RETR VENDORA2.zip"));
    EXPECT_FALSE(myapp().awaitingCustomerData);
}

} // namespace
} // namespace vendora

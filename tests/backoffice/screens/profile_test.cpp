/*
 * Checks the customer's profile twice: as rows read straight from the model, and as a screen
 * reached after a login.
 */
#include "backoffice/screens/profile/profile_rows.h"
#include "support/rig/app_test.h"

namespace vendora {
namespace {

using testing::ElementsAre;

// Reads rows 14 to 18 and finds the role by its name. The position is fixed here, so a row added
// before them has to move kFirstRow too.
QStringList deliveryValues(const Customer& customer)
{
    constexpr int kFirstRow = 14;
    ProfileRows rows;
    rows.show(customer);
    QStringList values;
    for (int row = kFirstRow; row < kFirstRow + 5; ++row) {
        values.append(rows.index(row).data(rows.roleNames().key("value")).toString());
    }
    return values;
}

TEST(ProfileRowsTest, TheDeliveryRowsFallBackOnTheFiscalAddressTogether)
{
    Customer customer{.domicili = u"Mayor 1"_s,
                      .ciutat = u"Reus"_s,
                      .cp = u"43201"_s,
                      .provincia = u"Tarragona"_s,
                      .telefon = u"977"_s,
                      .pob_entrega = u"Vic"_s};
    // Without a delivery street the whole fiscal address is shown, and the delivery town "Vic" is
    // ignored.
    EXPECT_THAT(deliveryValues(customer),
                ElementsAre(u"Mayor 1"_s, u"Reus"_s, u"43201"_s, u"Tarragona"_s, u"977"_s));

    // The street alone switches all five rows. Blank delivery fields then stay blank, so two
    // addresses are never mixed.
    customer.dom_entrega = u"Nou 2"_s;
    EXPECT_THAT(deliveryValues(customer), ElementsAre(u"Nou 2"_s, u"Vic"_s, u""_s, u""_s, u""_s));
}

using ProfileTest = AppTest;

TEST_F(ProfileTest, ItShowsTheCustomerAndLeadsToTheAddressesAndBack)
{
    // Set before the start; with it off, the options are not offered.
    changeSettings = [](Settings& settings) { settings.canviPassword = false; };
    startAs(sample::kPlain.code, sample::kPlain.password);
    myapp().ui.gotoScreen(routes::fichausuario, {});
    expectText(sample::kPlain.name);
    EXPECT_FALSE(sees(u"Opciones"_s));
    screenshot(u"profile"_s);

    scrollUntil(u"Datos de entrega"_s);
    tap(u"Direcciones de entrega"_s);
    expectOverlay(routes::popup);
    // Rotating closes the popup and leaves the profile beneath it.
    rotate();
    expectScreen(routes::fichausuario);

    tap(u"Volver"_s);
    expectScreen(routes::menu);
}

} // namespace
} // namespace vendora

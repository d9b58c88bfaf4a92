/*
 * Checks which delivery date an order gets, until when a day can be chosen, and how the delivery
 * overlay passes its fields on. The date rules are called directly under a set clock. The overlay
 * tests type and tap as a user would, then compare the order header with the answers gathered in
 * `reports.choices`.
 */
#include "ordering/delivery/delivery_date.h"
#include "support/rig/overlay_test.h"
#include "support/test_app.h"

#include <QQuickWindow>

namespace vendora {
namespace {

TEST(DeliveryDateTest, FollowsTheLeadTimeOrTheNextRouteDay)
{
    struct Case {
        int dayOfMarch; ///< the 2nd is a Monday
        const char* marks;
        QString shown;
        // What the header keeps. With a route day found this is today, not the date returned; in
        // the last case both are the next day.
        QString stored;
    };
    // Today never counts as the next route day: from Thursday the 5th with only Thursday marked,
    // the result is the 12th. From Friday the 6th with Monday and Saturday marked it is Monday the
    // 9th, and with Saturday alone the 31st gives simply the day after.
    const Case cases[] = {
        {2, "0,0,1,0,1,0", "20260304", "20260302"}, {4, "0,0,1,0,1,0", "20260306", "20260304"},
        {5, "0,0,0,1,0,0", "20260312", "20260305"}, {6, "1,0,0,0,0,1", "20260309", "20260306"},
        {7, "0,1,0,0,0,0", "20260310", "20260307"}, {31, "0,0,0,0,0,1", "20260401", "20260401"},
    };
    TestApp app;
    MyApp& myapp = app.myapp();
    myapp.rutesSemana = true;
    for (const Case& each : cases) {
        app.sql(std::string("DELETE FROM RUTES_SEMANALS; INSERT INTO RUTES_SEMANALS (Lunes, Martes,"
                            " Miercoles, Jueves, Viernes, Sabado) VALUES (") +
                each.marks + ")");
        app.device.time.setNow({{2026, 3, each.dayOfMarch}, {10, 0}});
        // Each case starts from an empty header, so no date is carried over from the one before.
        myapp.dbCabecera = {};
        EXPECT_EQ(settleDeliveryDate(myapp), each.shown);
        EXPECT_EQ(myapp.dbCabecera.fecha_envio, each.stored);
    }
}

TEST(DeliveryDateTest, TodayCanBeChosenUntilNoon)
{
    FakeTime time;
    const QDate day(2026, 3, 5);
    // Noon is compared in whole seconds: 12:00:00.900 is still in time, 12:00:01 is not.
    time.setNow({day, {12, 0, 0, 900}});
    EXPECT_TRUE(isDeliverable(time, day));
    EXPECT_FALSE(isDeliverable(time, day.addDays(-1)));
    time.setNow({day, {12, 0, 1}});
    EXPECT_FALSE(isDeliverable(time, day));
    EXPECT_TRUE(isDeliverable(time, day.addDays(1)));
}

using DeliveryTest = OverlayTest;

TEST_F(DeliveryTest, TypedValuesStayInTheHeaderButOnlyACompleteAddressIsConfirmed)
{
    changeSettings = [](Settings& settings) { settings.editEntrega = true; };
    startOnListener();
    myapp().ui.showOverlay(routes::entrega, {});
    type("Dirección", "Calle Nueva, 1");
    // Eleven characters but twelve bytes, as ñ takes two in UTF-8. The limit checked below is ten
    // bytes, which the first ten characters would already exceed.
    type("Código postal", "123456789ñ0");
    tap("REALIZAR PEDIDO");
    answer("Valdoria Fogones", "Rellene todos los datos de entrega");
    // A tap at the window's edge closes the overlay, which reports one empty choice. The typed
    // street stays in `domicili`, while `dom_entrega`, filled on confirmation, is still empty.
    tapAt({stage().window().width() - 2, 100});

    ASSERT_EQ(reports.choices.size(), 1);
    EXPECT_FALSE(reports.choices[0]);
    EXPECT_EQ(myapp().dbCabecera.domicili, "Calle Nueva, 1");
    EXPECT_LE(myapp().dbCabecera.cp.toUtf8().size(), 10);
    EXPECT_EQ(myapp().dbCabecera.dom_entrega, "");
}

TEST_F(DeliveryTest, TheSettingsHideTheDateAndLockTheAddressOfThePanelButNotOfTheOlderCard)
{
    changeSettings = [](Settings& settings) { settings.dataEntrega = "OCULTAR"; };
    startOnListener();
    // The locked panel offers no way to enter an address, so the header needs one beforehand for
    // the order to be confirmed.
    myapp().dbCabecera.domicili = "Calle Mayor, 12";
    myapp().ui.showOverlay(routes::entrega, {});
    type("Observaciones", "Por la mañana");
    screenshot("delivery-locked");
    EXPECT_FALSE(sees("Fecha entrega") || sees("Ver Direcciones"));
    tap("REALIZAR PEDIDO");
    EXPECT_EQ(myapp().dbCabecera.observacions, "Por la mañana");
    EXPECT_EQ(myapp().dbCabecera.dom_entrega, "Calle Mayor, 12");
    EXPECT_EQ(myapp().dbCabecera.fecha_envio, "");

    // The same settings are in force, yet this card shows both the date and the button for the
    // addresses.
    myapp().ui.showOverlay(routes::entrega_COPIASEGURIDAD, {});
    expectText("Ver Direcciones");
    screenshot("delivery-card");
    tap("06-03-2026");
    tap("4");
    find("4");
    tap("ACEPTAR");
    answer("Fecha", "Fecha de entrega incorrecta, no puede ser anterior a hoy.", "OK");
    // Neither the refused 4th nor the rotation replaces the date offered at first, so the 6th is
    // what reaches the header.
    rotate();
    tap("REALIZAR PEDIDO");
    ASSERT_EQ(reports.choices.size(), 2);
    EXPECT_EQ(reports.choices.back().value().tipo, ChooserMode::fin);
    EXPECT_EQ(myapp().dbCabecera.fecha_envio, "20260306");
}

} // namespace
} // namespace vendora

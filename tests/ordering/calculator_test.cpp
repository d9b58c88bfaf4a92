/*
 * Checks the calculator twice: first its key logic alone, then the overlay that hands a quantity
 * back to the screen that opened it. The first test feeds key sequences to a fresh Calculator and
 * compares the display. The second registers a small screen that records each result in a shared
 * list, since the screens are built by the app and not by the test.
 */
#include "core/screens/app_screen.h"
#include "ordering/calculator/calculator.h"
#include "support/rig/app_test.h"

namespace vendora {
namespace {

TEST(CalculatorTest, ShowsWhatItsKeysWorkOut)
{
    const QString overflow = "e" + QString(18, u' ') + "0";
    // Entry stops at eight digits and ignores a second point. Results show two decimals unless
    // whole. A second = adds the first operand again: 5 + 3 is 8, then 13. A new operator does not
    // chain: in 5 + 3 x 2 the 5 is dropped, giving 6. With + and -, a percentage is taken of the
    // first operand, so 200 + 10 % is 220. After an overflow or a division by zero, the next digit
    // starts afresh.
    const std::pair<QString, QString> cases[] = {
        {"3", "3"},
        {"0 0 1 2", "12"},
        {"1 2 3 4 5 6 7 8 9", "12345678"},
        {". 5 . 2", "0.52"},
        {"1 0 / 4 =", "2.50"},
        {"1 0 / 5 =", "2"},
        {"5 + 3 = =", "13"},
        {"5 - 0 =", "5"},
        {"5 + 3 x 2 =", "6"},
        {"5 + x 2 =", "10"},
        {"5 + =", "5"},
        {"5 + C 4 =", "4"},
        {"5 + . 5 =", "5.50"},
        {"1 . + 2 =", "3"},
        {"2 0 0 + 1 0 %", "220"},
        {"2 0 0 - 1 0 %", "180"},
        {"2 0 0 x 1 0 %", "20"},
        {"2 0 0 / 1 0 %", "10"},
        {"2 . 5 +/-", "-2.5"},
        {"0 +/-", "0"},
        {"9 9 9 9 9 x 1 0 0 0 =", overflow},
        {"5 / 0 =", overflow},
        {"0 / 0 =", overflow},
        {"5 / 0 = 4", "4"},
    };
    for (const auto& [keys, display] : cases) {
        // Starts on 7 to show that the first digit replaces the initial value: 3 gives 3, not 73.
        Calculator calculator("7");
        for (const QString& key : keys.split(u' ')) {
            calculator.press(key);
        }
        EXPECT_EQ(calculator.display(), display) << keys.toStdString();
    }
}

std::vector<resultatCalcul> results;

class Opener : public AppScreen {
public:
    using AppScreen::AppScreen;
    void calcAccept(const resultatCalcul& result) override { results.push_back(result); }
};

using CalculatorOverlayTest = AppTest;

TEST_F(CalculatorOverlayTest, HandsBackOnlyAnAcceptedQuantityThatIsNotNegative)
{
    constexpr Route<> opener{"opener"};
    start();
    stage().screens().add<Opener>(opener, "Probe.qml", myapp());
    myapp().ui.gotoScreen(opener, {});
    const auto calculate = [this](const QStringList& keys) {
        myapp().ui.showOverlay(routes::calculadora, {}, {.cantidad = "0", .nuevalinea = true});
        for (const QString& key : keys) {
            tap(key);
        }
    };

    // 3 - 5 is -2, which is refused, and the calculator stays open. The tap in the corner closes
    // it, and that still reports a result, with an empty quantity.
    calculate({"3", "-", "5", "OK"});
    answer("Valdoria Fogones", "No puede abonar productos");
    screenshot("calculator");
    tapAt({2, 2});
    expectScreen(opener);
    // OK completes the pending calculation without =, so 4 x 3 is handed back as 12.
    calculate({"4", "x", "3", "OK"});
    expectScreen(opener);

    // Two results for two openings: the refused -2 was never reported.
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0].cantidad, "");
    EXPECT_TRUE(results[0].nuevalinea);
    EXPECT_EQ(results[1].cantidad, "12");
}

} // namespace
} // namespace vendora

/*
 * Exercises screen changes, overlays, alerts and the busy box on a running app. Four routes share
 * one Probe class, which appends each lifecycle call to a global journal, and the tests compare
 * that journal with the expected order. Time moves through advance and settle, so a test can stop
 * in the middle of a transition.
 */
#include "support/rig/app_test.h"

namespace vendora {
namespace {

using testing::ElementsAre;

// Outlives the fixture, since a Probe still writes to it while being destroyed. SetUp clears it
// last, which drops earlier entries and those of the first screen's arrival.
QStringList journal;

/// Writes each of its handlers' calls into the journal.
class Probe : public Screen {
public:
    ~Probe() override { note("destroyed"); }

    // Runs inside onWillHide, letting a test navigate while another change is still under way.
    std::function<void()> whenHiding;

protected:
    void onCreate() override { note("created"); }
    void onDidShow() override { note("shown"); }
    void onWillHide() override
    {
        note("hiding");
        if (whenHiding) {
            whenHiding();
        }
    }

private:
    void note(const char* event) const { journal.append(name() + u' ' + QLatin1StringView(event)); }
};

constexpr Route<> first{"first"};
constexpr Route<> second{"second"};
constexpr Route<> sheet{"sheet"};
constexpr Route<> dialog{"dialog"};
constexpr Transition kFade{Effect::Fade, 200ms};

class StageTest : public AppTest {
protected:
    void SetUp() override
    {
        start();
        for (const Route<> route : {first, second, sheet, dialog}) {
            stage().screens().add<Probe>(route, "Probe.qml");
        }
        ui().gotoScreen(first, kFade);
        settle();
        journal.clear();
    }

    Presenter& ui() { return stage(); }
    // The cast holds because SetUp registers every route as a Probe. The screen must already
    // exist, as the result of find is dereferenced.
    Probe& probe(Route<> route)
    {
        return *static_cast<Probe*>(stage().screens().find(route.name()));
    }
};

TEST_F(StageTest, AScreenLivesOnWhileHiddenUntilItIsRemoved)
{
    ui().gotoScreen(second, kFade);
    // One millisecond short of the 200 ms fade, so "second shown" must still be absent.
    advance(199ms);
    EXPECT_THAT(journal, ElementsAre("first hiding", "second created"));
    advance(1ms);
    EXPECT_EQ(journal.last(), "second shown");
    EXPECT_EQ(ui().previousScreen(), first);

    journal.clear();
    ui().gotoScreen(first, kFade);
    // Removal is asked for while second is still fading out; it is destroyed only after first has
    // been shown. No "first created" appears, because the hidden screen was kept.
    ui().removeScreen(second.name());
    settle();
    EXPECT_THAT(journal, ElementsAre("second hiding", "first shown", "second destroyed"));
}

TEST_F(StageTest, AScreenRemovedWhileItSlidesOutIsBuiltAnew)
{
    ui().gotoScreen(second, kFade);
    // The first screen is still fading out here. Going back to it builds a new one, and the old
    // one is destroyed last, so the two exist side by side for a while.
    ui().removeHidden();
    ui().gotoScreen(first, kFade);
    settle();
    EXPECT_THAT(journal, ElementsAre("first hiding", "second created", "second hiding",
                                     "first created", "first shown", "first destroyed"));
}

TEST_F(StageTest, AnOverlayHidesOnceWhateverTakesItsPlace)
{
    ui().showOverlay(sheet, kFade);
    ui().showOverlay(dialog, kFade);
    // The back key hides the dialog, whose handler then changes the screen, and hideOverlay asks
    // for the same hiding once more. Each overlay must still be told just once.
    probe(dialog).whenHiding = [this] { ui().gotoScreen(second, kFade); };
    pressBack();
    ui().hideOverlay();
    expectScreen(second);

    EXPECT_EQ(journal.count("sheet hiding"), 1);
    EXPECT_EQ(journal.count("dialog hiding"), 1);
    EXPECT_EQ(journal.filter("destroyed").size(), 2);
}

TEST_F(StageTest, AlertsQueueUpAndTheBackKeyDismissesOne)
{
    std::vector<Alert::Answer> answers;
    const auto record = [&](Alert::Answer answer) { answers.push_back(answer); };
    auto gone = std::make_unique<QObject>();
    ui().ask({"Uno", "<b>1</b>", {"NO", "SI"}}, &myapp().lifetime, record);
    ui().ask({"Dos", "2"}, &myapp().lifetime, record);
    ui().ask({"Tres", "3"}, gone.get(), record);
    // The alert's context object dies while the alert waits in the queue. "Tres" is still put up
    // and answered, but its callback is not called.
    gone.reset();

    answer("Uno", "<b>1</b>", "SI");
    pressBack();
    answer("Tres", "3");
    // "SI" is the second button and gives index 1; the back key gives an empty answer.
    EXPECT_THAT(answers, ElementsAre(1, std::nullopt));
    EXPECT_EQ(ui().currentScreen(), first);
}

TEST_F(StageTest, TheBusyBoxKeepsItsTextAndNeverOutstaysAHide)
{
    ui().showBusy();
    // A box that is already up keeps its first text, even across a change of screen.
    ui().showBusy("Otro");
    ui().gotoScreen(second, kFade);
    settle();
    EXPECT_TRUE(sees("Cargando..."));

    ui().hideBusy(100ms);
    // Showing again cancels the pending hide and brings in the new text.
    ui().showBusy("Enviando...");
    advance(1s);
    EXPECT_TRUE(sees("Enviando..."));

    ui().showBusy("Tarde", 100ms);
    // Works the other way round too: a hide cancels a show that is still waiting out its delay.
    ui().hideBusy();
    advance(1s);
    EXPECT_FALSE(stage().busyIndicator().isUp());
}

} // namespace
} // namespace vendora

/*
 * Registers a screen that appends each overlay result to the fixture's `reports`, and starts the
 * app on it, so that a test can compare what came back.
 */
#include "support/rig/overlay_test.h"

#include "shell/information/information_screen.h"

namespace vendora {

class OverlayTest::Listener final : public InformationScreen {
public:
    Listener(MyApp& myapp, Reports& reports) : InformationScreen(myapp), m_reports(reports) {}

    void popupSelect(const std::optional<resultatSeleccio>& result) override
    {
        // Empty results are kept too, so the list's size counts the reports, not the choices made.
        m_reports.choices.push_back(result);
    }
    void popupTextSelect(const std::optional<resultatText>& result) override
    {
        m_reports.texts.push_back(result);
    }
    void resumeSearch(const resultatCerca& result) override
    {
        m_reports.searches.push_back(result);
    }

private:
    Reports& m_reports;
};

void OverlayTest::startOnListener()
{
    constexpr Route<> kListener{"listener"};
    startAs(sample::kPlain.code, sample::kPlain.password);
    stage().screens().add<Listener>(kListener, "Vendora/Shell/EnquiriesView.qml", myapp(), reports);
    myapp().ui.gotoScreen(kListener, {});
    expectScreen(kListener);
}

} // namespace vendora

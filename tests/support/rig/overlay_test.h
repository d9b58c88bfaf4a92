#pragma once

#include "core/screens/results.h"
#include "support/rig/app_test.h"

namespace vendora {

/// The app with a screen that only notes what its overlays report.
class OverlayTest : public AppTest {
protected:
    struct Reports {
        std::vector<std::optional<resultatSeleccio>> choices;
        std::vector<std::optional<resultatText>> texts;
        std::vector<resultatCerca> searches;
    };

    /// Starts the app as the plain customer, and goes to that screen.
    void startOnListener();

    Reports reports;

private:
    class Listener;
};

} // namespace vendora

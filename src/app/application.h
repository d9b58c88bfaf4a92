#pragma once

#include "core/myapp.h"
#include "ui/stage/stage.h"

namespace vendora {

/// The whole app on one device: its state, its window and what connects them.
class Application {
public:
    Application(Settings settings, const Platform& platform);
    ~Application();
    Q_DISABLE_COPY_MOVE(Application)

    /// Opens the window and starts the timers; the landing screen follows from the event loop.
    void start();

    MyApp& myapp() { return m_myapp; }
    Stage& stage() { return m_stage; }

private:
    void openWindow();
    void startTimers();
    void announceReload();
    void continueStartUp();
    void showScreen1();

    Stage m_stage;
    MyApp m_myapp;
    std::vector<std::unique_ptr<Timer>> m_timers;
};

/// What must be set before the Qt application object is made, and before any thread starts.
void prepareProcess();

} // namespace vendora

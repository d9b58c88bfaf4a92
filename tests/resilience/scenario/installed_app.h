#pragma once

#include "core/myapp.h"
#include "support/fake_presenter.h"
#include "support/fakes.h"

namespace vendora {

/// The app without a window on a given home folder, which several processes may use in turn.
class InstalledApp {
public:
    InstalledApp(const QString& home, const QString& configFile);

    /// Runs the login chain to its end.
    void logIn(const QString& user);
    /// Handles events until no download queue runs.
    void finishDownloads();

    FakeDevice device;
    FakePresenter ui;
    MyApp myapp;
};

} // namespace vendora

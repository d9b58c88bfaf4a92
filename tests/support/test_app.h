#pragma once

#include "core/myapp.h"
#include "support/fake_presenter.h"
#include "support/fakes.h"
#include "support/printers.h"

#include <functional>
#include <memory>

namespace vendora {

/// The app without a window: the embedded edition on a fake device, its storage prepared.
class TestApp {
public:
    /// `configFile` is laid over the edition, as `--config` does.
    explicit TestApp(QString configFile = {});

    MyApp& myapp() { return *m_myapp; }

    /// Forgets all that was in memory and starts again on the same device.
    void restart();

    /// Runs statements that set up a case, and fails the test when one of them fails.
    void sql(std::string_view statements);

    /// Handles events, while fake time passes, until `done` holds; false after 20 real seconds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done);

    FakeDevice device;
    FakePresenter ui;

private:
    QString m_configFile;
    std::unique_ptr<MyApp> m_myapp;
};

} // namespace vendora

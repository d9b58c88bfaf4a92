#pragma once

#include "app/application.h"
#include "core/screens/routes.h"
#include "support/printers.h"
#include "support/rig/ui_driver.h"
#include "support/sample_back_office.h"
#include "support/sample_data.h"

#include <gmock/gmock.h>

/// Ends a test of the back key on a device that has none, saying why.
#define SKIP_WITHOUT_BACK_KEY()                                                                    \
    if (!hasBackKey())                                                                             \
    GTEST_SKIP() << deviceName.toStdString() << " has no back key"

namespace vendora {

/// The real app on a fresh fake device, against a sample back office of its own.
///
/// $VENDORA_DEVICE names another default device and $VENDORA_LANDSCAPE starts it on its side, so
/// that any test's screenshots can be taken on every device.
class AppTest : public testing::Test, public UiDriver {
protected:
    /// `edition` names a file of editions/ that is laid over the embedded one.
    explicit AppTest(const QString& edition = {});

    /// Starts the app, or starts it again on the same device, and waits for the landing screen.
    void start();
    /// Starts with the privacy policy accepted and waits for the home screen.
    void startAsGuest();
    /// The same with a remembered login; `secret` is the password, or its digest for a hashed one.
    void startAs(const QString& user, const QString& secret);

    /// Searches the catalogue from the search panel of the screen in front, by touch.
    void searchCatalogue(const QString& words);

    MyApp& myapp() { return m_app->myapp(); }
    Stage& stage() override { return m_app->stage(); }
    FakeTime& fakeTime() override { return device.time; }

    /// Checks every figure of money and every percentage that the screen in front, its overlay and
    /// an open alert hand their views against the app's forms of them, and gives how many it saw.
    qsizetype expectMoneyInItsForms();

    /// Runs statements that set up a case on the running app's database.
    void sql(std::string_view statements);

    /// Only Android devices have a back key.
    bool hasBackKey() const;
    /// Goes back by the back key where the device has one, else by the on-screen `control` that
    /// leads the same way.
    void back(const QString& control);

    // To be set before a start.
    QString deviceName;
    std::function<void(Settings&)> changeSettings;

    FakeDevice device;
    SampleBackOffice backOffice;

private:
    std::unique_ptr<Application> m_app;
};

} // namespace vendora

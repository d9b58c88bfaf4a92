/*
 * Builds the app from its settings on the fake device and presenter, and drives it by fake time.
 */
#include "support/test_app.h"

#include "core/settings/edition.h"
#include "core/startup.h"

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace vendora {

TestApp::TestApp(QString configFile) : m_configFile(std::move(configFile))
{
    restart();
}

void TestApp::restart()
{
    // The old app is destroyed before the new one is built; `device` is left as it is, so what it
    // holds outlives the restart.
    m_myapp.reset();
    ui = {};
    const auto settings = loadSettings(m_configFile);
    if (const auto* error = std::get_if<SettingsError>(&settings)) {
        throw std::runtime_error(error->message.toStdString());
    }
    m_myapp = std::make_unique<MyApp>(std::get<Settings>(settings), device.platform(), ui);
    prepareStorage(*m_myapp);
}

void TestApp::sql(std::string_view statements)
{
    Database& database = m_myapp->dbConn;
    EXPECT_TRUE(database.executeOnce(statements))
        << database.lastError().toStdString() << " in " << statements;
}

bool TestApp::waitUntil(const std::function<bool()>& done)
{
    constexpr int kPatienceMs = 20'000;
    return QTest::qWaitFor(
        [&] {
            // Each unmet check moves fake time on by 50 ms, then asks again at once.
            if (!done()) {
                device.time.advance(50ms);
            }
            return done();
        },
        kPatienceMs);
}

} // namespace vendora

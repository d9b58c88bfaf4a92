/*
 * Builds the app on a home folder with a fake device and presenter, and runs logins until their
 * downloads have ended. The members are declared so that device and ui exist before myapp is built
 * on them.
 */
#include "resilience/scenario/installed_app.h"

#include "backoffice/access/login_chain.h"
#include "core/device/device_files.h"
#include "core/settings/edition.h"
#include "core/startup.h"

#include <QTest>

namespace vendora {
namespace {

Platform platformAt(FakeDevice& device, const QString& home)
{
    Platform platform = device.platform();
    platform.folders = createFolders(home).value();
    return platform;
}

} // namespace

InstalledApp::InstalledApp(const QString& home, const QString& configFile)
    : myapp(std::get<Settings>(loadSettings(configFile)), platformAt(device, home), ui)
{
    prepareStorage(myapp);
}

void InstalledApp::logIn(const QString& user)
{
    myapp.usuario = user;
    DescargarSNLogin(myapp, user.isEmpty() ? user : GetLastUser(myapp), &myapp.lifetime, [] {});
    finishDownloads();
}

void InstalledApp::finishDownloads()
{
    constexpr int kPatienceMs = 60'000;
    const auto finished = [this] {
        // The device's clock is fake, so each poll moves it by 50 ms for whatever waits on it;
        // kPatienceMs is real time.
        device.time.advance(50ms);
        return !myapp.downloads.queueRunning;
    };
    if (!QTest::qWaitFor(finished, kPatienceMs)) {
        qFatal("The download queue does not end");
    }
}

} // namespace vendora

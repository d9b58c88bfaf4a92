#include "app/application.h"
#include "core/settings/edition.h"
#include "platform/device/home_lock.h"
#include "platform/services/desktop_services.h"
#include "platform/services/keychain_secret_store.h"
#include "ui/capture/desktop_capture.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

using namespace vendora;

namespace {

struct Options {
    QString config;
    QString home;
    QString device;
};

Options parseOptions(const QCoreApplication& application)
{
    const QCommandLineOption config(u"config"_s, u"A TOML file laid over the edition."_s,
                                    u"FILE"_s);
    const QCommandLineOption home(u"home"_s, u"The folder that holds the device's folders."_s,
                                  u"DIR"_s, defaultHome());
    const QCommandLineOption device(u"device"_s, deviceProfileNames().join(u" | "_s), u"NAME"_s,
                                    deviceProfileNames().constFirst());
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({config, home, device});
    parser.process(application);
    return {parser.value(config), parser.value(home), parser.value(device)};
}

/// The busy box's spinner can turn during a blocking transfer only on a thread of its own. The
/// software renderer, which also serves a run without a display, does without one: in Qt 6.4 its
/// thread can miss the request to stop, and the app would then never end.
void chooseRenderLoop()
{
    const bool drawsInSoftware = qEnvironmentVariable("QT_QUICK_BACKEND") == u"software" ||
                                 qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(u"offscreen");
    if (!drawsInSoftware && qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
        qputenv("QSG_RENDER_LOOP", "threaded");
    }
}

int refuse(const QString& reason)
{
    std::cerr << "vendora: " << reason.toStdString() << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    chooseRenderLoop();
    prepareProcess();
    const QGuiApplication qtApplication(argc, argv);
    QGuiApplication::setApplicationName(u"vendora"_s);
    quitOnTerminationSignals();

    const Options options = parseOptions(qtApplication);
    const auto settings = loadSettings(options.config);
    if (const auto* error = std::get_if<SettingsError>(&settings)) {
        return refuse(error->message);
    }
    const auto device = deviceProfile(options.device);
    if (!device) {
        return refuse(u"--device: there is no device named %1"_s.arg(options.device));
    }
    // Before anything in the home is touched, so that a second process leaves the first one's
    // alone.
    const HomeLock lock(options.home);
    if (lock.state() == HomeLock::State::InUse) {
        return refuse(
            u"%1: another process of the app is using this home folder"_s.arg(options.home));
    }
    const auto folders =
        lock.state() == HomeLock::State::Held ? createFolders(options.home) : std::nullopt;
    if (!folders) {
        return refuse(u"%1: the home folder cannot be written"_s.arg(options.home));
    }

    SystemClock clock;
    EventLoopScheduler scheduler;
    DesktopServices system(folders->temporary);
    KeychainSecretStore secrets(folders->documents);
    DesktopPushService push;
    DesktopCapture capture;
    Application app(std::get<Settings>(settings),
                    {*device, *folders, clock, scheduler, system, secrets, push, capture});
    app.start();
    return QGuiApplication::exec();
}

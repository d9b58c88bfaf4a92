/*
 * Joins the app's state, stage, screens and timers and brings them up in two steps. The
 * constructor adds the screens; start() opens the window, sets the timers and returns, and
 * continueStartUp() follows from the scheduler to prepare the storage and show the first screen.
 * Callbacks on the stage and the delayed step are tied to the lifetime object in the state, and
 * the repeating timers are held by the application itself.
 */
#include "app/application.h"

#include "app/back_key.h"
#include "app/notifications.h"
#include "backoffice/screens/backoffice_screens.h"
#include "backoffice/sync/planner.h"
#include "backoffice/uploads/statistics.h"
#include "catalogue/catalogue_screens.h"
#include "core/screens/app_screen.h"
#include "core/startup.h"
#include "ordering/ordering_screens.h"
#include "platform/console.h"
#include "platform/device/memory.h"
#include "platform/sql/database.h"
#include "shell/shell_screens.h"
#include "ui/theme/appearance.h"

#include <QCoreApplication>
#include <QtQml/qqmlextensionplugin.h>

// The QML modules are static plugins, which must be named here to be linked in. The macros refer
// to global symbols, so they stand outside the namespace.
Q_IMPORT_QML_PLUGIN(Vendora_UiPlugin)
Q_IMPORT_QML_PLUGIN(Vendora_BackofficePlugin)
Q_IMPORT_QML_PLUGIN(Vendora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Vendora_CataloguePlugin)
Q_IMPORT_QML_PLUGIN(Vendora_OrderingPlugin)

namespace vendora {

namespace {

AppearanceSettings appearanceOf(const MyApp& myapp)
{
    const DeviceFacts& device = myapp.device;
    // Points per unit of content width: a window 400 points wide over content of 800 gives 0.5,
    // and a bar of 100 is then drawn 50 points high. The content width must not be zero.
    const double unit = myapp.platform.device.points().width() / device.content.width();
    return {
        .barColor = myapp.settings.ColorBarra,
        .selectionColor = myapp.settings.ColorSelection,
        .accentColor = myapp.settings.ColorAuxiliar1,
        .phone = device.esTelf,
        .android = device.isAndroid(),
        .unit = unit,
        .barHeight = device.HeightBar * unit,
        .buttonSize = device.sizeButton * unit,
        .actionButtonSize = device.sizeButtonAction * unit,
    };
}

void printDevice(const MyApp& myapp)
{
    const DeviceProfile& profile = myapp.platform.device;
    qCInfo(console).noquote() << "Content" << myapp.device.content << "pixels" << profile.pixels
                              << profile.platformName << profile.platformVersion << profile.model;
}

} // namespace

// The stage is declared before the state, which receives it here. The screens then get a reference
// to the state, so they can only be added once both exist.
Application::Application(Settings settings, const Platform& platform)
    : m_stage(platform.scheduler), m_myapp(std::move(settings), platform, m_stage)
{
    addBackofficeScreens(m_stage.screens(), m_myapp);
    addShellScreens(m_stage.screens(), m_myapp);
    addCatalogueScreens(m_stage.screens(), m_myapp);
    addOrderingScreens(m_stage.screens(), m_myapp);
}

Application::~Application()
{
    // The stage outlives the state that its screens refer to.
    m_stage.screens().clear();
}

void Application::start()
{
    printDevice(m_myapp);
    openWindow();
    listenToNotifications(m_myapp);
    startTimers();
    // The window is already open when this step runs. Nothing past it happens unless the
    // scheduler's time reaches 150 ms.
    m_myapp.platform.scheduler.after(150ms, &m_myapp.lifetime, [this] { continueStartUp(); });
}

void Application::openWindow()
{
    // Connected before the window opens, so a change of orientation during opening also adapts the
    // measures.
    QObject::connect(&m_stage, &Stage::orientationChanged, &m_myapp.lifetime,
                     [this] { AdaptaMesures(m_myapp.device, m_stage.orientation()); });
    m_stage.open(m_myapp.settings.nomEmpresa, m_myapp.platform.device.points(),
                 appearanceOf(m_myapp));
}

void Application::startTimers()
{
    const auto every = [this](Scheduler::Duration interval, Scheduler::Action action) {
        // The handles are kept in the last member, which is destroyed before the state that the
        // actions use.
        m_timers.push_back(m_myapp.platform.scheduler.every(interval, std::move(action)));
    };
    // This edition counts no session time and sends no statistics; the hourly download below runs
    // in all editions.
    if (!m_myapp.settings.isValdoriaFogones()) {
        every(kSessionTick, [this] { addSessionTime(m_myapp); });
        every(10min, [this] { EnviaStatS(m_myapp); });
    }
    every(1h, [this] {
        const auto announce = [this] { announceReload(); };
        // The same action is passed for both callbacks, so the screens are told to reload in
        // either case.
        DescargarSN(m_myapp, announce, announce);
    });
}

void Application::announceReload()
{
    for (Screen* screen : m_stage.screens().all()) {
        // The cast is not checked, so each screen on the stage must be an AppScreen.
        qobject_cast<AppScreen*>(screen)->onRecordsReloaded();
    }
}

void Application::continueStartUp()
{
    // Measures and storage are ready before the edition's hook runs, and the hook runs before the
    // first screen is shown.
    AdaptaMesures(m_myapp.device, m_stage.orientation());
    prepareStorage(m_myapp);
    if (m_myapp.device.isAndroid()) {
        QObject::connect(&m_stage, &Stage::backKeyReleased, &m_myapp.lifetime,
                         [this] { answerBackKey(m_myapp, m_stage.screens()); });
    }
    m_myapp.hooks.canvisDB();
    showScreen1();
}

void Application::showScreen1()
{
    m_myapp.ui.removeHidden();
    m_myapp.ui.gotoScreen(routes::identify, {Effect::Fade, 250ms});
}

void prepareProcess()
{
    // The web view, though loaded on first use, cannot work without this.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    shareOneMemoryPool();
    configureSqlite();
}

} // namespace vendora

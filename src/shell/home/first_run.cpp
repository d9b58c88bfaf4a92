/*
 * Leads a new user through the privacy question, an offer to log in and a tour, as a small state
 * machine. Every change of phase goes through enter, which signals the view; the answers arrive in
 * callbacks. The login overlay is opened through m_openLogin, and the tour goes on only when
 * resumeAfterLogin is called afterwards.
 */
#include "shell/home/first_run.h"

#include "core/device/device_files.h"
#include "core/myapp.h"
#include "core/screens/routes.h"
#include "shell/privacy_question.h"

#include <array>

namespace vendora {

namespace {

constexpr std::array kButtonTexts{
    "Puede buscar el producto que desee, filtrar por las diferentes categorías o buscar entre "
    "todas las marcas disponibles",
    "Acceda a sus productos habituales y realice sus pedidos rápidamente",
    "Gestione sus productos favoritos, puede organizarlos en listas para encontrarlos fácilmente",
    "Visualice los productos que ha comprado, termine de realizar el pedido y envíelo para "
    "procesarlo",
    "Acceda a otras opciones, puede ver sus recibos pendientes, consultar su histórico de "
    "documentos o su información de cuenta",
};

} // namespace

FirstRun::FirstRun(MyApp& myapp, std::function<void()> openLogin)
    : myapp(myapp), m_openLogin(std::move(openLogin))
{
}

void FirstRun::begin()
{
    if (!privacyAccepted(myapp)) {
        enter(Phase::Asking);
        myapp.ui.hideBusy();
        askAboutPrivacy();
    }
}

void FirstRun::resumeAfterLogin()
{
    // The check keeps a login closed in any other phase from starting the tour.
    if (m_phase == Phase::LoggingIn) {
        enter(Phase::Touring);
    }
}

int FirstRun::stepCount()
{
    // The welcome comes on top of the 5 texts, which makes 6 steps, 0 to 5; step 1 shows text 0.
    return 1 + static_cast<int>(kButtonTexts.size());
}

QString FirstRun::text() const
{
    if (m_step > 0) {
        return QString::fromUtf8(kButtonTexts.at(static_cast<size_t>(m_step) - 1));
    }
    return u"¡BIENVENIDO A %1!\n\n"
           "Vamos a ayudarle a conocer la aplicación antes de dar sus primeros pasos"_s.arg(
               myapp.settings.nomEmpresa.toUpper());
}

void FirstRun::next()
{
    if (m_step + 1 < stepCount()) {
        ++m_step;
        emit changed();
    } else {
        enter(Phase::Over);
    }
}

void FirstRun::askAboutPrivacy()
{
    myapp.ui.ask(privacyQuestion(), this, [this](Alert::Answer answer) {
        if (answer == 0) {
            readPolicy();
        } else if (answer == 1) {
            acceptPolicy();
        } else {
            // The back key is no answer, and nothing goes on without one.
            askAboutPrivacy();
        }
    });
}

void FirstRun::readPolicy()
{
    myapp.ui.removeHidden();
    myapp.ui.gotoScreen(routes::about, {Effect::SlideLeft, 150ms});
    enter(Phase::Touring);
}

void FirstRun::acceptPolicy()
{
    acceptPrivacy(myapp);
    if (myapp.isLoggedIn()) {
        enter(Phase::Touring);
    } else {
        // The phase stays Asking during this second, so isRunning() remains true and the toolbar
        // goes on ignoring taps.
        myapp.platform.scheduler.after(1s, this, [this] { offerLogin(); });
    }
}

void FirstRun::offerLogin()
{
    myapp.ui.ask({u"Iniciar sesión"_s, u"¿Quiere iniciar sesión?"_s, {u"MÁS TARDE"_s, u"SI"_s}},
                 this, [this](Alert::Answer answer) {
                     if (answer == 1) {
                         // Set first, so that resumeAfterLogin finds the phase even if the overlay
                         // closes at once.
                         enter(Phase::LoggingIn);
                         m_openLogin();
                     } else {
                         enter(Phase::Touring);
                     }
                 });
}

void FirstRun::enter(Phase phase)
{
    m_phase = phase;
    emit changed();
}

} // namespace vendora

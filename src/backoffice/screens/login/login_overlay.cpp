#include "backoffice/screens/login/login_overlay.h"

#include "backoffice/access/form_checks.h"
#include "backoffice/access/login_chain.h"
#include "backoffice/link/connectivity.h"
#include "backoffice/requests/account_requests.h"
#include "backoffice/requests/password_change.h"
#include "core/device/device_files.h"

#include <QPointer>

namespace vendora {
namespace {

constexpr Transition kClosing{Effect::ZoomFade, 300ms};
constexpr auto kTimeToDraw = 100ms;

const QString kTitle = u"Validación"_s;
const QString kInvalidUser = u"Usuario no válido"_s;
const QString kWrongPassword = u"Contraseña incorrecta"_s;
const QString kNotRemembered = u"No se han podido recordar el usuario y la contraseña en este "
                               "dispositivo: la próxima vez deberá iniciar sesión de nuevo."_s;

} // namespace

LoginOverlay::LoginOverlay(MyApp& myapp) : AppScreen(myapp), m_registration(myapp.settings) {}

void LoginOverlay::onCreate()
{
    m_parameters = parameters(routes::validateuser).value_or(LoginParameters{});
    const auto login = changesPassword() ? std::nullopt : GetRememberedLogin(myapp);
    if (login) {
        startWork([this, login = *login] {
            if (passes(ComprovaCredencials(myapp, login))) {
                enterAs(login.user);
            }
        });
    } else if (hasRememberedLogin(myapp) || myapp.settings.Identification || !isOverLanding()) {
        showForm();
    } else {
        startWork([this] { startSession({}); });
    }
}

void LoginOverlay::onWillHide()
{
    if (std::exchange(m_workPending, false)) {
        myapp.ui.hideBusy();
    }
    beneath().validateUser(m_result);
}

std::optional<Transition> LoginOverlay::backKeyTransition() const
{
    return isDismissible() ? std::optional(kClosing) : std::nullopt;
}

void LoginOverlay::dismiss()
{
    close(kClosing);
}

void LoginOverlay::leaveForm()
{
    if (isDismissible()) {
        dismiss();
    } else if (isClosable() && !m_busy) {
        // Half a login is of no use, and would bring the form up again at the next start.
        ForgetRememberedLogin(myapp);
        startWork([this] { startSession({}); });
    }
}

void LoginOverlay::showConditions()
{
    myapp.ui.removeHidden();
    myapp.ui.gotoScreen(routes::about, {Effect::SlideLeft, 150ms});
}

void LoginOverlay::logIn()
{
    if (!isAcceptedAsUser(m_user)) {
        tell(kInvalidUser);
    } else if (!isAcceptedAsPassword(m_pass)) {
        tell(kWrongPassword);
    } else {
        myapp.ui.showBusy();
        startWork([this] {
            const CredentialCheck check = ComprovaCredencials(myapp, m_user, m_pass);
            myapp.ui.hideBusy(200ms);
            if (passes(check)) {
                offerToRemember(check.login);
            }
        });
    }
}

bool LoginOverlay::passes(const CredentialCheck& check)
{
    switch (check.outcome) {
    case CredentialCheck::Outcome::Match:
        return true;
    case CredentialCheck::Outcome::Offline:
        myapp.ui.alert({u"Alert"_s, kOfflineMessage});
        break;
    case CredentialCheck::Outcome::UnknownUser:
        tell(u"Usuario incorrecto"_s);
        break;
    case CredentialCheck::Outcome::WrongPassword:
        tell(kWrongPassword);
        break;
    }
    showForm();
    return false;
}

void LoginOverlay::offerToRemember(const RememberedLogin& login)
{
    myapp.ui.ask(
        {kTitle, u"¿Quiere recordar el usuario y contraseña?"_s, {u"Cancelar"_s, u"Aceptar"_s}},
        this, [this, login](Alert::Answer answer) {
            if (answer == 1 && !SetRememberedLogin(myapp, login)) {
                myapp.ui.ask({kTitle, kNotRemembered}, this,
                             [this, login](Alert::Answer) { enterAs(login.user); });
                return;
            }
            enterAs(login.user);
        });
}

void LoginOverlay::enterAs(const QString& user)
{
    if (!isShown()) {
        return;
    }
    myapp.ui.showBusy();
    startWork([this, user] {
        myapp.usuario = user;
        startSession(GetLastUser(myapp));
    });
}

void LoginOverlay::startSession(const QString& previousUser)
{
    // The overlay may be closed during the downloads, and its opener must still learn of the
    // session.
    AppScreen& opener = beneath();
    DescargarSNLogin(myapp, previousUser, &opener, [&opener, overlay = QPointer(this)] {
        if (overlay && overlay->isShown()) {
            overlay->onSessionStarted();
        } else {
            opener.validateUser(resultatValidacio{});
        }
    });
}

void LoginOverlay::onSessionStarted()
{
    m_result.emplace();
    if (isOverLanding()) {
        myapp.ui.gotoScreen(routes::menu, {Effect::Fade, 250ms});
    } else {
        dismiss();
    }
}

void LoginOverlay::askForPassword()
{
    if (!isAcceptedAsUser(m_user)) {
        tell(kInvalidUser);
        return;
    }
    startWork([this] {
        tellAsCompany(
            DemanaContrasenya(myapp, m_user).isDone()
                ? u"Su solicitud ha sido enviada, en breve recibirá un correo con su contraseña"_s
                : u"Ha habido un error al intentar enviar su solicitud"_s);
        showForm();
    });
}

void LoginOverlay::sendRegistration()
{
    if (const auto problem = registrationProblem(myapp.settings, m_registration.values())) {
        myapp.ui.alert({u"Registro"_s, *problem});
        return;
    }
    startWork([this] {
        if (const Transfer sent = EnviaRegistre(myapp, m_registration.values()); sent.isDone()) {
            onRegistered();
        } else {
            tellAsCompany(sent.failureText());
        }
        showForm();
    });
}

void LoginOverlay::onRegistered()
{
    tellAsCompany(u"Registro enviado correctamente, en breve recibirá un correo "_s +
                  (myapp.settings.B2C ? u"con sus credenciales."_s : u"para su validación."_s));
    if (!isOverLanding()) {
        dismiss();
        return;
    }
    m_registration.clear();
    m_user.clear();
    m_pass.clear();
    m_registering = false;
    emit typedChanged();
    emit stateChanged();
}

void LoginOverlay::CanviarPass()
{
    if (m_pass.isEmpty()) {
        tell(kWrongPassword);
    } else if (m_newpass.isEmpty() || m_confirmpass.isEmpty()) {
        tell(u"Debe indicar una nueva contraseña"_s);
    } else if (m_newpass != m_confirmpass) {
        tell(u"Las contraseñas no coinciden"_s);
    } else {
        startWork([this] {
            if (const CredentialCheck check = checkCurrentPassword(myapp, m_pass); passes(check)) {
                replacePassword(check.kind);
            }
        });
    }
}

void LoginOverlay::replacePassword(AccountKind kind)
{
    switch (changePassword(myapp, kind, m_newpass)) {
    case Transfer::Outcome::Done:
        tell(u"Su contraseña ha sido modificada"_s);
        dismiss();
        return;
    case Transfer::Outcome::Offline:
        myapp.ui.alert({u"Alert"_s, kOfflineMessage});
        break;
    case Transfer::Outcome::Failed:
        tell(u"No ha sido posible cambiar su contraseña"_s);
        break;
    }
    showForm();
}

bool LoginOverlay::isOverLanding() const
{
    return myapp.ui.currentScreen() == routes::identify;
}

void LoginOverlay::showForm()
{
    m_formShown = true;
    m_busy = false;
    emit stateChanged();
}

void LoginOverlay::startWork(Scheduler::Action work)
{
    m_busy = true;
    emit stateChanged();
    m_workPending = true;
    after(kTimeToDraw, [this, work = std::move(work)] {
        if (std::exchange(m_workPending, false)) {
            work();
        }
    });
}

void LoginOverlay::tell(const QString& message)
{
    myapp.ui.alert({kTitle, message});
}

void LoginOverlay::tellAsCompany(const QString& message)
{
    myapp.ui.alert({company(), message});
}

} // namespace vendora

#pragma once

#include "backoffice/access/credentials.h"
#include "backoffice/screens/login/registration_form.h"
#include "core/screens/app_screen.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `validateuser`: logging in, registering, and asking for or changing a password. It shows nothing
/// while it checks a remembered login or lets a guest in.
class LoginOverlay : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QString company READ company CONSTANT)
    Q_PROPERTY(bool dismissible READ isDismissible CONSTANT)
    Q_PROPERTY(bool closable READ isClosable CONSTANT)
    Q_PROPERTY(bool changesPassword READ changesPassword CONSTANT)
    Q_PROPERTY(bool offersRegistration READ offersRegistration CONSTANT)
    Q_PROPERTY(vendora::RegistrationForm* registration READ registration CONSTANT)
    Q_PROPERTY(bool formShown MEMBER m_formShown NOTIFY stateChanged)
    Q_PROPERTY(bool busy MEMBER m_busy NOTIFY stateChanged)
    Q_PROPERTY(bool registering MEMBER m_registering NOTIFY stateChanged)
    Q_PROPERTY(QString user MEMBER m_user NOTIFY typedChanged)
    Q_PROPERTY(QString pass MEMBER m_pass NOTIFY typedChanged)
    Q_PROPERTY(QString newpass MEMBER m_newpass NOTIFY typedChanged)
    Q_PROPERTY(QString confirmpass MEMBER m_confirmpass NOTIFY typedChanged)

public:
    explicit LoginOverlay(MyApp& myapp);

    QString company() const { return myapp.settings.nomEmpresa; }
    bool isDismissible() const { return m_parameters.amagarSN || m_parameters.canviapass; }
    /// Whether the form has a way out: where no login is demanded, the landing screen's form,
    /// which only half a remembered login brings up, lets the customer go on as a guest.
    bool isClosable() const
    {
        return isDismissible() || (!myapp.settings.Identification && isOverLanding());
    }
    bool changesPassword() const { return m_parameters.canviapass; }
    bool offersRegistration() const { return myapp.settings.Registration && !changesPassword(); }
    RegistrationForm* registration() { return &m_registration; }

    Q_INVOKABLE void logIn();
    Q_INVOKABLE void askForPassword();
    Q_INVOKABLE void sendRegistration();
    Q_INVOKABLE void CanviarPass();
    Q_INVOKABLE void showConditions();
    Q_INVOKABLE void dismiss();
    /// The form's close button: closes the overlay, or on the landing screen goes on as a guest.
    Q_INVOKABLE void leaveForm();

signals:
    void stateChanged();
    void typedChanged();

protected:
    void onCreate() override;
    void onWillHide() override;
    std::optional<Transition> backKeyTransition() const override;

private:
    bool isOverLanding() const;
    /// Shows the form, ready for another attempt.
    void showForm();
    /// Locks the form and runs blocking work once the last touch has been drawn. Closing the
    /// overlay before then calls it off.
    void startWork(Scheduler::Action work);
    void tell(const QString& message);
    void tellAsCompany(const QString& message);

    /// True for a match; otherwise it tells the user and shows the form.
    bool passes(const CredentialCheck& check);
    void offerToRemember(const RememberedLogin& login);
    void enterAs(const QString& user);
    void startSession(const QString& previousUser);
    void onSessionStarted();
    void onRegistered();
    void replacePassword(AccountKind kind);

    LoginParameters m_parameters;
    RegistrationForm m_registration;
    QString m_user;
    QString m_pass;
    QString m_newpass;
    QString m_confirmpass;
    bool m_formShown = false;
    bool m_busy = false;
    bool m_registering = false;
    bool m_workPending = false;
    std::optional<resultatValidacio> m_result;
};

} // namespace vendora

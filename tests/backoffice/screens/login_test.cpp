/*
 * Drives the login form through the app's screens against the sample back office: logging in,
 * remembering a login, registering, recovering and changing a password, and starting on damaged
 * data. Tests reach the form either as the compulsory first screen or as an overlay opened by a
 * guest, because success and closing lead elsewhere in each case. The steps run as a customer's
 * would, and each message box is answered before the next step. A further start() within a test is
 * a later launch on the same device, so what the device has kept decides which screen comes up.
 */
#include "backoffice/access/remembered_login.h"
#include "backoffice/access/session_start.h"
#include "core/device/device_files.h"
#include "platform/crypto/digest.h"
#include "platform/files/files.h"
#include "support/rig/app_test.h"

namespace vendora {
namespace {

using testing::Contains;
using testing::Not;

const QString kTitle = u"Validación"_s;
const QString kCompany = u"Valdoria Fogones"_s;
const QString kRememberQuestion = u"¿Quiere recordar el usuario y contraseña?"_s;
const QString kOffline = u"La aplicación requiere conexión a internet."_s;
const QString kRegistered =
    u"Registro enviado correctamente, en breve recibirá un correo para su validación."_s;

class LoginTest : public AppTest {
protected:
    // The setting has to be changed before start(), which then leads to the form instead of the
    // menu. Waiting for the login button makes sure that the form is there before a test types
    // into it.
    void startAtTheForm()
    {
        changeSettings = [](Settings& settings) { settings.Identification = true; };
        start();
        acceptPrivacy(myapp());
        expectText(u"btnini"_s);
    }

    // Puts the form over the menu, where it can be closed, unlike the compulsory form.
    void openAsGuest()
    {
        startAsGuest();
        myapp().ui.showOverlay(routes::validateuser, {});
        expectText(u"btnini"_s);
    }

    // Only submits the form. What follows differs from test to test, so the caller answers the
    // message that comes up.
    void logIn(const QString& user, const QString& password)
    {
        type(u"Usuario"_s, user);
        type(u"Contraseña"_s, password);
        tap(u"btnini"_s);
    }

    // Leaves the terms ticked, so one more tap on that box unticks it.
    void fillRegistration()
    {
        tap(u"REGISTRARME"_s);
        type(u"Email (*)"_s, u"ana@bar.es"_s);
        type(u"Empresa (*)"_s, u"Bar Ana"_s);
        type(u"NIF (*)"_s, u"B123"_s);
        type(u"Teléfono (*)"_s, u"600111222"_s);
        tap(u"checkterminos"_s);
    }

    // Needs a session. The password change opens under the same route as the login form.
    void openPasswordChange()
    {
        myapp().ui.gotoScreen(routes::fichausuario, {});
        tap(u"Opciones"_s);
        tap(u"Cambiar password"_s);
        expectOverlay(routes::validateuser);
    }

    void change(const QString& present, const QString& wanted, const QString& repeated)
    {
        type(u"Contraseña"_s, present);
        type(u"Nueva Contraseña"_s, wanted);
        type(u"Confirma Contraseña"_s, repeated);
        tap(u"CAMBIAR CONTRASEÑA"_s);
    }

    QString textOf(const QString& field) { return find(field).property("text").toString(); }
};

TEST_F(LoginTest, ARememberedLoginEntersSilentlyNextTime)
{
    startAtTheForm();
    EXPECT_FALSE(sees(u"Cerrar"_s));
    // Runs only where the device has a back key. Cancelling the question keeps the app open at the
    // form, so the test can go on.
    if (hasBackKey()) {
        pressBack();
        answer(kCompany, u"¿Quiere salir de la aplicación?"_s, u"Cancelar"_s);
    }
    screenshot(u"login"_s);

    logIn(sample::kHashed.code, sample::kHashed.password);
    answer(kTitle, kRememberQuestion);
    expectScreen(routes::menu);
    EXPECT_EQ(myapp().dbCliente.nom_comercial, sample::kHashed.name);
    // The device keeps the SHA-256 digest of the password, not the password.
    EXPECT_EQ(device.secrets.secret, sha256Hex(sample::kHashed.password));

    // The second launch must reach the menu with no form and no question.
    start();
    expectScreen(routes::menu);
    EXPECT_EQ(myapp().usuario, sample::kHashed.code);
}

TEST_F(LoginTest, ARefusedLoginLeavesTheFormForAnotherAttempt)
{
    startAtTheForm();
    // Each row holds user, password and expected message. The user code becomes part of a server
    // path, as in users/1001/1001.dll, so a code with "../" is refused as malformed. For the
    // unknown user 9999 the message depends on the password typed.
    const QList<QStringList> refusals{
        {u"text"_s, u"x"_s, u"Usuario no válido"_s},
        {u"../1001"_s, u"x"_s, u"Usuario no válido"_s},
        {u"9999"_s, u"x"_s, u"Usuario incorrecto"_s},
        {u"9999"_s, u"text"_s, u"Contraseña incorrecta"_s},
        {u"1001"_s, u"OLIVO2026"_s, u"Contraseña incorrecta"_s},
    };
    // All attempts use the same open form: a refusal must leave it usable for the next one.
    for (const QStringList& refusal : refusals) {
        logIn(refusal[0], refusal[1]);
        answer(kTitle, refusal[2]);
        expectOverlay(routes::validateuser);
    }

    logIn(sample::kPlain.code, sample::kPlain.password);
    // Declining the question still logs the customer in, but nothing may be stored.
    answer(kTitle, kRememberQuestion, u"Cancelar"_s);
    expectScreen(routes::menu);
    EXPECT_EQ(myapp().usuario, sample::kPlain.code);
    EXPECT_FALSE(hasRememberedLogin(myapp()));
}

TEST_F(LoginTest, ARememberedLoginThatCannotBeCheckedShowsTheForm)
{
    start();
    // The login is stored and the server stopped after start() has returned; the launch still
    // comes to check it and meets the missing connection.
    SetRememberedLogin(myapp(), {sample::kPlain.code, sample::kPlain.password});
    backOffice.stop();
    answer(u"Alert"_s, kOffline);
    expectText(u"btnini"_s);
    // Being offline proves nothing against the login, so it has to be kept for a later start.
    EXPECT_TRUE(GetRememberedLogin(myapp()));

    // Without its secret the remembered login cannot be used, and the next launch asks again.
    device.secrets.erase();
    start();
    expectText(u"btnini"_s);
}

TEST_F(LoginTest, LoggingInOverAnotherScreenStaysThere)
{
    openAsGuest();
    screenshot(u"login-over-home"_s);
    tap(u"Cerrar"_s);
    expectScreen(routes::menu);

    // The login must return to the screen beneath the overlay, not to the menu.
    myapp().ui.gotoScreen(routes::consultas, {});
    myapp().ui.showOverlay(routes::validateuser, {});
    logIn(sample::kPlain.code, sample::kPlain.password);
    answer(kTitle, kRememberQuestion);
    expectScreen(routes::consultas);
    EXPECT_EQ(myapp().dbCliente.nom_comercial, sample::kPlain.name);
}

TEST_F(LoginTest, AScreenFollowsASessionThatStartsAfterTheOverlayWasClosed)
{
    openAsGuest();
    // With this table emptied, a tile seen later can only come from data loaded after the login.
    sql("DELETE FROM DESTACADOS");
    // A login waits for the queue under way.
    myapp().downloads.queueRunning = true;
    logIn(sample::kPlain.code, sample::kPlain.password);
    answer(kTitle, kRememberQuestion);
    // The credentials are accepted at this point, while the busy queue still holds back the rest
    // of the session's start.
    waitUntil([this] { return myapp().isLoggedIn(); });
    // Closes the overlay in that gap. Nothing may bring it back, and the menu still has no tiles.
    back(u"Cerrar"_s);
    advance(1s);
    ASSERT_FALSE(myapp().ui.esOverlay());
    EXPECT_FALSE(sees(u"tile"_s));

    // Once the queue is free the session goes on, and the menu must refresh although the overlay
    // that began it is gone.
    myapp().downloads.queueRunning = false;
    expectScreen(routes::menu);
    expectText(u"tile"_s);
}

TEST_F(LoginTest, WithoutProtectedStorageTheCustomerIsToldAndNoStartIsATrap)
{
    const QString notRemembered =
        u"No se han podido recordar el usuario y la contraseña en este dispositivo: la próxima "
        "vez deberá iniciar sesión de nuevo."_s;
    // Both devices go through the whole sequence in one test, so each round has to set up its own
    // storage state and orientation.
    for (const QString& name : {u"android-phone"_s, u"ipad"_s}) {
        SCOPED_TRACE(name.toStdString());
        deviceName = name;
        // With the storage unavailable the question is still asked, and the failure is told only
        // after the customer has agreed.
        device.secrets.available = false;
        startAsGuest();
        tap(u"Menú"_s);
        tap(u"INICIAR SESION"_s);
        logIn(sample::kPlain.code, sample::kPlain.password);
        answer(kTitle, kRememberQuestion);
        screenshot(u"login-not-remembered-"_s + name);
        answer(kTitle, notRemembered);
        expectScreen(routes::menu);
        EXPECT_EQ(myapp().usuario, sample::kPlain.code);
        EXPECT_FALSE(hasRememberedLogin(myapp()));

        // Nothing was remembered, so the launch goes on as a guest, with an empty user, instead of
        // stopping at the form.
        start();
        expectScreen(routes::menu);
        EXPECT_EQ(myapp().usuario, u""_s);

        // Half a login, whose secret the storage has lost, brings up a form that lets the
        // customer go on as a guest.
        device.secrets.available = true;
        SetRememberedLogin(myapp(), {sample::kPlain.code, sample::kPlain.password});
        // Drops the secret alone; the user code stored beside it stays.
        device.secrets.secret.reset();
        start();
        expectText(u"btnini"_s);
        rotate();
        screenshot(u"login-half-remembered-"_s + name);
        // Closing the form must also forget the half login, or each later launch would bring the
        // form up again.
        tap(u"Cerrar"_s);
        expectScreen(routes::menu);
        EXPECT_EQ(myapp().usuario, u""_s);
        EXPECT_FALSE(hasRememberedLogin(myapp()));
        // Turns the device back for the next round.
        rotate();
    }
}

TEST_F(LoginTest, ClosingTheOverlayCallsOffItsCheckAndTheBusyBox)
{
    openAsGuest();
    type(u"Usuario"_s, sample::kPlain.code);
    type(u"Contraseña"_s, sample::kPlain.password);
    pressKey(Qt::Key_Return);
    // Hides the form straight after submitting, before the user file has been requested.
    myapp().ui.hideOverlay({Effect::Fade, 300ms});
    advance(1s);
    expectScreen(routes::menu);
    // The file was never fetched, so the check was really called off and not merely ignored when
    // it ended.
    EXPECT_THAT(backOffice.ftpRequests(), Not(Contains(u"RETR users/1001/1001.dll"_s)));
}

TEST_F(LoginTest, AForgottenPasswordIsAskedForByUserCode)
{
    startAtTheForm();
    const QString link = u"¿HAS OLVIDADO LA CONTRASEÑA?"_s;
    // With no user typed, the request is refused on the device.
    tap(link);
    answer(kTitle, u"Usuario no válido"_s);

    type(u"Usuario"_s, u"1001"_s);
    // A failed upload is reported and leaves the form as it was, so the same link can be tapped
    // again.
    backOffice.refuseUploads();
    tap(link);
    answer(kCompany, u"Ha habido un error al intentar enviar su solicitud"_s);

    backOffice.refuseUploads(false);
    tap(link);
    answer(kCompany,
           u"Su solicitud ha sido enviada, en breve recibirá un correo con su contraseña"_s);
    // The refused attempt leaves no file, so only the second one counts.
    ASSERT_EQ(backOffice.uploads(u"actions"_s).size(), 1);
    EXPECT_EQ(backOffice.readUpload(u"actions"_s, backOffice.uploads(u"actions"_s).first()),
              "1001\n");
}

TEST_F(LoginTest, RegisteringOnTheLandingScreenEmptiesTheForm)
{
    startAtTheForm();
    fillRegistration();
    // Unticks the box that the helper ticked, to show that registration is refused without it.
    tap(u"checkterminos"_s);
    tap(u"btnreg"_s);
    answer(u"Registro"_s, u"Debe aceptar los términos y condiciones"_s);
    tap(u"checkterminos"_s);
    screenshot(u"registration-foot"_s);

    // Going to the login and back must keep the typed values: they are not entered again before
    // the upload.
    tap(u"INICIAR SESIÓN"_s);
    tap(u"REGISTRARME"_s);
    advance(1s);
    screenshot(u"registration"_s);
    rotate();
    // The box for offers starts unticked and stays so through a rotation; only the customer's tap
    // may tick it.
    EXPECT_FALSE(find(u"checkofertas"_s).property("checked").toBool());
    tap(u"checkofertas"_s);
    tap(u"btnreg"_s);
    answer(kCompany, kRegistered);
    ASSERT_EQ(backOffice.uploads(u"actions"_s).size(), 1);
    // The typed values go out in the order company, email, telephone, NIF, joined by semicolons.
    EXPECT_EQ(backOffice.readUpload(u"actions"_s, backOffice.uploads(u"actions"_s).first()),
              ";Bar Ana;ana@bar.es;600111222;B123;;;;;1\n");

    // There is no screen beneath to return to, so the form goes back to its login part, and a new
    // registration starts blank.
    expectText(u"btnini"_s);
    tap(u"REGISTRARME"_s);
    EXPECT_EQ(textOf(u"Email (*)"_s), u""_s);
    EXPECT_FALSE(find(u"checkterminos"_s).property("checked").toBool());
    EXPECT_FALSE(find(u"checkofertas"_s).property("checked").toBool());
}

TEST_F(LoginTest, RegisteringElsewhereClosesTheOverlayOnceItIsSent)
{
    openAsGuest();
    fillRegistration();
    backOffice.refuseUploads();
    tap(u"btnreg"_s);
    // Only a part of the message is known, so it is looked for in all the texts on screen.
    waitUntil([this] { return texts().join(u' ').contains(u"Archivo error 452"); });
    tap(u"Aceptar"_s);

    backOffice.refuseUploads(false);
    // Sends again without filling anything in, which works only if the failure kept the fields.
    tap(u"btnreg"_s);
    answer(kCompany, kRegistered);
    expectScreen(routes::menu);
}

TEST_F(LoginTest, ReadingTheConditionsIsNoWayRoundTheLogin)
{
    startAtTheForm();
    tap(u"REGISTRARME"_s);
    tap(u"Ver condiciones"_s);
    expectScreen(routes::about);
    tap(u"Volver"_s);
    expectText(u"btnini"_s);
    // The conditions can be read without a session, but going back must end on the compulsory
    // login and not on the menu.
    EXPECT_EQ(myapp().ui.currentScreen(), routes::identify.name());
}

TEST_F(LoginTest, ACustomerChangesThePasswordAndLogsInWithIt)
{
    startAs(sample::kPlain.code, sample::kPlain.password);
    openPasswordChange();
    // Three refusals come first: a repetition that differs, a wrong present password, and a new
    // password of two words. Each must leave the form ready for the next try.
    change(sample::kPlain.password, u"nueva"_s, u"otra"_s);
    answer(kTitle, u"Las contraseñas no coinciden"_s);
    screenshot(u"password"_s);
    change(u"mala"_s, u"nueva"_s, u"nueva"_s);
    answer(kTitle, u"Contraseña incorrecta"_s);
    change(sample::kPlain.password, u"la nueva"_s, u"la nueva"_s);
    answer(kTitle, u"No ha sido posible cambiar su contraseña"_s);

    change(sample::kPlain.password, u"nueva"_s, u"nueva"_s);
    answer(kTitle, u"Su contraseña ha sido modificada"_s);
    expectScreen(routes::fichausuario);

    // The launch enters without the form, so the remembered login must have followed the change.
    start();
    expectScreen(routes::menu);
    EXPECT_EQ(myapp().usuario, sample::kPlain.code);

    // The remembered login has to go first, or the launch would skip the form on which both
    // passwords are tried.
    ForgetRememberedLogin(myapp());
    startAtTheForm();
    logIn(sample::kPlain.code, sample::kPlain.password);
    answer(kTitle, u"Contraseña incorrecta"_s);
    logIn(sample::kPlain.code, u"nueva"_s);
    answer(kTitle, kRememberQuestion);
    expectScreen(routes::menu);
}

TEST_F(LoginTest, AStartOnADamagedDatabaseSaysSoAndLeavesTheFileAsItIs)
{
    startAsGuest();
    // An unsent cart line gives the file something that the customer could lose.
    sql("INSERT INTO LinVentaTemp (num_producto, Cantidad) VALUES ('A1', 12)");
    // Closed before the file is read and overwritten, so that SQLite has no open handle on it.
    myapp().dbConn.close();
    QByteArray damaged = readFile(myapp().pathDB).value();
    // Overwrites bytes 4096 to 12287 with as many others. The size and the first 4096 bytes, with
    // SQLite's header, stay the same, so the file still looks like a database.
    damaged.replace(4096, 2 * 4096, QByteArray(2 * 4096, '\x5a'));
    ASSERT_TRUE(writeFile(myapp().pathDB, damaged));

    start();
    expectText(kDeviceDataFails);
    screenshot(u"device-data-damaged"_s);
    answer(u"Datos del dispositivo"_s, kDeviceDataFails, u"Aceptar"_s);
    // Byte for byte the same: the start neither repaired nor replaced the file.
    EXPECT_EQ(readFile(myapp().pathDB), damaged);
}

} // namespace
} // namespace vendora

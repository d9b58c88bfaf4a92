/*
 * Opens the newsletter's page when it answers, and otherwise asks the user and uploads a
 * subscription request for the back office by FTP.
 */
#include "shell/side_menu/newsletter.h"

#include "backoffice/ftp/ftp_connection.h"
#include "backoffice/link/connectivity.h"
#include "backoffice/uploads/script.h"
#include "core/helpers/dates.h"
#include "core/screens/busy_work.h"
#include "platform/files/files.h"

namespace vendora {

namespace {

const QString kTitle = u"Newsletter"_s;

void sendRequest(MyApp& myapp)
{
    if (!CheckInternet(myapp)) {
        myapp.ui.alert({u"Alert"_s, kOfflineMessage});
        return;
    }
    const Settings& settings = myapp.settings;
    const QByteArray request =
        requestFields({settings.emailNewsLetter, u"NEWSLETTER"_s, myapp.usuario});
    // The stamp and the user name tell requests apart: for user U7 and stamp S, the files are
    // mail_U7S.dll here and mail_S_U7.dll on the server.
    const QString stamp = localStamp(myapp.platform.clock);
    const QString local = myapp.dataPath(u"Tmp/mail_%1%2.dll"_s.arg(myapp.usuario, stamp));
    const QString remote =
        u"%1actions/mail_%2_%3.dll"_s.arg(settings.FtpFolder, stamp, myapp.usuario);
    // Nothing is uploaded unless the local file was written, and the confirmation appears only
    // when both steps succeed.
    if (writeFile(local, request) && newConnection(myapp).upload(local, remote)) {
        myapp.ui.alert({kTitle, u"Su solicitud ha sido procesada"_s});
    }
}

} // namespace

void offerNewsletter(MyApp& myapp)
{
    const QUrl page(myapp.settings.emailNewsLetter);
    if (myapp.http.answers({.url = page, .timeout = 10s})) {
        myapp.platform.system.openUrl(page);
        return;
    }
    myapp.ui.ask({kTitle, u"¿Quiere suscribirse a nuestra newsletter?"_s, {u"SI"_s, u"NO"_s}},
                 &myapp.lifetime, [&myapp](Alert::Answer answer) {
                     // Here SI is the first button, answer 0, unlike in the privacy question.
                     if (answer == 0) {
                         whileBusy(myapp, [&myapp] { sendRequest(myapp); });
                     }
                 });
}

} // namespace vendora

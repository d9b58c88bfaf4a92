/*
 * Shows the company's pages and the dates of the data, and holds the user until the privacy policy
 * is accepted. `choose` sets the page for a topic and signals the change. The back button, and the
 * back key while acceptance is pending, lead to `back`, which asks the privacy question if needed
 * and ends in `leave`.
 */
#include "shell/information/about_screen.h"

#include "core/device/device_files.h"
#include "shell/privacy_question.h"

#include <QFileInfo>

namespace vendora {
namespace {

QString shown(const QDateTime& moment)
{
    return moment.toString(u"dd/MM/yyyy hh:mm");
}

} // namespace

QString AboutScreen::lastUpdate() const
{
    const qint64 stamp = readDeviceStamps(myapp)[StampLine::Sync].toLongLong();
    return shown(QDateTime::fromSecsSinceEpoch(stamp));
}

// Every check passes a file through the data directory.
QString AboutScreen::lastCheck() const
{
    return shown(QFileInfo(myapp.directoriCache).lastModified());
}

void AboutScreen::choose(Topic topic)
{
    m_topic = topic;
    switch (topic) {
    case Topic::Information:
        m_page = companyPage(myapp.settings, u"informacion.html"_s);
        break;
    case Topic::Terms:
        m_page = companyPage(myapp.settings, u"terminos.html"_s);
        break;
    case Topic::Location:
        m_page = myapp.settings.ubicacion;
        break;
    // This topic has no page, so `m_page` keeps the previous one.
    case Topic::Data:
        break;
    }
    // `lastUpdate` and `lastCheck` share this signal and are read again with each choice.
    emit topicChanged();
}

void AboutScreen::openSystemSettings()
{
    myapp.platform.system.openUrl(QUrl(u"app-settings:"_s));
}

void AboutScreen::back()
{
    if (privacyAccepted(myapp)) {
        leave();
        return;
    }
    myapp.ui.ask(privacyQuestion(), this, [this](Alert::Answer answer) {
        // Answer 1 is the second button, SI; after LEER, answer 0, the user stays here to read.
        if (answer == 1) {
            acceptPrivacy(myapp);
            leave();
        }
    });
}

bool AboutScreen::answerBackKey()
{
    if (privacyAccepted(myapp)) {
        return false;
    }
    back();
    return true;
}

// Whoever came from the landing screen's form has no session yet, and must not get round the login.
void AboutScreen::leave()
{
    if (myapp.ui.previousScreen() == routes::identify) {
        myapp.ui.gotoScreen(routes::identify, {Effect::SlideRight, 150ms});
    } else {
        goHome();
    }
}

} // namespace vendora

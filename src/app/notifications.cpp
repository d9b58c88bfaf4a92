/*
 * One callback sorts push events: a registration updates the token in the shared app state, and
 * anything else is shown in alerts.
 */
#include "app/notifications.h"

#include "core/myapp.h"

namespace vendora {

namespace {

void showNotification(MyApp& myapp, const PushEvent& event)
{
    const QString& company = myapp.settings.nomEmpresa;
    myapp.ui.alert({u"Notificación "_s + company, event.message, {u"OK"_s}});
    // Events of other types get the first alert alone and leave the badge as it is.
    if (event.type == PushEvent::Type::Remote || event.type == PushEvent::Type::Local) {
        myapp.platform.push.setBadge(0);
        myapp.ui.alert({event.title.isEmpty() ? company : event.title, event.message, {u"OK"_s}});
    }
}

} // namespace

void listenToNotifications(MyApp& myapp)
{
    // The callback keeps a reference to `myapp`, which must therefore outlive the registration.
    myapp.platform.push.registerDevice(myapp.settings.pushSenderId,
                                       [&myapp](const PushEvent& event) {
                                           if (event.type == PushEvent::Type::RemoteRegistration) {
                                               myapp.token = event.token;
                                           } else {
                                               showNotification(myapp, event);
                                           }
                                       });
}

} // namespace vendora

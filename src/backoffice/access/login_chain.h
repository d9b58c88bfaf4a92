#pragma once

#include <QObject>

#include <functional>

namespace vendora {

struct MyApp;

/// Takes `usuario` ("" for a guest), which the caller has just set, to a started session: wipes the
/// data of `previousUser` when that is someone else, fetches and imports what is due, and reloads
/// the records. It puts the busy box up and takes it down again.
///
/// `previousUser` is `GetLastUser` after a credential check and "" for a guest. The chain calls
/// `SetLastUser` itself, once the wipe is safely done; the caller must not.
///
/// `onDone` runs once the session has started, possibly before this returns, and does the
/// navigation. It is left out when `owner` has been destroyed, but the chain goes on to its end.
void DescargarSNLogin(MyApp& myapp, const QString& previousUser, QObject* owner,
                      std::function<void()> onDone);

} // namespace vendora

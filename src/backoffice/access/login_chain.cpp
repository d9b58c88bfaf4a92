#include "backoffice/access/login_chain.h"

#include "backoffice/access/session_start.h"
#include "backoffice/access/user_change.h"
#include "backoffice/link/connectivity.h"
#include "backoffice/sync/download_plan.h"
#include "backoffice/sync/download_queue.h"
#include "backoffice/sync/sql_lines.h"
#include "backoffice/sync/sync_database.h"
#include "core/device/device_files.h"
#include "core/startup.h"
#include "platform/archive/zip.h"
#include "platform/console.h"
#include "platform/files/disk.h"

#include <QPointer>

#include <memory>

namespace vendora {
namespace {

/// What is left of a login once its user is in place. It lives as long as one of its callbacks is
/// pending.
class LoginChain : public std::enable_shared_from_this<LoginChain> {
public:
    LoginChain(MyApp& myapp, bool isNewUser, QObject* owner, std::function<void()> onDone)
        : m_myapp(myapp), m_isNewUser(isNewUser), m_owner(owner), m_onDone(std::move(onDone))
    {
    }

    void start()
    {
        // A queue that runs for someone else ends as soon as its extraction does.
        if (m_myapp.downloads.queueRunning) {
            m_myapp.ui.showBusy();
            m_myapp.platform.scheduler.after(100ms, &m_myapp.lifetime,
                                             [self = shared_from_this()] { self->start(); });
            return;
        }
        // Nothing more is written beside a database that fails; the session start says so.
        if (m_myapp.dbConn.storageFault()) {
            finish();
            return;
        }
        if (m_isNewUser) {
            wipeHomePictures(m_myapp);
        }
        if (!CheckInternet(m_myapp)) {
            finish();
            return;
        }
        plan();
        m_syncDue = m_myapp.downloads.downSincro;
        m_myapp.ui.showBusy(u"Cargando..."_s, 100ms);
        const auto self = shared_from_this();
        BaixaFitxers(m_myapp,
                     {.categoriesFromRoot = true,
                      .import = [self](SyncPayload payload) { return self->import(payload); },
                      .finished = [self] { self->finish(); }});
    }

private:
    void plan()
    {
        if (!planDownloads(m_myapp)) {
            return;
        }
        if (m_isNewUser) {
            for (const Archive& archive : kArchives) {
                m_myapp.downloads.*archive.due = true;
            }
        } else if (!m_myapp.isLoggedIn() && !m_myapp.awaitingCustomerData &&
                   readDeviceStamps(m_myapp).user.isEmpty() && hasStarterDatabase()) {
            m_myapp.downloads.downSincro = false;
        }
    }

    ImportOutcome import(SyncPayload payload)
    {
        const ImportOutcome outcome = payload == SyncPayload::SqlLinesOnly
                                          ? ImportarSincro(m_myapp)
                                          : ImportarSincro2(m_myapp);
        m_imported = outcome == ImportOutcome::Imported;
        if (m_imported) {
            setAwaitingCustomerData(m_myapp, false);
        }
        return outcome;
    }

    void finish()
    {
        // No archive is installed where it would leave the disk without room for a cart.
        if (m_syncDue && !m_imported &&
            disk::available(m_myapp.directoriCache) < kFreeSpaceReserve) {
            qCWarning(console) << "The sync archive cannot be installed: the disk is full";
            m_myapp.ui.alert({.title = kDeviceDataTitle, .message = kDeviceDataNoRoom});
        }
        IniciaSessio(m_myapp, m_imported);
        if (m_owner) {
            m_onDone();
        }
        m_myapp.ui.hideBusy(200ms);
    }

    MyApp& m_myapp;
    bool m_isNewUser;
    QPointer<QObject> m_owner;
    std::function<void()> m_onDone;
    bool m_imported = false;
    bool m_syncDue = false;
};

} // namespace

void DescargarSNLogin(MyApp& myapp, const QString& previousUser, QObject* owner,
                      std::function<void()> onDone)
{
    const bool isNewUser = myapp.usuario != previousUser;
    // Until the wipe has been done, the next login must still see a change of user.
    if (isNewUser && !myapp.dbConn.storageFault() && wipePreviousUser(myapp)) {
        SetLastUser(myapp, myapp.usuario);
    }
    std::make_shared<LoginChain>(myapp, isNewUser, owner, std::move(onDone))->start();
}

} // namespace vendora

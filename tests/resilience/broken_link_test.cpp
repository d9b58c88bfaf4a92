/*
 * Cuts the FTP connection at one step after another and checks what the app keeps and says: the
 * remembered login, the catalogue and its sync stamp, and an order that may or may not have
 * arrived. cutAt() sets the fault, then a login check, a sync or send() runs into it. The steps
 * share one app, so each round starts from what the last one left behind.
 */
#include "backoffice/access/credentials.h"
#include "backoffice/link/connectivity.h"
#include "backoffice/uploads/send_order.h"
#include "core/device/device_files.h"
#include "pricing/cart.h"
#include "pricing/paid_mark.h"
#include "resilience/scenario/installed_app.h"
#include "support/printers.h"
#include "support/sample_back_office.h"
#include "support/scripted_ftp_server.h"

#include <gmock/gmock.h>

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// The sample back office's files, served by a server that cuts the connection at one step.
class BrokenLinkTest : public testing::Test {
protected:
    BrokenLinkTest()
    {
        server.configure(app.myapp.settings);
        app.myapp.settings.FtpFolder.clear();
        app.logIn(kLogin.user);
        SetRememberedLogin(app.myapp, kLogin);
    }

    /// Cuts the session that many after the next one, or else all.
    void cutAt(FtpStep step, std::optional<int> later = {})
    {
        // Sessions are numbered from 0, so the count so far is the number of the next one. Without
        // a number the cut applies to all sessions, and each call replaces the cut set before.
        const auto session = later ? std::optional(server.sessions() + *later) : std::nullopt;
        server.setQuirks({{step, FtpQuirk::Kind::Cut, {}, session}});
    }

    QStringList send()
    {
        app.ui.alerts.clear();
        // Put up by hand so that the check below proves that sending takes the busy sign down on
        // every way out, failures included.
        app.ui.showBusy();
        validacioUsuari(app.myapp);
        EXPECT_FALSE(app.ui.busy);
        return app.ui.alertMessages();
    }

    inline static const RememberedLogin kLogin{"1001", "olivo2026"};

    // The order of these members matters: the server needs the office's folder and the app needs
    // the office's files, and the app is destroyed first.
    SampleBackOffice office;
    ScriptedFtpServer server{office.ftpPath({})};
    QTemporaryDir home;
    InstalledApp app{home.path(), office.configFile()};
};

TEST_F(BrokenLinkTest, ALoginCheckThatBreaksOffBlamesTheConnectionAndKeepsTheLogin)
{
    for (const FtpStep step : kEssentialFtpSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        cutAt(step);
        EXPECT_EQ(ComprovaCredencials(app.myapp, kLogin).outcome,
                  CredentialCheck::Outcome::Offline);
        EXPECT_EQ(GetRememberedLogin(app.myapp), kLogin);
    }
    server.setQuirks({});
    EXPECT_EQ(ComprovaCredencials(app.myapp, kLogin).outcome, CredentialCheck::Outcome::Match);
}

TEST_F(BrokenLinkTest, ASyncThatBreaksOffKeepsTheCatalogueAndStaysDue)
{
    const size_t articles = app.myapp.dbArticles.size();
    // A stamp of "0" makes the sync due. It has to stay so after every cut, or the next login
    // would not try again; after the loop a login without a cut replaces it.
    savefiledownload(app.myapp, StampLine::Sync, "0");
    for (const FtpStep step : kEssentialFtpSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        cutAt(step);
        app.logIn(kLogin.user);
        EXPECT_THAT(app.myapp.dbArticles, SizeIs(articles));
        EXPECT_EQ(readDeviceStamps(app.myapp)[StampLine::Sync], "0");
        EXPECT_TRUE(app.ui.alerts.empty() && !app.ui.busy);
    }
    server.setQuirks({});
    app.logIn(kLogin.user);
    EXPECT_NE(readDeviceStamps(app.myapp)[StampLine::Sync], "0");
}

TEST_F(BrokenLinkTest, AnOrderThatBreaksOffIsKeptAndArrivesOnceWhenSentAgain)
{
    InsertemLinia(app.myapp, {.num_producto = sample::kOil.code, .Cantidad = 6});
    for (const FtpStep step : kEssentialFtpSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        // Sending opens two sessions. A cut in the first stops it before the order goes out, which
        // is reported as being offline; the cut set below lets the first pass and hits the second,
        // the upload.
        cutAt(step, 0);
        EXPECT_THAT(send(), ElementsAre(kOfflineMessage));
        cutAt(step, 1);
        // Once its data have begun to leave, the order may be at the back office, and is held.
        const bool mayHaveArrived = step >= FtpStep::Data;
        EXPECT_THAT(send().filter(mayHaveArrived ? "No se ha recibido la confirmación"
                                                 : "Por problemas técnicos"),
                    SizeIs(1));
        EXPECT_THAT(app.myapp.dbLineas, SizeIs(1));
        EXPECT_EQ(orderHold(app.myapp) == OrderHold::AwaitingConfirmation, mayHaveArrived);
    }
    // The upload's rename: only an upload has one.
    for (const FtpStep step : kRenameFtpSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        cutAt(step);
        EXPECT_THAT(send().filter("No se ha recibido la confirmación"), SizeIs(1));
        EXPECT_EQ(orderHold(app.myapp), OrderHold::AwaitingConfirmation);
    }
    // By this step the order has been stored and confirmed, so a cut here must not turn success
    // into doubt.
    cutAt(FtpStep::Quit);
    EXPECT_THAT(send(), ElementsAre("Su Pedido se ha enviado correctamente"));
    // After all those attempts there is one file, and its content is not repeated either: sending
    // again must replace the earlier copy, not add to it.
    ASSERT_THAT(office.uploads("docs"), SizeIs(1));
    EXPECT_EQ(office.readUpload("docs", office.uploads("docs")[0]).count(")\r\n"), 2);
}

} // namespace
} // namespace vendora

/*
 * Plays scenarios of the app in a child process with a fault injected at one step after another,
 * then reopens the same home folder in this process and checks what it finds. A first run without
 * a fault counts the steps, and the later runs spread over that count. Each run starts from a
 * fresh copy of one prepared home, while the sample back office lives through the whole sweep and
 * has its uploads cleared in between. The checks usually log in again, which gives the app the
 * chance to complete what was interrupted.
 */
#include "backoffice/uploads/send_order.h"
#include "core/database/loaders.h"
#include "core/device/device_files.h"
#include "core/device/order_outbox.h"
#include "core/device/receipt_outbox.h"
#include "pricing/cart.h"
#include "resilience/scenario/installed_app.h"
#include "support/app_process.h"
#include "support/printers.h"
#include "support/sample_back_office.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLoggingCategory>

#include <gmock/gmock.h>

#include <filesystem>

namespace vendora {
namespace {

using testing::AnyOf;
using testing::SizeIs;

const QString kUser = sample::kPlain.code;

// Starts from an empty environment, not from the test's own. The preloaded library comes before
// the C library, and the variable named by fault tells it the step.
QProcessEnvironment withFault(const QString& fault, int step)
{
    QProcessEnvironment environment;
    environment.insert("LD_PRELOAD", QCoreApplication::applicationDirPath() + "/libfaults.so");
    environment.insert(fault, QString::number(step));
    return environment;
}

/// Plays a scenario in a process of its own again and again, each time with the fault at a later
/// step, and looks at what the next start finds. The cart starts with six of the rice.
class SweepTest : public testing::TestWithParam<const char*> {
protected:
    using Check = std::function<void(InstalledApp& restarted, const QStringList& said)>;

    void SetUp() override
    {
        QLoggingCategory::setFilterRules("vendora=false");
        // Six of the rice earn one gift, so the prepared cart holds two lines.
        prepare([](InstalledApp& app) {
            app.logIn(kUser);
            InsertemLinia(
                app.myapp,
                {.num_producto = sample::kRice.code, .Cantidad = 6, .unidadmedida = "UD"});
        });
    }

    // Filter rules hold for the whole process, so they are cleared for the tests that follow.
    void TearDown() override { QLoggingCategory::setFilterRules({}); }

    // The app is gone when this returns, before play() copies its folder. A second call builds on
    // the home that the first one left.
    void prepare(const std::function<void(InstalledApp&)>& change)
    {
        InstalledApp app(m_folder.filePath("prepared"), office.configFile());
        change(app);
    }

    void sweep(const QString& scenario, const Check& check)
    {
        constexpr int kMostRuns = 40;
        // The child prints a line such as "steps 130", and mid(6) leaves "130". Without that line
        // the result is 0 and the next assertion fails, so a sweep that injects nothing cannot
        // pass.
        const int steps = play(scenario, 0).filter("steps ").value(0).mid(6).toInt();
        ASSERT_GT(steps, 10);
        // Short scenarios are tried at every step, long ones at no more than 40: with 130 steps
        // the stride is 1 + 130 / 40 = 4, which gives 33 runs at 1, 5, 9 up to 129. The first
        // failure ends the sweep.
        for (int step = 1; step <= steps && !HasFailure(); step += 1 + steps / kMostRuns) {
            const QStringList said = play(scenario, step);
            SCOPED_TRACE(
                u"step %1 of %2: %3"_s.arg(step).arg(steps).arg(said.join('|')).toStdString());
            // Opened after the child has ended, and without the fault.
            InstalledApp restarted(home(), office.configFile());
            ASSERT_EQ(restarted.myapp.dbConn.value("PRAGMA integrity_check"), "ok");
            check(restarted, said);
        }
    }

    void sweepSync(const QString& scenario)
    {
        // Marks the prepared rows as old, so that the check can tell which ones an import has
        // replaced. The cart's price of 99 shows likewise whether the line was priced again.
        prepare([](InstalledApp& app) {
            ASSERT_TRUE(app.myapp.dbConn.executeOnce(
                "UPDATE articles SET tag = 'old'; UPDATE LINPROMOCIONES SET descripcio = 'old';"
                "UPDATE LinVentaTemp SET Precio_unitario = 99"));
            savefiledownload(app.myapp, StampLine::Sync, "0");
        });
        sweep(scenario, [](InstalledApp& app, const QStringList&) {
            // The first and the last table that an import copies.
            const auto outdatedShare = [&] {
                // IS yields 0 or 1 even for NULL, so each average is the share of old rows in its
                // table. The sum is 2 when nothing was imported and 0 when everything was; an
                // import cut between the two tables would give 1.
                return app.myapp.dbConn.value(
                    "SELECT (SELECT avg(tag IS 'old') FROM articles) + "
                    "(SELECT avg(descripcio IS 'old') FROM LINPROMOCIONES)");
            };
            // Looked at before the login, which would hide a partial import by running a new one.
            EXPECT_THAT(outdatedShare(), AnyOf(0.0, 2.0));

            app.logIn(kUser);
            EXPECT_EQ(outdatedShare(), 0.0);
            // count(preunet) skips NULL, so the difference is the number of articles left without
            // a value there.
            EXPECT_EQ(app.myapp.dbConn.value("SELECT count(*) - count(preunet) FROM articles"), 0);
            ASSERT_THAT(app.myapp.dbLineas, SizeIs(2));
            EXPECT_EQ(app.myapp.dbLineas[0].Precio_unitario.toDouble(), sample::kRice.price);
        });
    }

    QString home() const { return m_folder.filePath("home"); }

    /// The records of card payments whose outcome is still to come.
    static QStringList underWay(const MyApp& myapp)
    {
        QStringList records;
        for (QDirIterator files(myapp.platform.folders.documents, {"*.paying"}, QDir::Files,
                                QDirIterator::Subdirectories);
             files.hasNext();) {
            records << files.next();
        }
        return records;
    }

    SampleBackOffice office;

private:
    QStringList play(const QString& scenario, int faultyStep)
    {
        // Drops what the previous run and its check left behind, so that every step meets the same
        // starting state.
        QDir(home()).removeRecursively();
        std::filesystem::copy(m_folder.filePath("prepared").toStdString(), home().toStdString(),
                              std::filesystem::copy_options::recursive);
        // The office is shared by all runs, and the checks count uploads as those of the latest
        // run.
        for (const QString& upload : office.uploads("docs")) {
            QFile::remove(office.ftpPath("docs/" + upload));
        }
        QProcess process;
        process.setProcessEnvironment(withFault(GetParam(), faultyStep));
        process.start(QCoreApplication::applicationDirPath() + "/resilience_scenario",
                      {scenario, home(), office.configFile()});
        EXPECT_TRUE(process.waitForFinished(120'000));
        // Only a kill excuses an abnormal end. With a full disk, or in the counting run, the app
        // has to reach a normal exit.
        const bool mayDie = faultyStep > 0 && GetParam() == u"VENDORA_KILL_AT"_s;
        EXPECT_TRUE(mayDie || process.exitStatus() == QProcess::NormalExit)
            << faultyStep << process.readAllStandardError().toStdString();
        // The scenario flushes each line as it prints it, so whatever it said before a kill is
        // still here.
        return QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    }

    QTemporaryDir m_folder;
};

TEST_P(SweepTest, TheImportOfALoginIsWholeOrAbsentAndTheNextStartCompletesIt)
{
    sweepSync("login");
}

TEST_P(SweepTest, TheImportOfThePlannerIsWholeOrAbsentAndTheNextStartCompletesIt)
{
    sweepSync("planner");
}

TEST_P(SweepTest, TheCartIsTheLastConfirmedOneOrTheChangeUnderWay)
{
    // The prepared quantity followed by those that the scenario sets, in the same order, so that
    // the number of confirmations is the index of the last confirmed one.
    const QList<double> quantities{6, 60, 5, 120, 12};
    sweep("cart", [&](InstalledApp& app, const QStringList& said) {
        app.logIn(kUser);
        const std::vector<liniaCarrito>& lines = app.myapp.dbLineas;
        const qsizetype confirmed = said.filter("holds").size();
        ASSERT_FALSE(lines.empty());
        const double rice = lines[0].Cantidad;
        // After two confirmations the cart holds 5, or 120 if the third change was already stored
        // but not yet announced. After the fourth, value() yields 0 instead of reading past the
        // end.
        EXPECT_THAT(rice, AnyOf(quantities[confirmed], quantities.value(confirmed + 1)));
        // Quantity, gift and discount have to belong to the same change. Below six there is no
        // gift and the last line is the rice itself; from six on it is the gift, one for each six,
        // so 60 brings 10.
        EXPECT_THAT(lines, SizeIs(rice < 6 ? 1 : 2));
        EXPECT_EQ(lines.back().Cantidad, rice < 6 ? rice : rice / 6);
        EXPECT_EQ(lines[0].TPC_DtoCom, rice * sample::kRice.price >= 100 ? 10 : 0);
    });
}

TEST_P(SweepTest, APaidOrderReachesTheBackOfficeOnceAndAsPaid)
{
    sweep("order", [&](InstalledApp& app, const QStringList& said) {
        app.logIn(kUser);
        // Whoever was told that the order has been sent must not find it in the cart again, even
        // before the next validation.
        if (said.contains("Su Pedido se ha enviado correctamente")) {
            EXPECT_TRUE(app.myapp.dbLineas.empty());
        }
        // The first call may still deliver the order; the second must not send it twice, as the
        // single upload below shows.
        validacioUsuari(app.myapp);
        validacioUsuari(app.myapp);

        ASSERT_THAT(office.uploads("docs"), SizeIs(1));
        const QByteArray script = office.readUpload("docs", office.uploads("docs")[0]);
        EXPECT_EQ(script.count(")\r\n"), 3);
        // Once the user was told "paid", the script must carry the paid mark. A kill before that
        // message allows either form.
        EXPECT_TRUE(!said.contains("paid") || script.contains(",1,'1.0.64',"));
        EXPECT_TRUE(app.myapp.dbLineas.empty());
        // The two lines of the cart may be stored once at most, however often the sending was
        // tried.
        EXPECT_LE(app.myapp.dbConn.value("SELECT count(*) FROM linventa").toInteger(), 2);
    });
}

TEST_P(SweepTest, APaidOrderLeavesTheCartOfTheNextCustomerAndStillArrivesOnce)
{
    sweep("handover", [&](InstalledApp& app, const QStringList& said) {
        app.logIn(sample::kHashed.code);
        EXPECT_TRUE(app.myapp.dbLineas.empty());
        const QStringList orders = office.uploads("docs");
        ASSERT_LE(orders.size(), 1);
        // Without the "paid" message the order may be missing, but a paid one must have arrived.
        if (said.contains("paid")) {
            ASSERT_THAT(orders, SizeIs(1));
        }
        if (!orders.isEmpty()) {
            const QByteArray script = office.readUpload("docs", orders[0]);
            // The upload carries the code of the customer who paid, although another one is logged
            // in by the time it is checked.
            EXPECT_TRUE(orders[0].endsWith("_" + kUser + ".dll"));
            EXPECT_EQ(script.count(")\r\n"), 3);
            EXPECT_TRUE(script.contains(",1,'1.0.64',"));
        }
        EXPECT_TRUE(undeliveredOrders(app.myapp).empty());
    });
}

TEST_P(SweepTest, AReceiptPaymentIsDeliveredOnceOrTheReceiptStillPending)
{
    sweep("receipt", [&](InstalledApp& app, const QStringList& said) {
        app.logIn(kUser);
        ReadCobros(app.myapp);
        const QStringList scripts = office.uploads("docs");
        // A receipt that has left the pending list counts as paid, even if the app died before
        // saying so.
        if (said.contains("paid") || app.myapp.dbRecibos.size() < 3) {
            ASSERT_THAT(scripts, SizeIs(1));
            EXPECT_EQ(office.readUpload("docs", scripts[0]).count("\r\n"), 2);
        }
        // A disk that stays full cannot even note that the receipt has been paid.
        if (GetParam() == u"VENDORA_KILL_AT"_s) {
            // The sample customer starts with three receipts, and each is either pending or
            // delivered: 3 + 0 or 2 + 1. Four would mean one that is both, two one that is lost.
            EXPECT_EQ(app.myapp.dbRecibos.size() + scripts.size(), 3);
        }
    });
}

/// The disk fills up at each step up to the payment, or the app is killed at each; the app is also
/// killed as soon as it has taken the outcome, before the back office could hear of it.
TEST_P(SweepTest, NoOneIsChargedByCardWithoutARecordThatDeliversThePayment)
{
    for (const bool order : {true, false}) {
        SCOPED_TRACE(order ? "order" : "receipt");
        // With the office refusing, the payment has to outlive the scenario on the device. The
        // check lets uploads through for its own login and refuses them again for the next run.
        office.refuseUploads();
        sweep(order ? "card order" : "card receipt",
              [&](InstalledApp& app, const QStringList& said) {
                  if (GetParam() == u"VENDORA_FULL_AT"_s) {
                      // The record is written before the charge, so a disk that fills up either
                      // stops the payment before "charged" or no longer keeps it from "paid".
                      EXPECT_EQ(said.contains("charged"), said.contains("paid"));
                  }
                  office.refuseUploads(false);
                  app.logIn(kUser);
                  const QStringList scripts = office.uploads("docs");
                  ASSERT_LE(scripts.size(), said.contains("charged") ? 1 : 0);
                  if (said.contains("paid")) {
                      ASSERT_THAT(scripts, SizeIs(1));
                  }
                  if (order) {
                      // The cart is emptied if and only if its order was delivered; with the
                      // outcome in doubt the lines stay.
                      EXPECT_EQ(app.myapp.dbLineas.empty(), scripts.size() == 1);
                      EXPECT_FALSE(app.myapp.dbCabecera.facturat);
                      EXPECT_TRUE(scripts.isEmpty() ||
                                  office.readUpload("docs", scripts[0]).contains(",1,'1.0.64',"));
                  } else {
                      ReadCobros(app.myapp);
                      EXPECT_EQ(app.myapp.dbRecibos.size() + scripts.size(), 3);
                  }
                  // Killed while the page was open, before the outcome: nobody knows whether
                  // the card was charged, and the next attempt must repeat the reference.
                  const QStringList inDoubt = underWay(app.myapp);
                  if (said.contains("charged")) {
                      // A charge leaves exactly one trace, either the record in doubt or the
                      // delivered script.
                      EXPECT_EQ(inDoubt.size() + scripts.size(), 1);
                  }
                  // Also holds without a charge: a kill between the writing of the record and the
                  // "charged" message leaves a record but no script.
                  ASSERT_LE(inDoubt.size() + scripts.size(), 1);
                  if (!inDoubt.isEmpty() && order) {
                      EXPECT_EQ(orderReferenceInDoubt(app.myapp, orderPaymentRecord(app.myapp)),
                                u"order-attempt"_s);
                  } else if (!inDoubt.isEmpty()) {
                      // The scenario pays the first receipt of the list, and while its payment is
                      // in doubt it is still the first.
                      const auto payment = paymentInDoubt(app.myapp, app.myapp.dbRecibos.front());
                      ASSERT_TRUE(payment);
                      EXPECT_EQ(payment->reference, u"receipt-attempt"_s);
                  }
                  office.refuseUploads();
              });
        office.refuseUploads(false);
    }
}

// The values are the names of the environment variables that withFault() sets. The suffixes go by
// index, so both orders must agree.
INSTANTIATE_TEST_SUITE_P(Faults, SweepTest, testing::Values("VENDORA_KILL_AT", "VENDORA_FULL_AT"),
                         [](const auto& fault) {
                             return fault.index == 0 ? "Killed" : "DiskFull";
                         });

TEST(KilledAppTest, TheRealAppRecoversFromAKillAtAnyStageOfItsFirstStart)
{
    const SampleBackOffice office;
    bool survived = false;
    // Each step is half as large again as the one before: 2, 3, 4, 6, 9, 13. Starting at 1 would
    // never advance, because 1 / 2 is 0. The loop ends once the kill comes too late to stop the
    // start.
    for (int step = 2; !survived; step += step / 2) {
        SCOPED_TRACE(step);
        // A new home each time, so that every kill hits a first start.
        const QTemporaryDir home;
        {
            AppProcess app({"--home", home.path(), "--config", office.configFile()},
                           withFault("VENDORA_KILL_AT", step));
            survived = app.waitForOutput("postRebreBT");
        }
        InstalledApp restarted(home.path(), office.configFile());
        ASSERT_EQ(restarted.myapp.dbConn.value("PRAGMA integrity_check"), "ok");
        restarted.logIn({});
        ASSERT_GT(restarted.myapp.dbArticles.size(), 200);
        ASSERT_LT(step, 10'000) << "the app never starts";
    }
}

} // namespace
} // namespace vendora

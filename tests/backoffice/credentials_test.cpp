/*
 * Checks how a typed or remembered login is compared with the account files on the FTP server, and
 * when the remembered login survives. ComprovaCredencials() takes either a user and a typed
 * password or a whole RememberedLogin, and the two differ for hashed accounts, whose remembered
 * secret is a digest. Further tests follow the remembered secret from the file to the device's
 * secret storage, and look for passwords left in files.
 */
#include "back_office_fixture.h"
#include "backoffice/access/credentials.h"
#include "platform/crypto/digest.h"
#include "platform/files/files.h"
#include "support/scripted_ftp_server.h"

#include <QDirIterator>
#include <QElapsedTimer>

#include <atomic>
#include <thread>

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = CredentialCheck::Outcome;

const RememberedLogin kPlainLogin{sample::kPlain.code, sample::kPlain.password};

class CredentialsTest : public BackOfficeTest {
protected:
    QString rememberMePath() { return myapp().dataPath(u"credenciales.dll"_s); }
};

TEST_F(CredentialsTest, OnlyTheLastLineOfTheUserFileCountsWithoutItsSpaces)
{
    struct Case {
        const char* file;
        const char* typed;
        bool matches;
    };
    // A closing newline starts no new line, so "other\npass\n" ends in "pass", but "pass\n\n" ends
    // in an empty line. Spaces go from the file's side only: " pa ss " accepts "pass", while a
    // typed "pa ss" fails. A carriage return stays and spoils the match, and an empty password
    // does not match an empty line.
    for (const auto& [file, typed, matches] :
         {Case{"other\npass\n", "pass", true}, Case{" pa ss ", "pass", true},
          Case{"pass\nother", "pass", false}, Case{"pass\n\n", "pass", false},
          Case{"pass\r\n", "pass", false}, Case{"pass", "Pass", false},
          Case{"pa ss", "pa ss", false}, Case{"", "pass", false}, Case{"\n", "", false}}) {
        writeFile(office.ftpPath(u"users/1001/1001.dll"_s), file);

        EXPECT_EQ(ComprovaCredencials(myapp(), u"1001"_s, QString::fromUtf8(typed)).outcome,
                  matches ? Outcome::Match : Outcome::WrongPassword)
            << file;
        EXPECT_FALSE(fileExists(u"user.dll"_s, myapp().directoriCache));
    }
}

TEST_F(CredentialsTest, AHashedAccountIsFoundSecondAndRememberedByItsDigest)
{
    const CredentialCheck check =
        ComprovaCredencials(myapp(), sample::kHashed.code, sample::kHashed.password);

    EXPECT_EQ(check.outcome, Outcome::Match);
    EXPECT_EQ(check.kind, AccountKind::Hashed);
    EXPECT_EQ(check.login.secret, sha256Hex(sample::kHashed.password));
    // The .dll file is asked for first and the .kv file second. The remembered login below goes
    // straight to the .kv file, with one transfer.
    EXPECT_THAT(newTransfers(), ElementsAre("RETR users/1002/1002.dll", "RETR users/1002/1002.kv"));

    EXPECT_EQ(ComprovaCredencials(myapp(), check.login).outcome, Outcome::Match);
    EXPECT_THAT(newTransfers(), ElementsAre("RETR users/1002/1002.kv"));

    // The digest counts only as part of a remembered login. Typed as a password it must fail, or
    // whoever read the stored digest could log in with it.
    EXPECT_EQ(ComprovaCredencials(myapp(), sample::kHashed.code, check.login.secret).outcome,
              Outcome::WrongPassword);
}

TEST_F(CredentialsTest, AUserCodeThatCouldLeaveItsFolderNeverReachesTheServer)
{
    // The codes become part of an FTP path, where dots and slashes could lead to another folder,
    // and a line break would end the command and begin a second one.
    for (const QString& user : {u"."_s, u".."_s, u"1001/../1002"_s, u"a\\b"_s, u"a\r\nDELE b"_s}) {
        EXPECT_EQ(ComprovaCredencials(myapp(), user, u"x"_s).outcome, Outcome::UnknownUser);
    }
    EXPECT_THAT(newTransfers(), IsEmpty());
}

TEST_F(CredentialsTest, EveryFailureButBeingOfflineForgetsTheRememberedLogin)
{
    // Each part stores the login anew, because the failure before it has erased it.
    SetRememberedLogin(myapp(), kPlainLogin);
    EXPECT_EQ(ComprovaCredencials(myapp(), u"nobody"_s, u"x"_s).outcome, Outcome::UnknownUser);
    EXPECT_FALSE(hasRememberedLogin(myapp()) || app.device.secrets.secret);

    SetRememberedLogin(myapp(), kPlainLogin);
    myapp().usuario = sample::kPlain.code;
    EXPECT_EQ(checkCurrentPassword(myapp(), u"x"_s).outcome, Outcome::WrongPassword);
    EXPECT_FALSE(hasRememberedLogin(myapp()));

    SetRememberedLogin(myapp(), kPlainLogin);
    office.stop();
    EXPECT_EQ(ComprovaCredencials(myapp(), kPlainLogin).outcome, Outcome::Offline);
    EXPECT_EQ(GetRememberedLogin(myapp()), kPlainLogin);
}

TEST_F(CredentialsTest, ALoginFromTheFormKeepsNoRememberedLoginButItsOwn)
{
    // Only the first of the four equals the login typed in the form and stays. Another user, an
    // empty secret and an outdated secret for the same user are all dropped.
    for (const RememberedLogin& remembered :
         {kPlainLogin, RememberedLogin{u"1003"_s, u"tasca2026"_s}, RememberedLogin{u"1001"_s, {}},
          RememberedLogin{u"1001"_s, u"outdated"_s}}) {
        SetRememberedLogin(myapp(), remembered);

        ComprovaCredencials(myapp(), kPlainLogin.user, kPlainLogin.secret);

        EXPECT_EQ(hasRememberedLogin(myapp()), remembered == kPlainLogin);
    }
}

TEST_F(CredentialsTest, ASecretInTheRememberMeFileMovesToProtectedStorage)
{
    writeFile(rememberMePath(), "1001\nolivo2026");

    EXPECT_EQ(GetRememberedLogin(myapp()), kPlainLogin);
    // Reading the login has a side effect: the secret leaves the file, and only the user's line
    // remains.
    EXPECT_EQ(readFile(rememberMePath()), "1001");
    EXPECT_EQ(app.device.secrets.secret, kPlainLogin.secret);
}

/// Whether a file below `folder` holds `secret`.
bool anyFileHolds(const QString& folder, const QByteArray& secret)
{
    // Hidden files are included because a temporary file may be one. A file that can't be read, or
    // is gone by the time it is opened, counts as empty.
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        if (readFile(files.next()).value_or(QByteArray()).contains(secret)) {
            return true;
        }
    }
    return false;
}

TEST_F(CredentialsTest, ASecretInTheRememberMeFileServesOnceWhereNoProtectedStorageKeepsIt)
{
    writeFile(rememberMePath(), "1001\nolivo2026");
    app.device.secrets.available = false;

    EXPECT_EQ(GetRememberedLogin(myapp()), kPlainLogin);
    EXPECT_FALSE(anyFileHolds(app.device.home.path(), "olivo2026"));
    // The first read took the secret out of the file and had nowhere to keep it, so the second
    // finds no login.
    EXPECT_EQ(GetRememberedLogin(myapp()), std::nullopt);
}

TEST_F(CredentialsTest, TheUserFileIsReadInMemoryAndOnlySoFar)
{
    ScriptedFtpServer server(office.ftpPath({}));
    server.configure(myapp().settings);
    myapp().settings.FtpFolder.clear();
    // A short timeout lets the silent server be given up well within the limit of 5000 ms checked
    // below.
    myapp().settings.FtpTimeout = 1;
    // The parent of the documents folder, so that the search also covers the folders beside it.
    const QString home = QFileInfo(myapp().platform.folders.documents).path();

    const std::pair<FtpQuirk, Outcome> cases[] = {
        // The server keeps the file's transfer open, waiting for its completion.
        {{.step = FtpStep::Completion, .kind = FtpQuirk::Kind::Silence}, Outcome::Offline},
        {{.step = FtpStep::Data, .kind = FtpQuirk::Kind::Endless, .bytes = QByteArray(4096, ' ')},
         Outcome::Offline},
        {{.step = FtpStep::Greeting, .kind = FtpQuirk::Kind::Reply, .bytes = "220 Ready\r\n"},
         Outcome::Match},
    };
    for (const auto& [quirk, outcome] : cases) {
        SCOPED_TRACE(static_cast<int>(quirk.kind));
        server.setQuirks({quirk});
        std::atomic<bool> checking = true;
        std::atomic<bool> exposed = false;
        // Searches again and again while the check runs, since a file that existed only for the
        // duration of the transfer would be gone afterwards. Once set, exposed stays set. Both
        // flags are atomic because two threads use them.
        std::thread watcher([&] {
            while (checking) {
                exposed = exposed || anyFileHolds(home, sample::kPlain.password.toUtf8());
            }
        });
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(ComprovaCredencials(myapp(), kPlainLogin).outcome, outcome);
        // Has to come before join(), as the watcher loops until it sees this and join() would
        // otherwise never return.
        checking = false;
        watcher.join();
        EXPECT_FALSE(exposed);
        EXPECT_LT(clock.elapsed(), 5000);
    }
}

} // namespace
} // namespace vendora

/*
 * Checks the keychain store with a working keyring and again with no session bus at all. Each test
 * first calls isInScratchSession; in the parent that starts the same binary again, filtered to the
 * same test, waits for it and returns false, so the parent's test body stops there. In the child
 * the marker variable is set, the call returns true and the real checks run against a scratch
 * home.
 */
#include "platform/files/files.h"
#include "platform/services/keychain_secret_store.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>

namespace vendora {
namespace {

constexpr auto kSecret = "contraseña-secreta";
constexpr auto kScratchMarker = "VENDORA_SCRATCH_SESSION";

/// Runs its arguments beside an unlocked keyring, once that has taken its name on the bus.
constexpr auto kWithKeyring = R"(
printf unlock | gnome-keyring-daemon --foreground --unlock --components=secrets &
trap "kill $!" EXIT
until dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets | grep -q true; do
    kill -0 $! || exit 1
done
"$@"
)";

/// The user's own keychain must never be touched, so each test runs again as a child process with
/// a scratch home and session bus. True in that child.
bool isInScratchSession(const QStringList& launcher)
{
    if (qEnvironmentVariableIsSet(kScratchMarker)) {
        return true;
    }
    const QTemporaryDir home;
    QProcessEnvironment environment;
    // The environment starts out empty and takes only PATH from the user's own, so the address of
    // the real session bus is not inherited.
    environment.insert(kScratchMarker, "1");
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("LANG", "C.UTF-8");
    environment.insert("HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    // No socket exists at this path, so without a launcher there is no bus. dbus-run-session puts
    // its own address in its place.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));

    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        "env",
        launcher + QStringList{
                       QCoreApplication::applicationFilePath(),
                       QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    EXPECT_TRUE(child.waitForFinished(60'000) && child.exitStatus() == QProcess::NormalExit &&
                child.exitCode() == 0)
        << child.readAll().constData();

    QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // The search text is the plain ASCII end of kSecret, so it does not depend on how the ñ is
        // encoded.
        EXPECT_FALSE(readFile(files.next()).value_or("").contains("secreta"))
            << files.filePath().toStdString();
    }
    return false;
}

TEST(KeychainTest, TheSecretOutlivesTheStoreUntilItIsErased)
{
    if (!isInScratchSession({"dbus-run-session", "--", "sh", "-c", kWithKeyring, "sh"})) {
        return;
    }
    QObject owner;
    QTimer::singleShot(0, &owner, [] { ADD_FAILURE() << "an event was handled"; });

    EXPECT_TRUE(KeychainSecretStore("home").write("earlier"));
    EXPECT_TRUE(KeychainSecretStore("home").write(kSecret));
    // Each call uses a fresh store, so the value cannot come from the memory of the object that
    // wrote it.
    EXPECT_EQ(KeychainSecretStore("home").read(), kSecret);
    EXPECT_EQ(KeychainSecretStore("another home").read(), std::nullopt);

    KeychainSecretStore("home").erase();
    EXPECT_EQ(KeychainSecretStore("home").read(), std::nullopt);
}

TEST(KeychainTest, WithoutAKeychainTheSecretLastsForTheRun)
{
    if (!isInScratchSession({})) {
        return;
    }
    KeychainSecretStore store("home");
    // A false result means the secret was not kept beyond this object, which can still read it
    // back; a second store finds nothing.
    EXPECT_FALSE(store.write(kSecret));
    EXPECT_EQ(store.read(), kSecret);
    EXPECT_EQ(KeychainSecretStore("home").read(), std::nullopt);

    store.erase();
    EXPECT_EQ(store.read(), std::nullopt);
}

} // namespace
} // namespace vendora

/*
 * Runs the app as a process of its own and judges it from outside, by its output, its exit code
 * and the files in its home. Most tests wait for "canvisDB" in the output as the sign that the
 * start has got through, then call terminate() and expect exit code 0. A refused start ends by
 * itself with exit code 1 and a single line of output.
 */
#include "platform/files/files.h"
#include "support/app_process.h"
#include "support/sample_back_office.h"

#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace vendora {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(ProcessTest, StartsOnEveryDeviceAndEndsCleanlyOnSigterm)
{
    // The second name is the folder below the home where the database has to appear, which differs
    // between the Android and the Apple devices.
    const std::pair<QString, QString> dataFolders[] = {{"android-phone", "temporary"},
                                                       {"android-tablet", "temporary"},
                                                       {"iphone", "caches"},
                                                       {"ipad", "caches"}};
    for (const auto& [device, dataFolder] : dataFolders) {
        SCOPED_TRACE(device.toStdString());
        const QTemporaryDir home;
        AppProcess app({"--home", home.path(), "--device", device});
        ASSERT_TRUE(app.waitForOutput("canvisDB")) << app.output().toStdString();
        app.terminate();

        EXPECT_EQ(app.waitForExit(), 0);
        EXPECT_THAT(app.output().toStdString(), Not(HasSubstr(".qml")));
        EXPECT_TRUE(fileExists("database/tramalux.sqlite", home.filePath(dataFolder)));
    }
}

#ifdef NDEBUG
TEST(ProcessTest, AReleaseBuildPrintsNoTraces)
{
    const SampleBackOffice office;
    const QTemporaryDir home;
    QProcessEnvironment quiet;
    quiet.insert("QT_LOGGING_RULES", "");
    // Each line says its kind: a stop midway may leave warnings of what it cut short.
    quiet.insert("QT_MESSAGE_PATTERN", "%{type} %{message}");
    AppProcess app({"--home", home.path(), "--config", office.configFile()}, quiet);
    // Past the start and the import of the first sync, which trace the most: the sync's stamp is
    // on the second line of the stamp file, "0" until then.
    const auto imported = [&] {
        const QByteArray stamps =
            readFile(home.filePath("temporary/devicefileinfo.txt")).value_or("");
        // value(1) is empty where there is no second line, so a missing file, a file of one line
        // and a "0" all mean not yet: "x\n0" keeps waiting, "x\n17" ends the wait.
        return !QList<QByteArray>{"", "0"}.contains(stamps.split('\n').value(1));
    };
    ASSERT_TRUE(QTest::qWaitFor(imported, 60'000));
    app.terminate();

    EXPECT_EQ(app.waitForExit(), 0);
    for (const QByteArray& line : app.output().split('\n')) {
        // Splitting text that ends in a newline leaves an empty last piece, hence isEmpty(). With
        // the pattern above, a trace would start with "debug " or "info " and fail here.
        EXPECT_TRUE(line.isEmpty() || line.startsWith("warning ")) << line.toStdString();
    }
}
#endif

TEST(ProcessTest, ASecondProcessOnAHomeInUseIsRefusedAndTheFirstGoesOn)
{
    const QTemporaryDir home;
    AppProcess first({"--home", home.path()});
    ASSERT_TRUE(first.waitForOutput("canvisDB")) << first.output().toStdString();
    // A start that went ahead would empty this folder before anything else.
    const QString kept = home.filePath("temporary/Tmp/kept");
    ASSERT_TRUE(writeFile(kept, "the first one's"));

    AppProcess second({"--home", home.path()});
    EXPECT_EQ(second.waitForExit(), 1);
    EXPECT_THAT(second.output().toStdString(), HasSubstr("another process"));
    EXPECT_EQ(second.output().count('\n'), 1);

    // Read while the first process still runs, so that its own shutdown can't affect the result.
    EXPECT_EQ(readFile(kept), "the first one's");
    first.terminate();
    EXPECT_EQ(first.waitForExit(), 0);
    // The home is free again once its process has ended.
    AppProcess third({"--home", home.path()});
    EXPECT_TRUE(third.waitForOutput("canvisDB")) << third.output().toStdString();
}

TEST(ProcessTest, RefusesToStartWithOneLineThatNamesTheCause)
{
    const QTemporaryDir folder;
    const QString home = folder.filePath("home");
    const QString config = folder.filePath("wrong.toml");
    // The value stands in the file so that the cases below can check that it is not echoed in the
    // output.
    ASSERT_TRUE(writeFile(config, "FtpPass = 987654321\n"));

    // Each case pairs the arguments with the text that the message has to contain. The third asks
    // for a home below wrong.toml, which is a regular file, so no folder can be made there.
    const std::pair<QStringList, std::string> cases[] = {
        {{"--home", home, "--config", config}, "FtpPass"},
        {{"--home", home, "--config", folder.filePath("missing.toml")}, "missing.toml"},
        {{"--home", config + "/home"}, "wrong.toml/home"},
        {{"--home", home, "--device", "watch"}, "watch"},
    };
    for (const auto& [arguments, cause] : cases) {
        SCOPED_TRACE(cause);
        AppProcess app(arguments);
        EXPECT_EQ(app.waitForExit(), 1);
        // The shorter "987654" also catches a value that was printed cut off. AllOf needs no
        // using-declaration, as its arguments bring in the testing namespace.
        EXPECT_THAT(app.output().toStdString(), AllOf(HasSubstr(cause), Not(HasSubstr("987654"))));
        EXPECT_EQ(app.output().count('\n'), 1);
    }
}

} // namespace
} // namespace vendora

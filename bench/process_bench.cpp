#include "bench/support/comparison.h"
#include "bench/support/generated_catalogue.h"
#include "platform/files/files.h"
#include "support/sample_back_office.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace vendora {
namespace {

/// What Qt Quick's renderer logs of each frame.
constexpr auto kFrame = "time in renderer";
constexpr auto kLogsFrames = "qt.scenegraph.time.renderer=true";
constexpr auto kLogsNothing = "vendora=false";
constexpr auto kLogsTheApp = "vendora.info=true";
/// What the app logs once the session has started.
constexpr auto kSessionStarted = "Session started";
constexpr int kWarmUpRounds = 20;

double milliseconds(const timespec& time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// One of the build's programs, headless.
class Program {
public:
    explicit Program(const QString& name, const QStringList& arguments = {},
                     const char* logging = kLogsFrames)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert("QSG_RENDER_LOOP", "threaded");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.insert("QT_LOGGING_RULES", logging);
        // Keeps the app away from the keychain of whoever runs the bench.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QCoreApplication::applicationDirPath() + u'/' + name, arguments);
    }

    ~Program()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    void waitFor(const QByteArray& text)
    {
        for (QByteArray output; !output.contains(text); output += m_process.readAll()) {
            if (!m_process.waitForReadyRead(30'000)) {
                throw std::runtime_error("the program ended: " + output.toStdString());
            }
        }
    }

    /// Lets the tour go on for that many rounds, up to the one numbered `last`.
    void tour(int rounds, int last)
    {
        m_process.write(QByteArray(rounds, '\n'));
        waitFor("round " + QByteArray::number(last) + '.');
    }

    /// Stops the program where it stands, and gives the processor time that all its threads
    /// have taken, those that have ended included.
    double stopForProcessorTime()
    {
        const auto pid = static_cast<pid_t>(m_process.processId());
        clockid_t clock{};
        timespec time{};
        if (::kill(pid, SIGSTOP) != 0 || clock_getcpuclockid(pid, &clock) != 0) {
            throw std::runtime_error("the program has gone");
        }
        // A thread that runs on another processor stops when that processor hears of it.
        while (!readFile(u"/proc/%1/stat"_s.arg(pid)).value_or("").contains(") T ")) {
            QThread::yieldCurrentThread();
        }
        clock_gettime(clock, &time);
        return milliseconds(time);
    }

    double residentMegabytes() const { return statusMegabytes("VmRSS"); }

    /// The most that the program has held in memory since it started.
    double peakMegabytes() const { return statusMegabytes("VmHWM"); }

private:
    double statusMegabytes(const char* field) const
    {
        const QStringList status = readLines(u"/proc/%1/status"_s.arg(m_process.processId()));
        return status.filter(field).value(0).simplified().section(' ', 1, 1).toDouble() / 1024;
    }

    QProcess m_process;
};

Contest startAgainstEmptyWindow()
{
    const auto installed = appWithCatalogue(kLargeCatalogue);
    installed->myapp().dbConn.close();
    // Kept until the next reset, so that ending a process is not timed.
    const auto running = std::make_shared<std::optional<Program>>();
    return {.measured =
                [installed, running] {
                    running
                        ->emplace("vendora", QStringList{"--home", installed->device.home.path()})
                        .waitFor(kFrame);
                },
            .baseline = [running] { running->emplace("empty_window").waitFor(kFrame); },
            .reset = [running] { running->reset(); }};
}

std::unique_ptr<Program> startTour(const QTemporaryDir& folder)
{
    const QString database = folder.filePath("catalogue.sqlite");
    writeGeneratedCatalogue(database, kLargeCatalogue);
    auto tour = std::make_unique<Program>("catalogue_tour", QStringList{database}, kLogsNothing);
    tour->tour(0, 0);
    return tour;
}

std::pair<double, double> memoryOnTheCatalogue()
{
    constexpr double kAllowance = 30;
    const QTemporaryDir folder;
    Program empty("empty_window");
    empty.waitFor(kFrame);
    return {startTour(folder)->residentMegabytes(), empty.residentMegabytes() + kAllowance};
}

std::pair<double, double> memoryAfterManyRounds()
{
    const QTemporaryDir folder;
    const auto tour = startTour(folder);
    tour->tour(kWarmUpRounds, kWarmUpRounds);
    const double before = tour->residentMegabytes();
    tour->tour(200, kWarmUpRounds + 200);
    return {tour->residentMegabytes(), before};
}

/// The first login of a customer on a new device, whose sync archive holds a given number of
/// articles, against the sample back office.
class FirstLogin {
public:
    explicit FirstLogin(std::initializer_list<int> sizes)
    {
        const QString passphrase = TestApp(m_office.configFile()).myapp().settings.claveArchivos;
        for (const int articles : sizes) {
            writeGeneratedCatalogue(database(articles), articles);
            packSyncArchive(database(articles), archive(articles), passphrase);
        }
    }

    /// Of the app, from its start to the start of the session.
    double processorTime(int articles) { return login(articles).first; }

    /// The most memory that the app has held by the start of the session.
    double peakMemory(int articles) { return login(articles).second; }

    /// The least processor time of three first logins.
    double cheapestProcessorTime(int articles)
    {
        return std::min(
            {processorTime(articles), processorTime(articles), processorTime(articles)});
    }

    /// Of this thread, copying the tables of the same sync database bare into a new database.
    double bareCopyTime(int articles) const
    {
        TestApp fresh;
        timespec start{};
        timespec end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        copyTablesBare(fresh.myapp().dbConn, database(articles));
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        return milliseconds(end) - milliseconds(start);
    }

private:
    /// The processor time and the peak memory of a first login.
    std::pair<double, double> login(int articles)
    {
        const sample::Customer& customer = sample::kPlain;
        require(copyFile(archive(articles),
                         m_office.ftpPath(u"users/%1/VENDORA2.zip"_s.arg(customer.code))));
        const QTemporaryDir home;
        // The data directory of the app's default device. The password moves to protected
        // storage, which lasts for the run where there is no keychain.
        require(QDir(home.path()).mkpath("temporary") &&
                writeFile(home.filePath("temporary/credenciales.dll"),
                          (customer.code + u'\n' + customer.password).toUtf8()));
        Program app("vendora", {"--home", home.path(), "--config", m_office.configFile()},
                    kLogsTheApp);
        app.waitFor(kSessionStarted);
        const double peak = app.peakMegabytes();
        return {app.stopForProcessorTime(), peak};
    }

    static void require(bool succeeded)
    {
        if (!succeeded) {
            throw std::runtime_error("cannot prepare the first login");
        }
    }

    QString database(int articles) const { return m_folder.filePath(u"%1.sqlite"_s.arg(articles)); }
    QString archive(int articles) const { return m_folder.filePath(u"%1.zip"_s.arg(articles)); }

    SampleBackOffice m_office;
    QTemporaryDir m_folder;
};

/// What is fixed in a first login, whatever the catalogue, is what it takes with a few articles.
constexpr int kFewArticles = 10;

Contest firstLoginAgainstBareCopy()
{
    const auto login =
        std::make_shared<FirstLogin>(std::initializer_list<int>{kFewArticles, kLargeCatalogue});
    return {.measured =
                [login] {
                    return login->processorTime(kLargeCatalogue) -
                           login->processorTime(kFewArticles);
                },
            .baseline =
                [login] {
                    return login->bareCopyTime(kLargeCatalogue) - login->bareCopyTime(kFewArticles);
                }};
}

/// How much faster than the articles what a first login does with them grows, from the large
/// catalogue to five times its size, against how much faster SQLite's bare copy of the same tables
/// grows. Fixed costs are what a login with a few articles takes. A copy into indexes grows a
/// little faster than the rows, so the work must grow by no more than the copy does; the tenth
/// above that is for the machine, whose speed changes from round to round by as much.
std::pair<double, double> growthAgainstTheBareCopy()
{
    constexpr int kRounds = 7;
    FirstLogin login({kFewArticles, kLargeCatalogue, kHugeCatalogue});
    std::vector<double> app;
    std::vector<double> bare;
    for (int round = 0; round < kRounds; ++round) {
        const double fixed = login.processorTime(kFewArticles);
        app.push_back((login.processorTime(kHugeCatalogue) - fixed) /
                      (login.processorTime(kLargeCatalogue) - fixed));
        const double bareFixed = login.bareCopyTime(kFewArticles);
        bare.push_back((login.bareCopyTime(kHugeCatalogue) - bareFixed) /
                       (login.bareCopyTime(kLargeCatalogue) - bareFixed));
    }
    const auto median = [](std::vector<double>& values) {
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return values[values.size() / 2];
    };
    return {median(app), median(bare)};
}

/// The whole process, as a customer waits for it, fixed costs included.
Contest wholeFirstLoginAtFiveTimesTheSize()
{
    const auto login =
        std::make_shared<FirstLogin>(std::initializer_list<int>{kLargeCatalogue, kHugeCatalogue});
    return {.measured = [login] { return login->cheapestProcessorTime(kHugeCatalogue); },
            .baseline = [login] { return login->cheapestProcessorTime(kLargeCatalogue); }};
}

/// What a first login holds at most with the large catalogue, against one with a few articles:
/// 117 MB against 67 MB when the import's cache was last changed.
std::pair<double, double> firstLoginMemory()
{
    FirstLogin login({kFewArticles, kLargeCatalogue});
    return {login.peakMemory(kLargeCatalogue), login.peakMemory(kFewArticles)};
}

const bool registered =
    compare({.name = "First login, processor time, 20,000 articles / bare copy",
             .limit = 2,
             .rounds = 7,
             .prepare = firstLoginAgainstBareCopy}) &&
    compareReading(
        {.name = "First login's growth, 100,000 articles / 20,000, against the bare copy's",
         .unit = "x",
         .limit = 1.1,
         .take = growthAgainstTheBareCopy}) &&
    compare({.name = "First login, whole process, cheapest of 3, 100,000 articles / 20,000",
             .limit = 5,
             .rounds = 3,
             .prepare = wholeFirstLoginAtFiveTimesTheSize}) &&
    compareReading({.name = "First login, peak memory, 20,000 articles / 10 articles",
                    .unit = "MB",
                    .limit = 1.9,
                    .take = firstLoginMemory}) &&
    compare({.name = "Start to first frame / an empty Qt Quick window",
             .limit = 1.2,
             .rounds = 21,
             .prepare = startAgainstEmptyWindow}) &&
    compareReading({.name = "Memory on the catalogue, 20,000 articles / empty window + 30 MB",
                    .unit = "MB",
                    .take = memoryOnTheCatalogue}) &&
    compareReading({.name = "Memory after 200 rounds of catalogue, sheet and cart / before",
                    .unit = "MB",
                    .limit = 1.05,
                    .take = memoryAfterManyRounds});

} // namespace
} // namespace vendora

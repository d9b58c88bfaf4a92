#include "bench/support/comparison.h"
#include "bench/support/generated_catalogue.h"
#include "platform/files/files.h"

#include <QCoreApplication>
#include <QProcess>

#include <stdexcept>

namespace vendora {
namespace {

/// What Qt Quick's renderer logs of each frame.
constexpr auto kFrame = "time in renderer";
constexpr int kWarmUpRounds = 20;

/// One of the build's programs, headless.
class Program {
public:
    explicit Program(const QString& name, const QStringList& arguments = {}, bool logsFrames = true)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert("QSG_RENDER_LOOP", "threaded");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.insert("QT_LOGGING_RULES",
                           logsFrames ? "qt.scenegraph.time.renderer=true" : "vendora=false");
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

    double residentMegabytes() const
    {
        const QStringList status = readLines(u"/proc/%1/status"_s.arg(m_process.processId()));
        return status.filter("VmRSS").value(0).simplified().section(' ', 1, 1).toDouble() / 1024;
    }

private:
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
    auto tour = std::make_unique<Program>("catalogue_tour", QStringList{database}, false);
    tour->tour(0, 0);
    return tour;
}

std::pair<double, double> memoryOnTheCatalogue()
{
    constexpr double kAllowance = 60;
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

const bool registered =
    compare({.name = "Start to first frame / an empty Qt Quick window",
             .limit = 1.5,
             .rounds = 21,
             .prepare = startAgainstEmptyWindow}) &&
    compareReading({.name = "Memory on the catalogue, 20,000 articles / empty window + 60 MB",
                    .unit = "MB",
                    .take = memoryOnTheCatalogue}) &&
    compareReading({.name = "Memory after 200 rounds of catalogue, sheet and cart / before",
                    .unit = "MB",
                    .limit = 1.05,
                    .take = memoryAfterManyRounds});

} // namespace
} // namespace vendora

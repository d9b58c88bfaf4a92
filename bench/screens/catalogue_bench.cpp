/*
 * Times opening and scrolling the catalogue screen in a window, each on a huge catalogue against a
 * small one, so that the ratio shows how the cost grows with the number of articles. Each contest
 * builds two shops before timing starts, and its lambdas share their ownership. A shop writes its
 * database, loads the articles as the app does and then drives the stage directly. Each timed step
 * ends only when the window has swapped a frame, so drawing is part of the figure.
 */
#include "app/application.h"
#include "bench/support/comparison.h"
#include "bench/support/generated_catalogue.h"
#include "catalogue/article/thumbnail.h"
#include "catalogue/browse/catalogue_screen.h"
#include "core/database/loaders.h"
#include "core/database/stored_settings.h"
#include "core/helpers/article_files.h"
#include "core/settings/edition.h"
#include "core/startup.h"
#include "pricing/stored_prices.h"

#include <QDir>
#include <QEventLoop>
#include <QQuickWindow>

namespace vendora {
namespace {

constexpr int kSmallCatalogue = 1'000;
constexpr size_t kFirstPage = 150;
constexpr int kScrollFrames = 100;
// Frame 0 stands at the top and frame 99, the last, at 99 * 60 = 5,940 points.
constexpr int kPointsPerFrame = 60;

/// The app in its window on a generated catalogue, with C1 logged in. Its clock stands still, so
/// the rest of the start-up never runs.
class Shop {
public:
    explicit Shop(int articles) : m_app(std::get<Settings>(loadSettings({})), m_device.platform())
    {
        MyApp& myapp = m_app.myapp();
        m_app.start();
        prepareStorage(myapp);
        // The generated catalogue replaces the file at this path, so the connection lets go of it
        // first and then opens the new one.
        myapp.dbConn.close();
        writeGeneratedCatalogue(myapp.pathDB, articles);
        myapp.dbConn.open(myapp.pathDB);

        // The user is set before the settings are read, and the articles are loaded before
        // storeThumbnails() takes their codes from dbArticles.
        myapp.usuario = u"C1"_s;
        CheckParametres(myapp);
        ReadParametros(myapp);
        UpdateDtos(myapp);
        ReadArticles(myapp);
        storeThumbnails();
    }

    void open()
    {
        m_app.myapp().ui.gotoScreen(routes::catalogo, {});
        // Moving the time by 0 ms leaves the 150 ms start-up step of Application::start() pending.
        m_device.time.advance(0ms);
        drawFrame();
    }

    // Lets the next open() start without a standing catalogue screen.
    void close() { m_app.stage().screens().clear(); }

    void scroll()
    {
        // Needs an earlier open(), since the screen is looked up among those on the stage.
        Screen* screen = m_app.stage().screens().find(routes::catalogo.name());
        for (int frame = 0; frame < kScrollFrames; ++frame) {
            qobject_cast<CatalogueScreen*>(screen)->rows()->scrollTo(frame * kPointsPerFrame);
            drawFrame();
        }
    }

private:
    /// With these on the device, the rows decode pictures and download none.
    void storeThumbnails()
    {
        const MyApp& myapp = m_app.myapp();
        const QImage picture(u":/images/no_image.jpg"_s);
        // Positions are not checked against the list, so at least 150 articles must be loaded.
        for (size_t position = 0; position < kFirstPage; ++position) {
            const QString folder =
                *articleImageFolder(myapp, myapp.dbArticles[position].codic_article);
            QDir().mkpath(folder);
            picture.save(folder + u'/' + kThumbnailFile);
        }
    }

    void drawFrame()
    {
        QQuickWindow& window = m_app.stage().window();
        QEventLoop loop;
        // Connected before the update is asked for, so the swap that ends the loop cannot be
        // missed.
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        window.update();
        loop.exec();
    }

    // Declared before the app, which takes its platform from it and must be destroyed first.
    FakeDevice m_device;
    Application m_app;
};

Contest opening()
{
    const auto huge = std::make_shared<Shop>(kHugeCatalogue);
    const auto small = std::make_shared<Shop>(kSmallCatalogue);
    return {.measured = [huge] { huge->open(); },
            .baseline = [small] { small->open(); },
            .reset =
                [huge, small] {
                    huge->close();
                    small->close();
                }};
}

Contest scrolling()
{
    const auto huge = std::make_shared<Shop>(kHugeCatalogue);
    const auto small = std::make_shared<Shop>(kSmallCatalogue);
    huge->open();
    small->open();
    // Without a reset the screens stay open, and each round scrolls again from the top.
    return {.measured = [huge] { huge->scroll(); }, .baseline = [small] { small->scroll(); }};
}

const bool registered = compare({.name = "Opening the catalogue, 100,000 articles / 1,000",
                                 .limit = 1.5,
                                 .rounds = 25,
                                 .prepare = opening}) &&
                        compare({.name = "Scrolling it for 100 frames, 100,000 articles / 1,000",
                                 .limit = 1.5,
                                 .prepare = scrolling});

} // namespace
} // namespace vendora

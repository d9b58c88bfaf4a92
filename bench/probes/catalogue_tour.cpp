// The app, logged in on the database given, going round catalogue, product sheet and cart. It
// prints "round <n>" on the catalogue screen, and goes on when it has read a line.

#include "app/application.h"
#include "backoffice/access/session_start.h"
#include "core/helpers/article_files.h"
#include "core/screens/routes.h"
#include "core/settings/edition.h"
#include "platform/files/files.h"
#include "pricing/cart.h"
#include "support/fakes.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>

#include <iostream>

using namespace vendora;

int main(int argc, char** argv)
{
    constexpr int kRounds = 220;
    constexpr size_t kPictured = 150;

    prepareProcess();
    const QGuiApplication application(argc, argv);
    FakeDevice device;
    Application app(std::get<Settings>(loadSettings()), device.platform());
    MyApp& myapp = app.myapp();
    // Has to be in place before the app starts, under the name it is given here.
    copyFile(QGuiApplication::arguments().value(1),
             myapp.platform.folders.documents + u"/tramalux.sqlite"_s);
    app.start();
    device.time.advance(150ms);
    myapp.usuario = u"C1"_s;
    IniciaSessio(myapp, true);
    // Indexes the loaded articles, so it follows the session start and needs at least 150 of them.
    for (size_t position = 0; position < kPictured; ++position) {
        const QString folder = *articleImageFolder(myapp, myapp.dbArticles[position].codic_article);
        QDir().mkpath(folder);
        copyFile(u":/images/no_image@2x.jpg"_s, folder + u"/thumb.jpg"_s);
    }
    // Gives the cart screen a line to show.
    InsertemLinia(myapp, {.num_producto = myapp.dbArticles[0].codic_article});

    // Moves the fake clock by 1.5 seconds for the app's timers, then lets real events run for 25
    // ms.
    const auto visit = [&](auto route, auto... parameters) {
        myapp.ui.gotoScreen(route, {}, parameters...);
        myapp.ui.removeHidden();
        device.time.advance(1500ms);
        QTest::qWait(25);
    };
    // Rounds 0 to 220 inclusive: the first is the starting point, and 220 more follow as lines
    // arrive.
    for (int round = 0; round <= kRounds; ++round) {
        visit(routes::catalogo);
        std::cout << "round " << round << '.' << std::endl;
        // Holds the app on the catalogue, where another process can measure it.
        std::cin.get();
        // Wraps around the pictured articles: round 149 shows position 149, and round 150 position
        // 0 again.
        const articleCataleg& article = myapp.dbArticles[round % kPictured];
        visit(routes::fichaproducto,
              ProductParameters{article.codic_article, article.desc_article});
        visit(routes::finpedido);
    }
}

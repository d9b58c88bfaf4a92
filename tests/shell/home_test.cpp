/*
 * Drives the home screen from the first start on: the prompts, the tour, the carousel, the
 * pictures and the cart's badge. The first start asks about the policy, then offers a login to a
 * guest and then begins the tour, so the helpers have to be called in that order. The device's
 * clock is fake and moves only when a test advances it, whereas the carousel's slide runs on real
 * time and has to be waited for.
 */
#include "backoffice/access/remembered_login.h"
#include "core/device/device_files.h"
#include "platform/files/files.h"
#include "pricing/cart.h"
#include "shell/home/home_screen.h"
#include "support/rig/app_test.h"
#include "support/rig/item_search.h"

#include <QImage>
#include <QQuickWindow>
#include <QTest>

namespace vendora {
namespace {

class HomeTest : public AppTest {
protected:
    explicit HomeTest(const QString& edition = {}) : AppTest(edition) {}

    // Needs the home screen to be on the stage.
    int currentPage()
    {
        auto* home = qobject_cast<HomeScreen*>(stage().screens().find(routes::menu.name()));
        return home->carousel()->currentPage();
    }

    void answerPrivacy(const QString& button)
    {
        answer(u"Políticas"_s,
               u"¿Has leído y aceptas las políticas de privacidad y condiciones de compra?"_s,
               button);
    }

    void answerLoginOffer(const QString& button)
    {
        answer(u"Iniciar sesión"_s, u"¿Quiere iniciar sesión?"_s, button);
    }

    void expectWelcome()
    {
        expectText(u"¡BIENVENIDO A VALDORIA FOGONES!\n\n"
                   "Vamos a ayudarle a conocer la aplicación antes de dar sus primeros pasos"_s);
    }
};

TEST_F(HomeTest, TheFirstStartLeadsThroughThePromptAndTheTour)
{
    start();
    answerPrivacy(u"SI"_s);
    EXPECT_EQ(readFile(myapp().dataPath(u"privacy.txt"_s)), "\n1\n");
    answerLoginOffer(u"MÁS TARDE"_s);
    expectWelcome();
    screenshot(u"tour-welcome"_s);
    // The tour lies over the page, so a tap at the button's place must not open the settings.
    tapAt(centreOf(find(u"Menú"_s)));
    EXPECT_FALSE(myapp().ui.esOverlay());

    for (const QString& button :
         {u"Buscar"_s, u"Productos habituales"_s, u"Favoritos"_s, u"Cesta"_s, u"Menú"_s}) {
        tap(u"Siguiente"_s);
        if (button == u"Favoritos") {
            screenshot(u"tour-step"_s);
            // Turning the window in the middle of the tour moves the buttons, and the ring has to
            // follow.
            rotate();
        }
        EXPECT_EQ(centreOf(find(u"ring"_s)), centreOf(find(button)));
    }
    tap(u"Siguiente"_s);
    EXPECT_FALSE(sees(u"ring"_s));
    tap(u"Menú"_s);
    expectOverlay(routes::settings);

    // The second start finds the stored acceptance, so neither a prompt nor the tour keeps the
    // menu button from working.
    start();
    expectScreen(routes::menu);
    tap(u"Menú"_s);
    expectOverlay(routes::settings);
}

/// The second sample edition's name has a letter beyond ASCII.
class SecondEditionHomeTest : public HomeTest {
protected:
    SecondEditionHomeTest() : HomeTest(u"marisol"_s) {}
};

TEST_F(SecondEditionHomeTest, TheWelcomeWritesTheWholeCompanyNameInCapitals)
{
    start();
    answerPrivacy(u"SI"_s);
    answerLoginOffer(u"MÁS TARDE"_s);
    expectText(u"¡BIENVENIDO A MARISOL HOSTELERÍA!\n\n"
               "Vamos a ayudarle a conocer la aplicación antes de dar sus primeros pasos"_s);
    screenshot(u"tour-welcome-marisol"_s);
}

TEST_F(HomeTest, TheBackKeyNeitherAcceptsThePolicyNorStrandsTheFirstRun)
{
    SKIP_WITHOUT_BACK_KEY();
    start();
    expectText(u"Políticas"_s);
    pressBack();
    EXPECT_FALSE(privacyAccepted(myapp()));
    // The back key closed the prompt without storing anything, so the same question is answered
    // here a second time.
    answerPrivacy(u"SI"_s);
    expectText(u"¿Quiere iniciar sesión?"_s);
    // Leaving the offer by the back key counts as declining it, and the tour begins.
    pressBack();
    expectWelcome();
}

TEST_F(HomeTest, TheTourWaitsForTheLoginOverlayToClose)
{
    start();
    answerPrivacy(u"SI"_s);
    answerLoginOffer(u"SI"_s);
    expectOverlay(routes::validateuser);
    // The tour must not start underneath the open login.
    EXPECT_FALSE(sees(u"Siguiente"_s));
    back(u"Cerrar"_s);
    expectWelcome();
}

TEST_F(HomeTest, TheTourFollowsTheReadingOfThePolicyHoweverItIsLeft)
{
    for (const bool byKey : {false, true}) {
        // The second round needs a back key, which not every platform has.
        if (byKey && !hasBackKey()) {
            continue;
        }
        start();
        answerPrivacy(u"LEER"_s);
        expectScreen(routes::about);
        // Each return from the policy brings the prompt back. LEER leads to the policy once more,
        // so the second round starts from there, and SI ends the loop.
        for (const QString& button : {u"LEER"_s, u"SI"_s}) {
            byKey ? pressBack() : tap(u"Volver"_s);
            answerPrivacy(button);
        }
        expectScreen(routes::menu);
        EXPECT_EQ(readFile(myapp().dataPath(u"privacy.txt"_s)), "\n1\n");
        expectWelcome();
        // Without the file the next round's start asks again.
        ASSERT_TRUE(QFile::remove(myapp().dataPath(u"privacy.txt"_s)));
    }
}

TEST_F(HomeTest, ACustomerIsNotOfferedToLogIn)
{
    start();
    // The login is stored while the policy prompt is still open, so the customer is known when the
    // answer decides what follows.
    SetRememberedLogin(myapp(), {sample::kPlain.code, sample::kPlain.password});
    answerPrivacy(u"SI"_s);
    expectWelcome();
    // Gives a delayed offer the time to appear.
    advance(2s);
    EXPECT_FALSE(sees(u"Iniciar sesión"_s));
}

TEST_F(HomeTest, TheCarouselTurnsByItselfAndSettlesOnTheNearestPage)
{
    startAsGuest();
    screenshot(u"home"_s);
    const QQuickItem& carousel = find(u"carousel"_s);
    const auto pages = findAll(u"highlight"_s);
    ASSERT_EQ(pages.size(), 6);
    // Six pages are five strides apart: a content 2000 wide in a view of 500 gives (2000 - 500) /
    // 5 = 300, and page 2 rests at 600.
    const qreal stride = (carousel.property("contentWidth").toReal() - carousel.width()) / 5;
    const auto expectAtRestOn = [&](int page) {
        EXPECT_EQ(currentPage(), page);
        // The view's animation runs on real time, and no fake time may pass meanwhile.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            pump();
            return qAbs(carousel.property("contentX").toReal() - page * stride) < 1;
        }));
    };
    // A positive share moves towards the next page. The drag starts half its length to one side,
    // which centres it on the carousel.
    const auto swipeBy = [&](qreal share) {
        drag(centreOf(carousel) + QPoint(qRound(stride * share / 2), 0),
             {-qRound(stride * share), 0});
    };

    swipeBy(-0.4);
    EXPECT_FALSE(stage().busyIndicator().isUp()) << "a swipe beyond the end is no tap";
    // Less than half a stride falls back to the page, while 0.9 goes on to the next.
    swipeBy(0.4);
    expectAtRestOn(0);
    swipeBy(0.9);
    expectAtRestOn(1);
    advance(3999ms);
    EXPECT_EQ(currentPage(), 1);
    // The first millisecond completes the 4 seconds and turns to page 2; three more turns end on
    // page 5.
    advance(1ms + 3 * 4s);
    expectAtRestOn(5);

    tapAt(centreOf(*pages.last()));
    EXPECT_THAT(device.system.openedUrls,
                testing::ElementsAre(QUrl(u"https://www.example.com/recetas"_s)));
    // After a tap on a page the carousel stands still, even for two full intervals.
    advance(8s);
    EXPECT_EQ(currentPage(), 5);
    // A swipe sets it going again, and from the last page it turns to the first.
    swipeBy(0.4);
    advance(4s);
    expectAtRestOn(0);

    // A fling carries no further than the finger went.
    QPointingDevice* screen = QTest::createTouchDevice();
    QPoint finger = centreOf(carousel) + QPoint(qRound(stride * 0.4), 0);
    QTest::touchEvent(&stage().window(), screen).press(0, finger);
    // Nine moves of a tenth make 0.9 of a stride, and the finger lifts without resting. However
    // fast it was, the carousel may go only one page on.
    for (int step = 0; step < 9; ++step) {
        finger.rx() -= qRound(stride / 10);
        QTest::touchEvent(&stage().window(), screen).move(0, finger);
        pump();
    }
    QTest::touchEvent(&stage().window(), screen).release(0, finger);
    expectAtRestOn(1);
}

TEST_F(HomeTest, ADragUpFromTheCarouselScrollsThePageAndOpensNothing)
{
    startAsGuest();
    const QQuickItem& carousel = find(u"carousel"_s);
    const QPoint before = centreOf(carousel);
    drag(before, {0, -90});
    EXPECT_LT(centreOf(carousel).y(), before.y());
    // Time for a tap wrongly taken from the drag to open something. The single address counted
    // below is the one of the Recetas tap.
    advance(1s);
    EXPECT_EQ(stage().currentScreen(), routes::menu.name());

    tap(u"Recetas"_s);
    EXPECT_EQ(device.system.openedUrls.size(), 1);
    screenshot(u"home-end"_s);
}

TEST_F(HomeTest, APictureReplacedUnderItsNameShowsAnew)
{
    startAsGuest();
    const QPoint tile = centreOf(find(u"Mis habituales"_s));
    // A picture kept in memory by its file name would still show red in the second round.
    for (const QColor colour : {Qt::red, Qt::blue}) {
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(colour);
        // Written as PNG despite its name, because JPEG could alter the colour that is compared
        // exactly.
        ASSERT_TRUE(picture.save(myapp().dataPath(u"destacados/01.jpg"_s), "PNG"));
        myapp().ui.gotoScreen(routes::menu, {});
        waitUntil([&] {
            const QImage window = stage().window().grabWindow();
            // The grabbed image counts device pixels: at a ratio of 2 the point (100, 200) is
            // found at (200, 400).
            return window.pixelColor(tile * window.devicePixelRatio()) == colour;
        });
    }
}

TEST_F(HomeTest, TheBadgeFollowsTheLogoutAndTheNextLogin)
{
    startAs(sample::kPlain.code, sample::kPlain.password);
    InsertemLinia(myapp(), {.num_producto = sample::kOil.code});
    // Six of the rice add a gift line, which makes three lines with the oil.
    InsertemLinia(myapp(), {.num_producto = sample::kRice.code, .Cantidad = 6});
    myapp().ui.gotoScreen(routes::menu, {});
    const auto badge = [this] { return find(u"Cesta"_s).property("count").toInt(); };
    EXPECT_EQ(badge(), 3) << "the gift line counts";

    tap(u"Menú"_s);
    tap(u"CERRAR SESION"_s);
    expectScreen(routes::menu);
    EXPECT_EQ(badge(), 0);

    // Without a customer the cart button leads to the login.
    tap(u"Cesta"_s);
    expectOverlay(routes::validateuser);
    type(u"Usuario"_s, sample::kPlain.code);
    type(u"Contraseña"_s, sample::kPlain.password);
    pressKey(Qt::Key_Return);
    answer(u"Validación"_s, u"¿Quiere recordar el usuario y contraseña?"_s, u"Cancelar"_s);
    expectScreen(routes::menu);
    // The logout only hid the cart; its lines return with the same customer.
    EXPECT_EQ(badge(), 3);
    screenshot(u"home-customer"_s);
}

} // namespace
} // namespace vendora

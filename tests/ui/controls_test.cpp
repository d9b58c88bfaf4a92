/*
 * Tests the QML controls from outside, through touches, typed text and pixels. `show` loads a
 * snippet into a real window; its handlers append to the root's `log`, whose final text proves
 * both which events came and in what order. Most positions are window coordinates in a 360 by 640
 * layout, so they depend on the sizes of the controls. The web pane tests also run a scripted HTTP
 * server and wait for the log, since pages load asynchronously.
 */
#include "platform/literals.h"
#include "support/scripted_http_server.h"
#include "ui/theme/appearance.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vendora {
namespace {

class ControlsTest : public testing::Test {
protected:
    /// Shows `content` in a phone-sized item, whose `log` it can write to.
    void show(const QByteArray& content)
    {
        // The import path has to be known before `setData` compiles the snippet, which imports
        // `Vendora.Ui`.
        m_engine.addImportPath(u":/qml"_s);
        installFonts();
        installTheme(m_engine, {.barColor = Qt::darkBlue,
                                .selectionColor = Qt::darkBlue,
                                .accentColor = Qt::red,
                                .barHeight = 44});
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick; import Vendora.Ui\n"
                          "Item { id: root; width: 360; height: 640; property string log\n" +
                              content + "}",
                          QUrl());
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        // A failed assertion leaves only `show`, not the test that called it.
        ASSERT_TRUE(m_root) << component.errorString().toStdString();
        m_root->setParentItem(m_window.contentItem());
        m_window.resize(360, 640);
        m_window.show();
        m_window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        awaitFrame();
    }

    void swipe(QPoint from, QPoint to)
    {
        constexpr int kSteps = 8;
        // Each touch event is sent when its temporary is destroyed, at the end of the statement.
        // From x 300 to 100 the moves go 275, 250 and so on down to 100. With equal points the
        // loop is skipped, which makes a tap.
        QTest::touchEvent(&m_window, finger()).press(0, from);
        for (int step = 1; from != to && step <= kSteps; ++step) {
            QTest::touchEvent(&m_window, finger()).move(0, from + (to - from) * step / kSteps);
            awaitFrame(); // Moves are merged until the next frame.
        }
        QTest::touchEvent(&m_window, finger()).release(0, to);
    }

    void tap(QPoint point) { swipe(point, point); }

    void type(const QString& text)
    {
        // The text arrives as one input method commit, not as key presses, at whatever has the
        // focus; a field has to be tapped first.
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(m_window.focusObject(), &event);
    }

    std::string log() const { return m_root->property("log").toString().toStdString(); }
    bool awaitLog(const QString& text) const
    {
        return QTest::qWaitFor([&] { return m_root->property("log") == text; }, 30'000);
    }
    QColor colorAt(QPoint point) { return m_window.grabWindow().pixelColor(point); }

private:
    void awaitFrame()
    {
        // The spy listens before the update is requested, so the frame's signal cannot slip by
        // unseen.
        QSignalSpy frames(&m_window, &QQuickWindow::afterAnimating);
        m_window.update();
        ASSERT_TRUE(frames.wait());
    }

    static QPointingDevice* finger()
    {
        // Created once and shared by all the tests of the process.
        static QPointingDevice* device = QTest::createTouchDevice();
        return device;
    }

    // Destroyed in reverse order: first the item, then the window that shows it, and last the
    // engine.
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

TEST(FontsTest, EveryBundledWeightIsDrawnInInterWhetherOrNotTheSystemHasIt)
{
    installFonts();
    const QHash<QString, int> weights{{u"Regular"_s, QFont::Normal},
                                      {u"Medium"_s, QFont::Medium},
                                      {u"SemiBold"_s, QFont::DemiBold},
                                      {u"Bold"_s, QFont::Bold}};
    const QStringList bundled = QDir(u":/fonts"_s).entryList(QDir::Files);
    // Without this an empty folder would pass, as the loop would check nothing.
    ASSERT_GT(bundled.size(), 0);
    for (const QString& file : bundled) {
        // A name like "Inter-SemiBold.ttf" gives "SemiBold".
        const QString style = file.section(u'-', 1).section(u'.', 0, 0);
        ASSERT_TRUE(weights.contains(style)) << file.toStdString();
        QFont font(u"Inter"_s);
        font.setWeight(QFont::Weight(weights[style]));
        // QFontInfo tells which font was matched, whereas QFont would only repeat the request.
        const QFontInfo drawn(font);
        EXPECT_EQ(drawn.family(), u"Inter"_s) << file.toStdString();
        EXPECT_EQ(drawn.weight(), weights[style]) << file.toStdString();
    }
}

TEST_F(ControlsTest, FieldsCutWhatIsTypedToTheirByteLimitWithoutSplittingACharacter)
{
    show(R"(log: line.text + "|" + lines.text
            LineField { id: line; maximumBytes: 5 }
            MultiLineField { id: lines; y: 100; maximumBytes: 6 })");

    // In UTF-8 "ñ" takes 2 bytes and "€" 3. "año" makes 4, and another "ñ" would make 6, over the
    // limit of 5. "ñ€" makes 5, and another "€" would make 8, over 6.
    tap({50, 20});
    type(u"añoño"_s);
    tap({50, 170});
    type(u"ñ€€"_s);

    EXPECT_EQ(log(), "año|ñ€");
}

TEST_F(ControlsTest, TheBusyBoxTakesOnlyTheTouchesThatLandOnIt)
{
    show(R"(TapArea { anchors.fill: parent; onClicked: root.log += "beneath" }
            BusyBox { anchors.centerIn: parent })");

    // The box is centred at this point. Its touch must not reach the area beneath, while the one
    // near the corner must.
    tap({180, 320});
    EXPECT_EQ(log(), "");
    tap({20, 20});
    EXPECT_EQ(log(), "beneath");
}

TEST_F(ControlsTest, AnAlertTakesEveryTouchAndKeepsItsButtonsInReachUnderALongMessage)
{
    show(R"(TapArea { anchors.fill: parent; onClicked: root.log += "beneath" }
            AlertBox {
                message: "Texto largo. ".repeat(400)
                buttons: ["No", "Sí"]
                onAnswered: index => root.log += index
            })");

    // The first touch misses both buttons and must leave no trace, not even "beneath". The next
    // two answer 1 for "Sí" and 0 for "No", hence "10".
    tap({5, 5});
    tap({250, 575});
    tap({110, 575});

    EXPECT_EQ(log(), "10");
}

TEST_F(ControlsTest, SwipingARowUncoversItsActionsWithoutTappingIt)
{
    show(R"(ScrollList {
                anchors.fill: parent
                model: 30
                onDragStarted: root.log += " scrolled"
                delegate: SwipeRow {
                    width: 360
                    actions: QuantityStepper { onIncrease: root.log += " more" }
                    onClicked: root.log += " row"
                    onOpenedChanged: root.log += opened ? " open" : " closed"
                }
            })");

    // The same point is tapped twice: on the closed row it counts as a click, on the opened one it
    // hits the stepper. The last swipe goes 300 up and only 5 sideways, so it must scroll the list
    // without opening or clicking a row.
    tap({340, 24});
    swipe({300, 24}, {100, 24});
    tap({340, 24});
    swipe({100, 24}, {300, 24});
    swipe({100, 400}, {105, 100});

    EXPECT_EQ(log(), " row open more closed scrolled");
}

TEST_F(ControlsTest, AWheelPicksTheRowThatIsTapped)
{
    show(R"(log: wheel.currentIndex
            PickerWheel { id: wheel; model: ["a", "b", "c", "d"]; currentIndex: 1 })");

    // The wheel starts at index 1; this tap lands on the row after it, "c".
    tap({48, 140});

    EXPECT_EQ(log(), "2");
}

TEST_F(ControlsTest, AnIconIsDrawnInTheColourAskedFor)
{
    show(R"(Icon { name: "images/Circled Chevron Left-64.png"; color: "#0080ff"; size: 72 })");

    // Samples the icon's left edge at half its height, and then its corner, which has to stay the
    // white of the window.
    EXPECT_EQ(colorAt({9, 36}), QColor(0x00, 0x80, 0xff));
    EXPECT_EQ(colorAt({1, 1}), QColor(Qt::white));
}

TEST_F(ControlsTest, AWebPaneReportsRedirectsAndFailuresAndPrintsNoAddress)
{
    ScriptedHttpServer server;
    server.answer("/secret", httpAnswer(302, {}, "Location: /page\r\n"));
    server.answer("/page", httpAnswer(200,
                                      "<script>console.error('secret'); onload = () => "
                                      "setTimeout(() => location = '/broken')</script>",
                                      "Content-Type: text/html\r\n"));
    // An empty script closes the connection without a response, which makes the load fail; a path
    // with no script would get a 404 page instead.
    server.answer("/broken", {});

    // Capturing starts before the pane exists. The word is in the first address and in the page's
    // console message, so finding it in the output would betray either.
    testing::internal::CaptureStderr();
    show(R"(WebPane {
                id: pane; anchors.fill: parent; address: ")" +
         server.url(u"/secret"_s).toUtf8() + R"("
                onAddressRequested: address => root.log += address.split("/").pop() + " "
                onLoadFailed: root.log += "failed "
            }
            TapArea { width: 50; height: 50; onClicked: pane.reload() })");
    // The last part of each address requested, then the failure. A reload goes back to the first
    // address, not the broken one, so the whole sequence repeats.
    const QString visit = u"secret page broken failed "_s;
    EXPECT_TRUE(awaitLog(visit)) << log();
    tap({20, 20});
    EXPECT_TRUE(awaitLog(visit + visit)) << log();
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("secret"), std::string::npos);
}

TEST_F(ControlsTest, AWebPaneDrawsItsPageAndLoadsItAgainWhenAsked)
{
    ScriptedHttpServer server;
    server.answer(
        "/", httpAnswer(200, "<body style='background: blue'>", "Content-Type: text/html\r\n"));
    show(R"(WebPane {
                id: pane; anchors.fill: parent; address: ")" +
         server.url(u"/"_s).toUtf8() + R"("
                onReadyChanged: root.log += pane.ready ? "+" : "-"
            }
            TapArea { width: 50; height: 50; onClicked: pane.reload() })");
    ASSERT_TRUE(awaitLog(u"+"_s)) << log();
    // The colour is polled, as the page may be drawn later than it reports being ready. The point
    // lies outside the tap area in the corner.
    EXPECT_TRUE(QTest::qWaitFor([this] { return colorAt({180, 320}) == Qt::blue; }, 30'000));
    tap({20, 20});
    // A reload has to withdraw readiness before it grants it again.
    EXPECT_TRUE(awaitLog(u"+-+"_s)) << log();
}

} // namespace
} // namespace vendora

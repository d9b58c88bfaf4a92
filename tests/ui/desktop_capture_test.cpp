/*
 * Picks a picture through the file dialog twice with the same steps, cancelling the first time and
 * accepting the second, so that just one path may reach the callback. The dialog is driven as a
 * user would: itemShowing finds a control by its visible text, and click presses the middle of it.
 */
#include "platform/literals.h"
#include "ui/capture/desktop_capture.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

#include <gmock/gmock.h>

namespace vendora {
namespace {

// Depth-first search that returns the first match. Ampersands are dropped before comparing, since
// they mark keyboard shortcuts in captions: "&Abrir" matches "Abrir".
QQuickItem* itemShowing(QQuickItem& item, const QString& text)
{
    if (item.isVisible() && item.property("text").toString().remove(u'&') == text) {
        return &item;
    }
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = itemShowing(*child, text)) {
            return found;
        }
    }
    return nullptr;
}

// Polls first, because an item such as a file name may appear some time after the dialog does. A
// failed assertion here leaves only this function, not the calling test.
void click(QQuickWindow& window, const QString& text)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return itemShowing(*window.contentItem(), text); }))
        << text.toStdString();
    window.grabWindow(); // lays the dialog out
    const QQuickItem* item = itemShowing(*window.contentItem(), text);
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      item->mapToScene(item->boundingRect().center()).toPoint());
}

TEST(DesktopCaptureTest, TheFileDialogSpeaksSpanishStartsAmongTheUsersFilesAndHandsOnAPicture)
{
    const QString folder = QStringLiteral(VENDORA_SAMPLE_DIR "/barcodes");
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    DesktopCapture capture;
    QObject owner;
    QStringList picked;
    for (const QString& button : {u"Cancelar"_s, u"Abrir"_s}) {
        capture.pickPicture(&owner, [&](const QString& path) { picked << path; });
        auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::modalWindow());
        ASSERT_NE(window, nullptr);
        QObject* dialog = window->findChild<QObject*>(u"fileDialog"_s);
        // The user's pictures folder may not exist on the machine running the test, and then the
        // home folder is expected.
        EXPECT_THAT(dialog->property("currentFolder").toUrl().toLocalFile(),
                    QDir(pictures).exists() ? pictures : QDir::homePath());
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder));
        click(*window, u"aceite.jpg"_s);
        for (const QString& english : {u"Open"_s, u"Cancel"_s}) {
            EXPECT_EQ(itemShowing(*window->contentItem(), english), nullptr)
                << english.toStdString();
        }
        if (const QString shots = qEnvironmentVariable("VENDORA_SCREENSHOTS"); !shots.isEmpty()) {
            window->grabWindow().save(shots + u"/file-chooser.png"_s);
        }
        click(*window, button);
        // Both rounds share this owner, so the first must leave nothing behind in it before the
        // second begins.
        ASSERT_TRUE(QTest::qWaitFor([&] { return owner.children().isEmpty(); }));
    }
    EXPECT_THAT(picked, testing::ElementsAre(folder + u"/aceite.jpg"_s));
}

} // namespace
} // namespace vendora

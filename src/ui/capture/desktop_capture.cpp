/*
 * Shows a QML file dialog in an engine of its own and hands the chosen local path to a callback.
 * The engine owns all that the dialog needs, its translator included, so deleting the engine ends
 * everything together. `pickPicture` returns once the dialog is loaded; the answer comes later,
 * from the window's visibility signal.
 */
#include "ui/capture/desktop_capture.h"

#include "platform/device/camera.h"
#include "platform/literals.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QTranslator>
#include <QWindow>

#include <array>
#include <string_view>

namespace vendora {
namespace {

/// The words of Qt's file dialog in the app's language, which Qt's own catalogues lack.
class DialogWords final : public QTranslator {
public:
    using QTranslator::QTranslator;

    // A QTranslator with no file loaded calls itself empty; this one has its words in code.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        struct Word {
            std::string_view context;
            std::string_view english;
            const char* spanish;
        };
        static constexpr auto kWords = std::to_array<Word>({
            {"QPlatformTheme", "Open", "Abrir"},
            {"QPlatformTheme", "Cancel", "Cancelar"},
            {"FileDialog", "File name", "Nombre"},
            {"FileDialog", "Filter", "Filtro"},
        });
        for (const Word& word : kWords) {
            if (word.context == context && word.english == sourceText) {
                return QString::fromUtf8(word.spanish);
            }
        }
        // A null string means "not translated here", which lets Qt try the other translators and
        // then the source text.
        return {};
    }
};

/// Where someone keeps pictures, rather than the program's folder.
QUrl startFolder()
{
    // The location may name a folder that does not exist, hence the check and the fall back to the
    // home folder.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(QDir(pictures).exists() ? pictures : QDir::homePath());
}

} // namespace

bool DesktopCapture::hasCamera() const
{
    return machineHasCamera();
}

void DesktopCapture::pickPicture(QObject* owner, PictureHandler picked)
{
    auto* engine = new QQmlApplicationEngine(owner);
    // Gone with the dialog, when it takes itself off the application.
    QCoreApplication::installTranslator(new DialogWords(engine));
    // Must come before `load`: initial properties reach only objects created afterwards.
    engine->setInitialProperties({{u"folder"_s, startFolder()}});
    engine->load(QUrl(u"qrc:/qml/Vendora/Ui/PictureDialog.qml"_s));
    // The list is empty when the QML failed to load; then `picked` is never called.
    const auto* dialog = qobject_cast<QWindow*>(engine->rootObjects().value(0));
    if (!dialog) {
        delete engine;
        return;
    }
    const auto finish = [engine, dialog, picked = std::move(picked)] {
        // Deferred, because this runs inside a signal of the dialog, which the engine owns and
        // which is still read below.
        engine->deleteLater();
        // An empty URL is not a local file, so without a chosen file `picked` is not called.
        if (const QUrl file = dialog->property("file").toUrl(); file.isLocalFile()) {
            picked(file.toLocalFile());
        }
    };
    // Connected after the load, so that a change to visible during it does not count as the end.
    QObject::connect(dialog, &QWindow::visibleChanged, engine, finish, Qt::SingleShotConnection);
}

} // namespace vendora

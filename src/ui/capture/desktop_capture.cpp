#include "ui/capture/desktop_capture.h"

#include "platform/device/camera.h"
#include "platform/literals.h"

#include <QQmlApplicationEngine>
#include <QWindow>

namespace vendora {

bool DesktopCapture::hasCamera() const
{
    return machineHasCamera();
}

void DesktopCapture::pickPicture(QObject* owner, PictureHandler picked)
{
    auto* engine =
        new QQmlApplicationEngine(QUrl(u"qrc:/qml/Vendora/Ui/PictureDialog.qml"_s), owner);
    const auto* dialog = qobject_cast<QWindow*>(engine->rootObjects().value(0));
    if (!dialog) {
        delete engine;
        return;
    }
    const auto finish = [engine, dialog, picked = std::move(picked)] {
        engine->deleteLater();
        if (const QUrl file = dialog->property("file").toUrl(); file.isLocalFile()) {
            picked(file.toLocalFile());
        }
    };
    QObject::connect(dialog, &QWindow::visibleChanged, engine, finish, Qt::SingleShotConnection);
}

} // namespace vendora

/*
 * Runs the screen tests in a Qt application drawn by software, and turns warnings from QML into
 * test failures. The environment is prepared before the application object exists, because Qt
 * reads these variables while it starts.
 */
#include "app/application.h"

#include <QGuiApplication>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QtMessageHandler printMessage = nullptr;

void failOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A warning may name its QML file in the text or only in the context.
    const bool fromQml = message.contains(u".qml") || QByteArray(context.file).endsWith(".qml");
    if (type == QtWarningMsg && fromQml) {
        ADD_FAILURE() << "QML warning: " << message.toStdString();
    } else {
        printMessage(type, context, message);
    }
}

} // namespace

/// Runs the tests that drive screens, headless unless the environment names a platform.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Chromium refuses to run as root with its sandbox on.
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // The former handler is kept, and messages that are no QML warnings go on to it.
    printMessage = qInstallMessageHandler(failOnQmlWarning);

    vendora::prepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

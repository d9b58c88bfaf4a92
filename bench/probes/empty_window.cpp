// The baseline of the app's start-up time and memory: a phone-sized Qt Quick window with nothing in
// it.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 360; height: 720; visible: true }");
    return QGuiApplication::exec();
}

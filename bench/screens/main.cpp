/*
 * Sets Qt's renderer and update delay before the application object exists, then runs the
 * registered comparisons.
 */
#include "app/application.h"
#include "bench/support/comparison.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    vendora::prepareProcess();
    const QGuiApplication application(argc, argv);
    return vendora::runComparisons(argc, argv);
}

#include "platform/sql/database.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

/// Runs the tests that need an event loop but no window.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // As the app has it.
    vendora::configureSqlite();
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

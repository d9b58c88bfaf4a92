/*
 * Runs the comparisons that the bench files register before main().
 */
#include "bench/support/comparison.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    return vendora::runComparisons(argc, argv);
}

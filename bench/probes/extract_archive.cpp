// Extracts a zip file into a folder as the app installs an archive: `extract_archive <zip>
// <folder>`. Exits with 0 when the files are in place.

#include "platform/archive/zip.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: extract_archive <zip> <folder>\n", stderr);
        return 2;
    }
    int status = 1;
    vendora::extractZip(arguments[1], arguments[2], QCoreApplication::instance(),
                        [&](const vendora::Extraction& extraction) {
                            if (!extraction.ok()) {
                                std::fprintf(stderr, "%s\n", qPrintable(extraction.error));
                            }
                            status = extraction.ok() ? 0 : 1;
                            QCoreApplication::quit();
                        });
    QCoreApplication::exec();
    return status;
}

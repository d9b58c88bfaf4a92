#include "bench/support/comparison.h"
#include "platform/literals.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace vendora {
namespace {

constexpr int kPictures = 20'000;
constexpr int kPictureBytes = 3 * 1024;

void require(bool succeeded, const char* what)
{
    if (!succeeded) {
        throw std::runtime_error(what);
    }
}

/// An archive of small pictures, such as "categorias.zip" on a large catalogue, and the folder that
/// it is installed into. The pictures are random bytes, which no packing shrinks.
class PictureArchive {
public:
    PictureArchive()
    {
        QProcess python;
        python.start(u"python3"_s,
                     {u"-c"_s,
                      u"import os,sys,zipfile\n"
                      "with zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED) as z:\n"
                      " for i in range(int(sys.argv[2])):\n"
                      "  z.writestr('%05d.jpg' % i, os.urandom(int(sys.argv[3])))\n"_s,
                      archive(), QString::number(kPictures), QString::number(kPictureBytes)});
        require(python.waitForFinished(-1) && python.exitCode() == 0, "cannot pack the pictures");
    }

    /// The install's wall-clock time, in milliseconds; `environment` may leave the disk alone.
    double install(const QProcessEnvironment& environment) const
    {
        QProcess extraction;
        extraction.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        extraction.start(QCoreApplication::applicationDirPath() + u"/extract_archive"_s,
                         {archive(), folder()});
        require(extraction.waitForFinished(-1) && extraction.exitCode() == 0,
                "cannot install the pictures");
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }

    /// An empty folder, and nothing of the previous turn left to write back.
    void reset() const
    {
        QDir(folder()).removeRecursively();
        ::sync();
    }

private:
    QString archive() const { return m_home.filePath(u"categorias.zip"_s); }
    QString folder() const { return m_home.filePath(u"categorias"_s); }

    // Not in the temporary folder, which may be kept in memory, where a sync waits for nothing.
    QTemporaryDir m_home{QDir::currentPath() + u"/pictures-XXXXXX"_s};
};

Contest installAgainstUnsyncedExtraction()
{
    const auto pictures = std::make_shared<PictureArchive>();
    auto unsynced = QProcessEnvironment::systemEnvironment();
    unsynced.insert(u"LD_PRELOAD"_s, QCoreApplication::applicationDirPath() + u"/libno_sync.so"_s);
    return {.measured =
                [pictures] { return pictures->install(QProcessEnvironment::systemEnvironment()); },
            .baseline = [pictures, unsynced] { return pictures->install(unsynced); },
            .reset = [pictures] { pictures->reset(); }};
}

const bool registered = compare({.name = "Install of 20,000 pictures / the same without syncs",
                                 .limit = 1.25,
                                 .prepare = installAgainstUnsyncedExtraction});

} // namespace
} // namespace vendora

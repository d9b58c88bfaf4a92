#include "catalogue/media/media_sync.h"

#include "catalogue/article/thumbnail.h"
#include "catalogue/media/manifest.h"
#include "core/helpers/article_files.h"
#include "core/myapp.h"
#include "platform/files/files.h"

#include <QFile>
#include <QPointer>

namespace vendora {

namespace {

const QString kManifestFile = u"content.txt"_s;
/// A manifest names the files of one article's folder, a line each, and is parsed in memory.
constexpr qint64 kMaxManifestSize = qint64{1} << 20;

/// Called in the event that saved the file, so that no other sheet's manifest can come between.
std::vector<ManifestEntry> takeManifest(const QString& path)
{
    const QByteArray content = readFile(path).value_or(QByteArray());
    QFile::remove(path);
    return parseManifest(content);
}

void fetchFiles(MyApp& myapp, const QString& article, const QString& folder,
                const QStringList& files, const std::function<void()>& done)
{
    const auto outstanding = std::make_shared<qsizetype>(files.size());
    for (const QString& file : files) {
        // The catalogue takes the new thumbnail over when it next draws the article.
        const QString storedAs = file == kThumbnailFile ? kWaitingThumbnailFile : file;
        myapp.http.download({.url = articleWebUrl(myapp, article, file)}, folder + u'/' + storedAs,
                            &myapp.lifetime, [outstanding, done](DownloadOutcome) {
                                if (--*outstanding == 0) {
                                    done();
                                }
                            });
    }
}

} // namespace

void syncArticleMedia(MyApp& myapp, const QString& article, QObject* owner,
                      std::function<void()> done)
{
    const auto report = [owner = QPointer(owner), done = std::move(done)] {
        if (owner) {
            done();
        }
    };
    const auto folder = articleImageFolder(myapp, article);
    if (!folder) {
        myapp.platform.scheduler.after(0ms, owner, report);
        return;
    }
    const QString manifest = myapp.platform.folders.temporary + u'/' + kManifestFile;
    myapp.http.download(
        {.url = articleWebUrl(myapp, article, kManifestFile), .maxBytes = kMaxManifestSize},
        manifest, &myapp.lifetime,
        [&myapp, article, folder = *folder, manifest, report](DownloadOutcome outcome) {
            if (outcome != DownloadOutcome::Saved) {
                report();
                return;
            }
            const QStringList outdated = outdatedFiles(takeManifest(manifest), folder);
            fetchFiles(myapp, article, folder, QStringList{kThumbnailFile} + outdated, report);
        });
}

} // namespace vendora

#include "catalogue/media/media_sync.h"

#include "catalogue/article/thumbnail.h"
#include "catalogue/media/manifest.h"
#include "core/helpers/article_files.h"
#include "core/myapp.h"
#include "platform/files/files.h"

#include <QFile>
#include <QPointer>

#include <memory>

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

/// How many of an article's files download at once. A manifest may name tens of thousands, and
/// each download under way holds a request, a reply and a file.
constexpr qsizetype kAtOnce = 4;

/// The files of one manifest, fetched a few at a time. It lives as long as one of its downloads.
class MediaFetch : public std::enable_shared_from_this<MediaFetch> {
public:
    MediaFetch(MyApp& myapp, QString article, QString folder, QStringList files,
               std::function<void()> done)
        : m_myapp(myapp),
          m_article(std::move(article)),
          m_folder(std::move(folder)),
          m_files(std::move(files)),
          m_done(std::move(done))
    {
    }

    void start()
    {
        while (m_next < m_files.size() && m_next < kAtOnce) {
            fetchNext();
        }
    }

private:
    void fetchNext()
    {
        const QString& file = m_files.at(m_next++);
        // The catalogue takes the new thumbnail over when it next draws the article.
        const QString storedAs = file == kThumbnailFile ? kWaitingThumbnailFile : file;
        m_myapp.http.download({.url = articleWebUrl(m_myapp, m_article, file)},
                              m_folder + u'/' + storedAs, &m_myapp.lifetime,
                              [self = shared_from_this()](DownloadOutcome) { self->ended(); });
    }

    void ended()
    {
        if (++m_ended == m_files.size()) {
            m_done();
        } else if (m_next < m_files.size()) {
            fetchNext();
        }
    }

    MyApp& m_myapp;
    QString m_article;
    QString m_folder;
    QStringList m_files;
    std::function<void()> m_done;
    qsizetype m_next = 0;
    qsizetype m_ended = 0;
};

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
            std::make_shared<MediaFetch>(myapp, article, folder,
                                         QStringList{kThumbnailFile} + outdated, report)
                ->start();
        });
}

} // namespace vendora

/*
 * Answers at once with the stored thumbnail or a placeholder, and starts a download if one is
 * allowed. One set holds the requests under way and another the articles without a picture, so
 * that repeated drawing does not repeat requests. Once downloads end, a delayed redrawDue() makes
 * the rows ask again and find the new files.
 */
#include "catalogue/browse/thumbnail_loader.h"

#include "catalogue/article/thumbnail.h"
#include "core/helpers/article_files.h"

#include <QFile>

namespace vendora {

namespace {

constexpr qsizetype kRequestsInLists = 10;
constexpr auto kRedrawDelay = 500ms;

void takeWaitingThumbnail(const QString& folder, const QString& thumbnail)
{
    const QString waiting = folder + u'/' + kWaitingThumbnailFile;
    if (QFile::exists(waiting)) {
        // QFile::rename() does not overwrite, so the old thumbnail has to go first.
        QFile::remove(thumbnail);
        QFile::rename(waiting, thumbnail);
    }
}

} // namespace

void ThumbnailLoader::stop()
{
    m_running = false;
    // Articles that met a network error are still in this set, so emptying it is what lets them be
    // tried again. Those in m_missing stay excluded.
    m_inFlight.clear();
    m_redraw.reset();
}

QUrl ThumbnailLoader::CarregaMiniatura(const QString& article, CatalogueLayout layout)
{
    const auto folder = articleImageFolder(m_myapp, article);
    if (!folder) {
        return placeholderUrl();
    }
    const QString path = *folder + u'/' + kThumbnailFile;
    takeWaitingThumbnail(*folder, path);
    if (const auto stored = pictureFileUrl(path)) {
        return *stored;
    }
    if (mayRequest(article, layout)) {
        m_inFlight.insert(article);
        m_myapp.http.download(
            {.url = articleWebUrl(m_myapp, article, kThumbnailFile)}, path, this,
            [this, article](DownloadOutcome outcome) { onDownloadEnded(article, outcome); });
    }
    return placeholderUrl();
}

bool ThumbnailLoader::mayRequest(const QString& article, CatalogueLayout layout) const
{
    // The grid has no limit. In the other layouts, ten requests in flight make an eleventh row
    // wait with the placeholder until a later redraw.
    return m_running && !m_missing.contains(article) && !m_inFlight.contains(article) &&
           (layout == CatalogueLayout::ImageGrid || m_inFlight.size() < kRequestsInLists);
}

void ThumbnailLoader::onDownloadEnded(const QString& article, DownloadOutcome outcome)
{
    if (outcome == DownloadOutcome::NetworkError) {
        // The article stays in m_inFlight, which blocks a new request for it until stop() is
        // called.
        return;
    }
    m_inFlight.remove(article);
    if (outcome == DownloadOutcome::NotSaved) {
        m_missing.insert(article);
    }
    // Even without a new picture, rows that met the limit now have a place.
    if (m_running) {
        // Each ended download replaces the timer, so a burst leads to one redraw, 500 ms after its
        // last download.
        m_redraw = m_myapp.platform.scheduler.once(kRedrawDelay, [this] { emit redrawDue(); });
    }
}

} // namespace vendora

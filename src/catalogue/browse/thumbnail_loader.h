#pragma once

#include "core/myapp.h"

#include <QSet>

namespace vendora {

/// Fetches the thumbnail of an article the first time that a row needs it.
class ThumbnailLoader : public QObject {
    Q_OBJECT

public:
    explicit ThumbnailLoader(MyApp& myapp) : m_myapp(myapp) {}

    /// Downloads start only between these two. Stopping forgets the failed and unfinished ones, so
    /// that they are tried again.
    void start() { m_running = true; }
    void stop();

    /// The picture to draw now: the article's thumbnail, or the placeholder while it is fetched.
    QUrl CarregaMiniatura(const QString& article, CatalogueLayout layout);

signals:
    /// A burst of downloads has ended: the rows should ask again.
    void redrawDue();

private:
    bool mayRequest(const QString& article, CatalogueLayout layout) const;
    void onDownloadEnded(const QString& article, DownloadOutcome outcome);

    MyApp& m_myapp;
    bool m_running = false;
    QSet<QString> m_inFlight; ///< with those that met a network error
    QSet<QString> m_missing;  ///< the server has none
    std::unique_ptr<Timer> m_redraw;
};

} // namespace vendora

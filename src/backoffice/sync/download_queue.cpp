#include "backoffice/sync/download_queue.h"

#include "backoffice/link/transfers.h"
#include "backoffice/sync/archives.h"
#include "backoffice/sync/download_plan.h"
#include "backoffice/sync/sql_lines.h"
#include "backoffice/sync/sync_database.h"
#include "platform/archive/zip.h"
#include "platform/console.h"
#include "platform/files/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace vendora {
namespace {

/// One run of the queue. It lives as long as one of its callbacks is pending.
class DownloadQueue : public std::enable_shared_from_this<DownloadQueue> {
public:
    DownloadQueue(MyApp& myapp, QueueRules rules)
        : m_myapp(myapp), m_rules(std::move(rules)), m_user(myapp.usuario)
    {
    }

    void fetchNext()
    {
        DownloadFlags& flags = m_myapp.downloads;
        for (const Archive& archive : kArchives) {
            if (!std::exchange(flags.*archive.due, false) || userHasChanged()) {
                continue;
            }
            m_archive = archive;
            if (isSyncArchive()) {
                flags.downloading = true;
                discardPayload();
            }
            if (fetch()) {
                m_stamp = modificationTime(archivePath()).value_or(0);
                extract(Attempt::AsFetched);
                return;
            }
        }
        finish();
    }

private:
    enum class Attempt { AsFetched, Decrypted };

    bool isSyncArchive() const { return m_archive == kSyncArchive; }
    bool userHasChanged() const { return m_myapp.usuario != m_user; }
    QString archivePath() const { return m_myapp.dataPath(m_archive.fileName); }

    bool fetch()
    {
        const QString own = publishedFolder(m_user);
        const QString root;
        const bool rootFirst = m_archive == kCategorias && m_rules.categoriesFromRoot;
        return fetchFrom(rootFirst ? root : own) || fetchFrom(isSyncArchive() ? own : root);
    }

    bool fetchFrom(const QString& folder)
    {
        const int limit = isSyncArchive() ? m_myapp.settings.maxSyncArchiveMB
                                          : m_myapp.settings.maxImageArchiveMB;
        return fetchFile(m_myapp, archivePath(), folder + m_archive.fileName, mebibytes(limit))
            .isDone();
    }

    void extract(Attempt attempt)
    {
        auto extracted = [self = shared_from_this(), attempt](const Extraction& extraction) {
            self->onExtracted(extraction, attempt);
        };
        const qint64 limit = mebibytes(m_myapp.settings.maxExtractedMB);
        if (isSyncArchive()) {
            extractZip(archivePath(), syncInbox(m_myapp), &m_myapp.lifetime, extracted, mayExtract,
                       limit);
        } else {
            extractZip(archivePath(), m_myapp.dataPath(m_archive.folder), &m_myapp.lifetime,
                       extracted, {}, limit);
        }
    }

    void onExtracted(const Extraction& extraction, Attempt attempt)
    {
        if (extraction.ok()) {
            QFile::remove(archivePath());
            if (isSyncArchive()) {
                onSyncArchiveExtracted();
            } else {
                onPicturesExtracted();
            }
        } else if (attempt == Attempt::AsFetched && DecryptFile(m_myapp, archivePath())) {
            extract(Attempt::Decrypted);
        } else {
            qCWarning(console) << "Cannot extract" << m_archive.fileName << extraction.error;
            // It stays due, and is fetched anew next time.
            QFile::remove(archivePath());
            fetchNext();
        }
    }

    void onPicturesExtracted()
    {
        if (!userHasChanged()) {
            recordStamp(m_myapp, m_archive, m_stamp);
        }
        if (m_rules.picturesInstalled) {
            m_rules.picturesInstalled();
        }
        fetchNext();
    }

    void onSyncArchiveExtracted()
    {
        if (QFileInfo(inboxPath(m_myapp, kSyncDatabaseFile)).isFile()) {
            importPayload(SyncPayload::Database);
        } else {
            m_myapp.platform.scheduler.after(
                m_rules.sqlLinesDelay, &m_myapp.lifetime,
                [self = shared_from_this()] { self->importPayload(SyncPayload::SqlLinesOnly); });
        }
    }

    void importPayload(SyncPayload payload)
    {
        const ImportOutcome outcome =
            userHasChanged() ? ImportOutcome::Failed : m_rules.import(payload);
        if (outcome == ImportOutcome::Imported) {
            adoptLinkFiles(m_myapp);
            writeFile(m_myapp.dataPath(u"VENDORA2.txt"_s), "   ");
            recordStamp(m_myapp, m_archive, m_stamp);
            checkSincro(m_myapp);
        } else if (outcome == ImportOutcome::Refused) {
            // Not fetched again until the back office publishes another.
            recordStamp(m_myapp, m_archive, m_stamp);
        }
        discardPayload();
        m_myapp.downloads.downloading = false;
        fetchNext();
    }

    /// What was not imported in its turn must not run later, over newer data or for another user.
    void discardPayload() const
    {
        QDir(syncInbox(m_myapp)).removeRecursively();
        // Where an earlier version of the app extracted it.
        const QString database = m_myapp.dataPath(kSyncDatabaseFile);
        for (const QString& path : {database, database + u"-journal"_s, database + u"-wal"_s,
                                    m_myapp.dataPath(kSqlLinesFile)}) {
            QFile::remove(path);
        }
    }

    void finish()
    {
        m_myapp.downloads = {};
        m_rules.finished();
        m_myapp.platform.system.keepAwake(false);
    }

    MyApp& m_myapp;
    QueueRules m_rules;
    QString m_user;
    Archive m_archive = kSyncArchive; ///< the one in hand
    qint64 m_stamp = 0;               ///< its time of arrival
};

} // namespace

void BaixaFitxers(MyApp& myapp, QueueRules rules)
{
    myapp.downloads.queueRunning = true;
    myapp.platform.system.keepAwake(true);
    std::make_shared<DownloadQueue>(myapp, std::move(rules))->fetchNext();
}

} // namespace vendora

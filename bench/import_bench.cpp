/*
 * Times the way from a sync archive to a usable catalogue, and the import step alone, against a
 * bare copy of the tables. A third comparison sets the whole way at 100,000 articles against
 * 20,000. The reset puts the input file in place, so it has to come before the turn that reads it.
 * A step that fails throws, so that a broken import never passes for a fast one.
 */
#include "backoffice/access/session_start.h"
#include "backoffice/sync/archives.h"
#include "backoffice/sync/sync_database.h"
#include "bench/support/comparison.h"
#include "bench/support/generated_catalogue.h"
#include "platform/archive/zip.h"
#include "platform/files/files.h"

#include <QDir>
#include <QEventLoop>

#include <stdexcept>

namespace vendora {
namespace {

void require(bool succeeded)
{
    if (!succeeded) {
        throw std::runtime_error("the import failed");
    }
}

Contest importAgainstBareCopy()
{
    const auto app = appWithCatalogue(kLargeCatalogue);
    const QString published = app->device.home.filePath(u"published.sqlite"_s);
    const QString arrived = inboxPath(app->myapp(), kSyncDatabaseFile);
    // The inbox has to exist before the first reset copies a database into it.
    QDir().mkpath(syncInbox(app->myapp()));
    writeGeneratedCatalogue(published, kLargeCatalogue);
    return {
        .measured = [app] { require(ImportarSincro2(app->myapp()) == ImportOutcome::Imported); },
        .baseline = [app, arrived] { copyTablesBare(app->myapp().dbConn, arrived); },
        .reset = [published, arrived] { require(copyFile(published, arrived)); }};
}

/// Plays what the login chain does with a downloaded archive, on a device that has synced before.
class Arrival {
public:
    explicit Arrival(int articles) : m_app(appWithCatalogue(articles))
    {
        writeGeneratedCatalogue(published(), articles);
        // Packed once and kept beside the app's data; download() then only copies it, so that
        // packing is no part of a turn.
        packSyncArchive(published(), m_app->device.home.filePath("published.zip"),
                        m_app->myapp().settings.claveArchivos);
    }

    void download() { require(copyFile(m_app->device.home.filePath("published.zip"), archive())); }

    void makeUsable()
    {
        MyApp& myapp = m_app->myapp();
        // The decrypted zip is read from the same path below, so every turn needs a fresh
        // download.
        require(DecryptFile(myapp, archive()));
        // extractZip() reports through a callback; the local loop waits for it, as the import
        // needs the extracted database.
        QEventLoop loop;
        extractZip(archive(), syncInbox(myapp), &loop, [&](const Extraction&) { loop.quit(); });
        loop.exec();
        require(ImportarSincro2(myapp) == ImportOutcome::Imported);
        IniciaSessio(myapp, true);
    }

    // The qualifier is needed: the member's name hides the free function. It reads the plain
    // database, with nothing to decrypt or extract.
    void copyTablesBare() { vendora::copyTablesBare(m_app->myapp().dbConn, published()); }

private:
    QString published() const { return m_app->device.home.filePath(kSyncDatabaseFile); }
    QString archive() const { return m_app->myapp().dataPath(kSyncArchive.fileName); }

    std::shared_ptr<TestApp> m_app;
};

Contest arrivalAgainstBareCopy()
{
    const auto large = std::make_shared<Arrival>(kLargeCatalogue);
    return {.measured = [large] { large->makeUsable(); },
            .baseline = [large] { large->copyTablesBare(); },
            .reset = [large] { large->download(); }};
}

Contest arrivalAtFiveTimesTheSize()
{
    // Each size has an app of its own. Five times the articles under a limit of 6 leaves 6 / 5 =
    // 1.2 times linear growth.
    const auto huge = std::make_shared<Arrival>(kHugeCatalogue);
    const auto large = std::make_shared<Arrival>(kLargeCatalogue);
    return {.measured = [huge] { huge->makeUsable(); },
            .baseline = [large] { large->makeUsable(); },
            .reset =
                [huge, large] {
                    huge->download();
                    large->download();
                }};
}

const bool registered =
    compare({.name = "Archive to usable catalogue, 20,000 articles / bare copy",
             .limit = 3,
             .rounds = 5,
             .prepare = arrivalAgainstBareCopy}) &&
    compare({.name = "Archive to usable catalogue, 100,000 articles / 20,000",
             .limit = 6,
             .rounds = 3,
             .prepare = arrivalAtFiveTimesTheSize}) &&
    compare({.name = "ImportarSincro2, 20,000 articles / bare delete and insert-select",
             .limit = 1.5,
             .prepare = importAgainstBareCopy});

} // namespace
} // namespace vendora

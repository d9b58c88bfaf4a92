#include "platform/archive/zip.h"

#include "platform/archive/zip_layout.h"
#include "platform/files/disk.h"
#include "platform/files/files.h"
#include "platform/literals.h"
#include "platform/net/tcp_socket.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QScopeGuard>
#include <QSet>
#include <QThreadPool>

#include <libdeflate.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

namespace vendora {
namespace {

constexpr qsizetype kChunkSize = qsizetype{256} * 1024;
/// A deflated entry of more than a chunk inflates whole in memory, as long as its deflated bytes
/// and what they make fit in these; the others stream a chunk at a time.
constexpr zip_uint64_t kMostPackedInMemory = zip_uint64_t{64} * 1024 * 1024;
constexpr zip_uint64_t kMostInflatedInMemory = zip_uint64_t{128} * 1024 * 1024;
/// A file larger than may inflate in memory is put on the disk, and its pages let go, each time
/// this much more of it has been written, so that its pages never fill the memory.
constexpr qint64 kMostUnreleased = qint64{64} * 1024 * 1024;
/// How much may be written between two looks at the room left on the disk, which another writer
/// may be filling too.
constexpr qint64 kRoomCheckInterval = qint64{8} * 1024 * 1024;

const QString kEnding = u"the app is ending"_s;
const QString kStagingSuffix = u".part"_s;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using EntryData = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;
using Decompressor =
    std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;

QString messageOf(int zipErrorCode)
{
    zip_error_t error;
    zip_error_init_with_code(&error, zipErrorCode);
    QString message = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return message;
}

/// Where an extraction unpacks before anything takes its place. Its name is fixed, so that what a
/// killed run left can be found.
QString stagingFolder(const QString& archive, const QString& folder)
{
    return folder + u"/."_s + QFileInfo(archive).fileName() + kStagingSuffix;
}

bool isLink(zip_t* archive, zip_uint64_t index)
{
    // An entry's Unix file mode is the upper half of its attributes.
    constexpr zip_uint32_t kTypeMask = 0170000;
    constexpr zip_uint32_t kLinkType = 0120000;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes);
    return ((attributes >> 16U) & kTypeMask) == kLinkType;
}

/// Writes one entry's bytes into its staged file, and holds them to what the entry declares: its
/// size and its checksum, whichever way it was unpacked.
class EntrySink {
public:
    EntrySink(QFile& file, const zip_stat_t& stat)
        : m_file(file),
          m_left(static_cast<qint64>(stat.size)),
          m_crc(static_cast<quint32>(stat.crc))
    {
    }

    /// An error message, or nothing.
    std::optional<QString> write(const char* data, qint64 size)
    {
        if (TcpSocket::isAborted()) {
            return kEnding;
        }
        if (size > m_left) {
            return u"inflates beyond its declared size"_s;
        }
        m_left -= size;
        m_made = libdeflate_crc32(m_made, data, static_cast<size_t>(size));
        if (m_file.write(data, size) != size) {
            return m_file.errorString();
        }
        m_unreleased += size;
        if (m_releases && m_unreleased >= kMostUnreleased) {
            m_unreleased = 0;
            return disk::release(m_file);
        }
        return std::nullopt;
    }

    std::optional<QString> finish()
    {
        if (m_left > 0) {
            return u"inflates short of its declared size"_s;
        }
        if (m_made != m_crc) {
            return messageOf(ZIP_ER_CRC);
        }
        // The staged files are put on the disk together, before the first of them takes its place.
        return m_releases ? disk::release(m_file) : std::nullopt;
    }

private:
    QFile& m_file;
    qint64 m_left;
    quint32 m_crc;
    bool m_releases = false; ///< whether its pages are let go as it is written
    quint32 m_made = 0;
    qint64 m_unreleased = 0;
};

/// Unpacks every file into a staging folder, and moves them into place only when all are sound.
class Extractor {
public:
    Extractor(const QString& archive, const QString& folder, EntryFilter accepts, qint64 maxBytes)
        : m_archive(archive),
          m_folder(folder),
          m_staging(stagingFolder(archive, folder)),
          m_accepts(std::move(accepts)),
          m_allowance(maxBytes)
    {
    }

    Extraction run()
    {
        const auto removeStaging = [this] { QDir(m_staging).removeRecursively(); };
        removeStaging();
        const auto cleanUp = qScopeGuard(removeStaging);
        if (stageAll() && syncStaged() && moveIntoPlace()) {
            return {.names = m_names};
        }
        return {.error = m_error};
    }

private:
    bool stageAll()
    {
        int code = 0;
        const Archive archive(zip_open(QFile::encodeName(m_archive).constData(), ZIP_RDONLY, &code),
                              &zip_discard);
        if (!archive) {
            return fail(m_archive, messageOf(code));
        }
        QDir().mkpath(m_folder);
        m_unit = disk::allocationUnit(m_folder);
        m_allowance = std::min(m_allowance, disk::available(m_folder) - kFreeSpaceReserve);
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
        if (const auto fault = zipLayoutFault(m_archive, static_cast<qint64>(count))) {
            return fail(m_archive, *fault);
        }
        if (!declaredSizesFit(archive.get(), count)) {
            return false;
        }
        for (zip_uint64_t index = 0; index < count; ++index) {
            if (!stage(archive.get(), index)) {
                return false;
            }
        }
        m_names.removeDuplicates();
        return !TcpSocket::isAborted() || fail(m_archive, kEnding);
    }

    bool stage(zip_t* archive, zip_uint64_t index)
    {
        if (TcpSocket::isAborted()) {
            return fail(m_archive, kEnding);
        }
        const QString entry = QString::fromUtf8(zip_get_name(archive, index, 0));
        if (entry == u"./") {
            return true;
        }
        const QString name = QDir::cleanPath(entry);
        const auto staged = pathInside(m_staging, name);
        if (!staged || isLink(archive, index)) {
            return fail(entry, u"leads outside the folder"_s);
        }
        if (entry.endsWith(u'/') || (m_accepts && !m_accepts(name))) {
            return true;
        }
        if (!hasFreeWay(name)) {
            return fail(entry, u"a link, a file or a folder is in its way"_s);
        }
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
            (stat.valid & ZIP_STAT_CRC) == 0) {
            return fail(m_archive, QString::fromUtf8(zip_strerror(archive)));
        }
        // What the declared size takes on the disk is counted first, and what inflates is held to
        // that size.
        const auto size = static_cast<qint64>(stat.size);
        if (size < 0 || size > m_allowance || !take(disk::footprint(size, m_unit))) {
            return fail(entry, u"would pass the limit of the archive or fill the disk"_s);
        }
        m_names.append(name);
        return makeFolder(QFileInfo(*staged).path()) && unpack(archive, index, stat, *staged);
    }

    /// Whether the files to extract, at the sizes that their entries declare, fit the allowance
    /// together; so that an archive that cannot fit writes nothing. What inflates is held to the
    /// declared sizes as it is written.
    bool declaredSizesFit(zip_t* archive, zip_uint64_t count)
    {
        qint64 total = 0;
        for (zip_uint64_t index = 0; index < count; ++index) {
            const QString entry = QString::fromUtf8(zip_get_name(archive, index, 0));
            const QString name = QDir::cleanPath(entry);
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (entry.endsWith(u'/') || !pathInside(m_staging, name) ||
                (m_accepts && !m_accepts(name)) || zip_stat_index(archive, index, 0, &stat) != 0 ||
                (stat.valid & ZIP_STAT_SIZE) == 0) {
                continue; // left out, or refused by `stage` with its own reason
            }
            const auto size = static_cast<qint64>(stat.size);
            total +=
                size < 0 || size > m_allowance ? m_allowance + 1 : disk::footprint(size, m_unit);
            if (total > m_allowance) {
                return fail(m_archive,
                            u"its files would pass the limit of the archive or fill the disk"_s);
            }
        }
        return true;
    }

    /// Counts `bytes` of the disk against the allowance.
    bool take(qint64 bytes)
    {
        if (bytes > m_allowance) {
            return false;
        }
        m_allowance -= bytes;
        m_sinceRoomCheck += bytes;
        if (m_sinceRoomCheck >= kRoomCheckInterval) {
            m_sinceRoomCheck = 0;
            return disk::available(m_folder) >= kFreeSpaceReserve;
        }
        return true;
    }

    /// Makes the staged file's folders, each of which takes room too.
    bool makeFolder(const QString& path)
    {
        for (QString folder = path; folder.size() > m_staging.size() && !m_folders.contains(folder);
             folder = QFileInfo(folder).path()) {
            m_folders.insert(folder);
            if (!take(disk::footprint(0, m_unit) + m_unit)) {
                return fail(path, u"would pass the limit of the archive or fill the disk"_s);
            }
        }
        return QDir().mkpath(path) || fail(path, u"cannot be made"_s);
    }

    /// Whether the file can be put in its place without following a link.
    bool hasFreeWay(const QString& name) const
    {
        for (QString parent = QFileInfo(name).path(); parent != u".";
             parent = QFileInfo(parent).path()) {
            const QFileInfo found(m_folder + u'/' + parent);
            if (found.isSymLink() || (found.exists() && !found.isDir())) {
                return false;
            }
        }
        return !QFileInfo(m_folder + u'/' + name).isDir();
    }

    bool unpack(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat, const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            return fail(path, file.errorString());
        }
        EntrySink sink(file, stat);
        if (!(inflatesWhole(stat) ? inflateWhole(archive, index, stat, file, sink)
                                  : copyStream(archive, index, file, sink))) {
            return false;
        }
        if (const auto error = sink.finish()) {
            return fail(file.fileName(), *error);
        }
        // A filesystem may take more than the blocks that were counted.
        const qint64 counted = disk::footprint(static_cast<qint64>(stat.size), m_unit);
        const qint64 taken = disk::used(file);
        return taken <= counted || take(taken - counted) ||
               fail(file.fileName(), u"would pass the limit of the archive or fill the disk"_s);
    }

    static bool inflatesWhole(const zip_stat_t& stat)
    {
        constexpr zip_uint64_t kKnown =
            ZIP_STAT_CRC | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        return (stat.valid & kKnown) == kKnown && stat.comp_method == ZIP_CM_DEFLATE &&
               stat.encryption_method == ZIP_EM_NONE &&
               stat.size > static_cast<zip_uint64_t>(kChunkSize) &&
               stat.size <= kMostInflatedInMemory && stat.comp_size <= kMostPackedInMemory;
    }

    /// Through libzip, a chunk at a time, for what is stored, packed otherwise than by deflate, or
    /// too large to inflate in memory.
    bool copyStream(zip_t* archive, zip_uint64_t index, QFile& file, EntrySink& sink)
    {
        const EntryData data(zip_fopen_index(archive, index, 0), &zip_fclose);
        if (!data) {
            return fail(m_archive, QString::fromUtf8(zip_strerror(archive)));
        }
        while (const zip_int64_t size = zip_fread(data.get(), m_chunk.data(), kChunkSize)) {
            if (size < 0) {
                return fail(m_archive, QString::fromUtf8(zip_file_strerror(data.get())));
            }
            if (const auto error = sink.write(m_chunk.constData(), size)) {
                return fail(file.fileName(), *error);
            }
        }
        return true;
    }

    /// A large deflated entry, such as the sync database, in one pass: several times faster than
    /// zlib's stream. It inflates in memory and is then written into the file, never through a
    /// mapping of the file, whose write-back a full or failing disk would answer with SIGBUS.
    bool inflateWhole(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat, QFile& file,
                      EntrySink& sink)
    {
        const std::optional<QByteArray> packed = readPacked(archive, index, stat);
        if (!packed) {
            return false;
        }
        if (TcpSocket::isAborted()) {
            return fail(m_archive, kEnding);
        }
        const Decompressor decompressor(libdeflate_alloc_decompressor(),
                                        &libdeflate_free_decompressor);
        if (!decompressor) {
            return fail(m_archive, messageOf(ZIP_ER_MEMORY));
        }
        QByteArray inflated(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        size_t made = 0;
        switch (libdeflate_deflate_decompress(decompressor.get(), packed->constData(),
                                              static_cast<size_t>(packed->size()), inflated.data(),
                                              static_cast<size_t>(inflated.size()), &made)) {
        case LIBDEFLATE_SUCCESS:
            break;
        case LIBDEFLATE_INSUFFICIENT_SPACE:
            return fail(file.fileName(), u"inflates beyond its declared size"_s);
        default:
            return fail(m_archive, messageOf(ZIP_ER_COMPRESSED_DATA));
        }
        for (qsizetype done = 0; done < static_cast<qsizetype>(made);) {
            const qsizetype size = std::min(static_cast<qsizetype>(made) - done, kChunkSize);
            if (const auto error = sink.write(inflated.constData() + done, size)) {
                return fail(file.fileName(), *error);
            }
            done += size;
        }
        return true;
    }

    /// The entry's deflated bytes, which are no more than the archive holds.
    std::optional<QByteArray> readPacked(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat)
    {
        const EntryData data(zip_fopen_index(archive, index, ZIP_FL_COMPRESSED), &zip_fclose);
        if (!data) {
            fail(m_archive, QString::fromUtf8(zip_strerror(archive)));
            return std::nullopt;
        }
        if (stat.comp_size > static_cast<zip_uint64_t>(QFileInfo(m_archive).size())) {
            fail(m_archive, messageOf(ZIP_ER_INCONS));
            return std::nullopt;
        }
        QByteArray packed(static_cast<qsizetype>(stat.comp_size), Qt::Uninitialized);
        qsizetype read = 0;
        while (read < packed.size()) {
            const zip_int64_t size = zip_fread(data.get(), packed.data() + read,
                                               static_cast<zip_uint64_t>(packed.size() - read));
            if (size <= 0) {
                fail(m_archive, size < 0 ? QString::fromUtf8(zip_file_strerror(data.get()))
                                         : messageOf(ZIP_ER_INCONS));
                return std::nullopt;
            }
            read += static_cast<qsizetype>(size);
        }
        return packed;
    }

    /// Nothing takes its place before all are on the disk, so that a failed write-back shows. One
    /// flush for them all: an archive of many small pictures would otherwise wait for each.
    bool syncStaged()
    {
        if (const auto error = disk::syncTree(m_staging)) {
            return fail(m_staging, *error);
        }
        return true;
    }

    bool moveIntoPlace()
    {
        for (const QString& name : std::as_const(m_names)) {
            const QFileInfo target(m_folder + u'/' + name);
            QDir().mkpath(target.path());
            std::error_code error;
            std::filesystem::rename(QFileInfo(m_staging + u'/' + name).filesystemFilePath(),
                                    target.filesystemFilePath(), error);
            if (error) {
                return fail(name, QString::fromStdString(error.message()));
            }
        }
        return true;
    }

    bool fail(const QString& subject, const QString& message)
    {
        m_error = subject + u": "_s + message;
        return false;
    }

    QString m_archive;
    QString m_folder;
    QString m_staging;
    EntryFilter m_accepts;
    qint64 m_allowance;          ///< what the entries still to come may make
    qint64 m_unit = 0;           ///< in which the disk hands out room
    qint64 m_sinceRoomCheck = 0; ///< counted since the room left was last looked at
    QSet<QString> m_folders;     ///< made in the staging folder
    QByteArray m_chunk{kChunkSize, Qt::Uninitialized};
    QStringList m_names;
    QString m_error;
};

} // namespace

void discardUnfinishedExtractions(const QString& folder)
{
    const auto discardIn = [](const QDir& parent) {
        for (const QString& name : parent.entryList({u".*"_s + kStagingSuffix},
                                                    QDir::Dirs | QDir::Hidden | QDir::NoSymLinks)) {
            QDir(parent.filePath(name)).removeRecursively();
        }
    };
    const QDir root(folder);
    discardIn(root);
    for (const QString& name :
         root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        discardIn(QDir(root.filePath(name)));
    }
}

void extractZip(const QString& archive, const QString& folder, QObject* owner,
                std::function<void(const Extraction&)> finished, EntryFilter accepts,
                qint64 maxBytes)
{
    const auto promise = std::make_shared<QPromise<Extraction>>();
    auto* watcher = new QFutureWatcher<Extraction>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner,
                     [watcher, finished = std::move(finished)] {
                         watcher->deleteLater();
                         finished(watcher->result());
                     });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, archive, folder, accepts = std::move(accepts), maxBytes] {
            promise->addResult(Extractor(archive, folder, accepts, maxBytes).run());
            promise->finish();
        });
}

} // namespace vendora

#include "platform/archive/zip.h"

#include "platform/files/files.h"
#include "platform/literals.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QThreadPool>

#include <fcntl.h>
#include <libdeflate.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

namespace vendora {
namespace {

constexpr qsizetype kChunkSize = qsizetype{256} * 1024;
/// A deflated entry of more than a chunk inflates whole, as long as its deflated bytes fit in this
/// much memory; the others stream.
constexpr zip_uint64_t kMostPackedInMemory = zip_uint64_t{64} * 1024 * 1024;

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

bool isLink(zip_t* archive, zip_uint64_t index)
{
    // An entry's Unix file mode is the upper half of its attributes.
    constexpr zip_uint32_t kTypeMask = 0170000;
    constexpr zip_uint32_t kLinkType = 0120000;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes);
    return ((attributes >> 16U) & kTypeMask) == kLinkType;
}

/// Unpacks every file into a staging folder, and moves them into place only when all are sound.
class Extractor {
public:
    Extractor(const QString& archive, const QString& folder, EntryFilter accepts, qint64 maxBytes)
        : m_archive(archive),
          m_folder(folder),
          m_staging(folder + u"/."_s + QFileInfo(archive).fileName() + u".part"_s),
          m_accepts(std::move(accepts)),
          m_allowance(maxBytes)
    {
    }

    Extraction run()
    {
        // The staging folder has a fixed name, so that what a killed run left goes too.
        const auto removeStaging = [this] { QDir(m_staging).removeRecursively(); };
        removeStaging();
        const auto cleanUp = qScopeGuard(removeStaging);
        if (stageAll() && moveIntoPlace()) {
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
        const QStorageInfo disk(m_folder);
        m_allowance = std::min(m_allowance, disk.bytesAvailable() - kFreeSpaceReserve);
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
        for (zip_uint64_t index = 0; index < count; ++index) {
            if (!stage(archive.get(), index)) {
                return false;
            }
        }
        m_names.removeDuplicates();
        return true;
    }

    bool stage(zip_t* archive, zip_uint64_t index)
    {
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
        if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
            return fail(m_archive, QString::fromUtf8(zip_strerror(archive)));
        }
        // The declared size is checked first, and what inflates is held to it.
        const auto size = static_cast<qint64>(stat.size);
        if (size < 0 || size > m_allowance) {
            return fail(entry, u"would pass the limit of the archive or fill the disk"_s);
        }
        m_allowance -= size;
        m_names.append(name);
        return unpack(archive, index, stat, *staged);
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
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)) {
            return fail(path, file.errorString());
        }
        const auto size = static_cast<qint64>(stat.size);
        return inflatesWhole(stat) ? inflateWhole(archive, index, stat, file)
                                   : copyStream(archive, index, size, file);
    }

    static bool inflatesWhole(const zip_stat_t& stat)
    {
        constexpr zip_uint64_t kKnown =
            ZIP_STAT_CRC | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        return (stat.valid & kKnown) == kKnown && stat.comp_method == ZIP_CM_DEFLATE &&
               stat.encryption_method == ZIP_EM_NONE &&
               stat.size > static_cast<zip_uint64_t>(kChunkSize) &&
               stat.comp_size <= kMostPackedInMemory;
    }

    /// Through libzip, a chunk at a time, for what is stored or packed otherwise than by deflate.
    bool copyStream(zip_t* archive, zip_uint64_t index, qint64 declaredSize, QFile& file)
    {
        const EntryData data(zip_fopen_index(archive, index, 0), &zip_fclose);
        if (!data) {
            return fail(m_archive, QString::fromUtf8(zip_strerror(archive)));
        }
        // The checksum is verified by the read that finds the end.
        while (const zip_int64_t size = zip_fread(data.get(), m_chunk.data(), kChunkSize)) {
            if (size < 0) {
                return fail(m_archive, QString::fromUtf8(zip_file_strerror(data.get())));
            }
            declaredSize -= size;
            if (declaredSize < 0) {
                return fail(file.fileName(), u"inflates beyond its declared size"_s);
            }
            if (file.write(m_chunk.constData(), size) != size) {
                return fail(file.fileName(), file.errorString());
            }
        }
        return true;
    }

    /// A large deflated entry, such as the sync database, in one pass straight into the file's
    /// pages: several times faster than zlib's stream. The file's blocks are taken first, so that
    /// a disk that fills fails the extraction rather than a write through the mapping.
    bool inflateWhole(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat, QFile& file)
    {
        const std::optional<QByteArray> packed = readPacked(archive, index, stat);
        if (!packed) {
            return false;
        }
        const auto size = static_cast<qint64>(stat.size);
        if (const int error = posix_fallocate(file.handle(), 0, size); error != 0) {
            return fail(file.fileName(), QString::fromLocal8Bit(std::strerror(error)));
        }
        uchar* const pages = file.map(0, size);
        if (pages == nullptr) {
            // Where the address space has no room for it, the entry streams.
            return file.resize(0) ? copyStream(archive, index, size, file)
                                  : fail(file.fileName(), file.errorString());
        }
        const auto unmap = qScopeGuard([&] { file.unmap(pages); });
        const Decompressor decompressor(libdeflate_alloc_decompressor(),
                                        &libdeflate_free_decompressor);
        if (!decompressor) {
            return fail(m_archive, messageOf(ZIP_ER_MEMORY));
        }
        size_t made = 0;
        switch (libdeflate_deflate_decompress(decompressor.get(), packed->constData(),
                                              static_cast<size_t>(packed->size()), pages,
                                              static_cast<size_t>(size), &made)) {
        case LIBDEFLATE_SUCCESS:
            break;
        case LIBDEFLATE_INSUFFICIENT_SPACE:
            return fail(file.fileName(), u"inflates beyond its declared size"_s);
        default:
            return fail(m_archive, messageOf(ZIP_ER_COMPRESSED_DATA));
        }
        if (made != static_cast<size_t>(size) ||
            libdeflate_crc32(0, pages, made) != static_cast<unsigned>(stat.crc)) {
            return fail(m_archive, messageOf(ZIP_ER_CRC));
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
    qint64 m_allowance; ///< what the entries still to come may make
    QByteArray m_chunk{kChunkSize, Qt::Uninitialized};
    QStringList m_names;
    QString m_error;
};

} // namespace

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

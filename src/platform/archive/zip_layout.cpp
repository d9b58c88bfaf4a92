/*
 * Checks how the bytes of a zip file are shared out, reading its records directly instead of
 * through libzip. The end record leads to the directory, each central header there gives an
 * entry's packed size and the place of its local header, and the local header shows where the
 * packed bytes start. The spans found this way must end before the directory and stay clear of
 * each other. The file is only read, and nothing is inflated.
 */
#include "platform/archive/zip_layout.h"

#include "platform/literals.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace vendora {
namespace {

constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kEnd64LocatorSignature = 0x07064b50;
constexpr quint32 kEnd64Signature = 0x06064b50;
constexpr quint32 kCentralSignature = 0x02014b50;
constexpr quint32 kLocalSignature = 0x04034b50;
constexpr qint64 kEndSize = 22;
constexpr qint64 kEnd64LocatorSize = 20;
constexpr qint64 kEnd64Size = 56;
constexpr qint64 kCentralSize = 46;
constexpr qint64 kLocalSize = 30;
constexpr qint64 kMostComment = 0xFFFF;
constexpr quint16 kZip64Extra = 0x0001;
constexpr quint32 kInZip64 = 0xFFFFFFFF;

/// A little-endian number at `at` of `bytes`, or 0 past its end.
template <typename Number>
Number numberAt(const QByteArray& bytes, qint64 at)
{
    // A header that would start past the end of the data reads as 0, which is none of the
    // signatures, so it fails its signature check.
    if (at < 0 || at + qint64{sizeof(Number)} > bytes.size()) {
        return 0;
    }
    return qFromLittleEndian<Number>(bytes.constData() + at);
}

/// Where the directory lies, and how many entries it holds.
struct Directory {
    qint64 offset = 0;
    qint64 size = 0;
    qint64 entries = 0;
};

/// From the end record, and from the zip64 end record where the first holds no room for a figure.
std::optional<Directory> findDirectory(QFile& file)
{
    // Long enough for the longest comment and still the zip64 locator in front of the end record.
    const qint64 tailSize = std::min(file.size(), kEndSize + kMostComment + kEnd64LocatorSize);
    const qint64 tailStart = file.size() - tailSize;
    if (!file.seek(tailStart)) {
        return std::nullopt;
    }
    const QByteArray tail = file.read(tailSize);
    // The record is followed by a comment of unknown length, so the search runs backwards, and a
    // signature counts only if its comment ends exactly with the file. In a tail of 1000 bytes
    // with a comment of 10, the record is found at 968, as 968 + 22 + 10 = 1000.
    for (qint64 at = tail.size() - kEndSize; at >= 0; --at) {
        if (numberAt<quint32>(tail, at) != kEndSignature ||
            at + kEndSize + numberAt<quint16>(tail, at + 20) != tail.size()) {
            continue;
        }
        Directory found{.offset = numberAt<quint32>(tail, at + 16),
                        .size = numberAt<quint32>(tail, at + 12),
                        .entries = numberAt<quint16>(tail, at + 10)};
        const qint64 locator = at - kEnd64LocatorSize;
        if (numberAt<quint32>(tail, locator) == kEnd64LocatorSignature) {
            const auto record = static_cast<qint64>(numberAt<quint64>(tail, locator + 8));
            if (record < 0 || !file.seek(record)) {
                return std::nullopt;
            }
            const QByteArray end64 = file.read(kEnd64Size);
            if (numberAt<quint32>(end64, 0) != kEnd64Signature) {
                return std::nullopt;
            }
            // The zip64 record replaces all three figures. An offset or size too large for qint64
            // turns negative here, which `zipLayoutFault` refuses.
            found = {.offset = static_cast<qint64>(numberAt<quint64>(end64, 48)),
                     .size = static_cast<qint64>(numberAt<quint64>(end64, 40)),
                     .entries = static_cast<qint64>(numberAt<quint64>(end64, 32))};
        }
        return found;
    }
    return std::nullopt;
}

/// The region of the file that one entry's local header and packed bytes take.
struct Region {
    qint64 start = 0;
    qint64 end = 0;
};

/// The packed size and local header offset that a central header gives, the zip64 extra field
/// holding those that do not fit its own fields.
std::optional<std::pair<qint64, qint64>> sizeAndOffset(const QByteArray& directory, qint64 at)
{
    qint64 packed = numberAt<quint32>(directory, at + 20);
    qint64 offset = numberAt<quint32>(directory, at + 42);
    const bool plainInZip64 = numberAt<quint32>(directory, at + 24) == kInZip64;
    const qint64 nameSize = numberAt<quint16>(directory, at + 28);
    const qint64 extraEnd = at + kCentralSize + nameSize + numberAt<quint16>(directory, at + 30);
    for (qint64 field = at + kCentralSize + nameSize; field + 4 <= extraEnd;) {
        const qint64 fieldEnd = field + 4 + numberAt<quint16>(directory, field + 2);
        if (numberAt<quint16>(directory, field) == kZip64Extra) {
            qint64 next = field + 4;
            // The zip64 field holds only the figures that overflowed, packed one after another, so
            // `next` moves on only past those. With the plain size and the offset overflowed but
            // not the packed size, the offset is read 12 bytes into the field: 4 of header and 8
            // of plain size. A figure that the field is too short for becomes -1.
            const auto take = [&](qint64& figure) {
                if (figure == kInZip64) {
                    figure = next + 8 <= fieldEnd
                                 ? static_cast<qint64>(numberAt<quint64>(directory, next))
                                 : -1;
                    next += 8;
                }
            };
            if (plainInZip64) {
                next += 8;
            }
            take(packed);
            take(offset);
        }
        field = fieldEnd;
    }
    if (packed < 0 || offset < 0) {
        return std::nullopt;
    }
    return std::pair{packed, offset};
}

} // namespace

// Returns nothing when the layout is sound. `entries` is the count that libzip found; a different
// count in the directory read here is a fault, so both must agree on what the archive holds.
std::optional<QString> zipLayoutFault(const QString& archive, qint64 entries)
{
    QFile file(archive);
    const QString unreadable = u"its directory cannot be read"_s;
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    const std::optional<Directory> directory = findDirectory(file);
    if (!directory || directory->offset < 0 || directory->size < 0 ||
        directory->offset > file.size() - directory->size || directory->entries != entries ||
        !file.seek(directory->offset)) {
        return unreadable;
    }
    const QByteArray central = file.read(directory->size);
    std::vector<Region> regions;
    qint64 at = 0;
    for (qint64 entry = 0; entry < entries; ++entry) {
        const auto found = sizeAndOffset(central, at);
        if (numberAt<quint32>(central, at) != kCentralSignature || !found ||
            !file.seek(found->second)) {
            return unreadable;
        }
        const QByteArray local = file.read(kLocalSize);
        if (numberAt<quint32>(local, 0) != kLocalSignature) {
            return unreadable;
        }
        const qint64 start = found->second;
        // The name and extra lengths come from the local header, since they may differ from those
        // in the central one.
        const qint64 data =
            start + kLocalSize + numberAt<quint16>(local, 26) + numberAt<quint16>(local, 28);
        // Subtracting keeps a huge packed size from overflowing the sum. It also refuses a header
        // that itself runs into the directory, as the difference is then negative.
        if (found->first > directory->offset - data) {
            return u"an entry reaches into the directory or past the file"_s;
        }
        regions.push_back({.start = start, .end = data + found->first});
        at += kCentralSize + numberAt<quint16>(central, at + 28) +
              numberAt<quint16>(central, at + 30) + numberAt<quint16>(central, at + 32);
    }
    std::ranges::sort(regions, {}, &Region::start);
    // Once sorted by start, comparing neighbours is enough. Regions 0 to 135 and 135 to 200 may
    // touch, but two entries with the same local header always collide.
    for (std::size_t index = 1; index < regions.size(); ++index) {
        if (regions[index].start < regions[index - 1].end) {
            return u"two entries share their bytes"_s;
        }
    }
    return std::nullopt;
}

} // namespace vendora

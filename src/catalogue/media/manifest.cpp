/*
 * Reads an article's manifest and compares it with the files on disk to tell which ones have to be
 * downloaded.
 */
#include "catalogue/media/manifest.h"

#include "platform/files/files.h"

namespace vendora {

std::vector<ManifestEntry> parseManifest(const QByteArray& content)
{
    std::vector<ManifestEntry> entries;
    // A line ending of "\r\n" becomes two breaks, and the empty line between them is skipped
    // below.
    for (const QString& line : QString::fromUtf8(content).replace(u'\r', u'\n').split(u'\n')) {
        const QString file = line.section(u';', 0, 0);
        if (file.trimmed().isEmpty()) {
            continue;
        }
        bool readable = false;
        const qint64 time = line.section(u';', 1, 1).toLongLong(&readable);
        entries.push_back(
            {.file = file, .modified = readable ? std::optional(time) : std::nullopt});
    }
    return entries;
}

QStringList outdatedFiles(const std::vector<ManifestEntry>& manifest, const QString& folder)
{
    QStringList files;
    for (const ManifestEntry& entry : manifest) {
        const auto path = pathInside(folder, entry.file);
        if (!path) {
            continue;
        }
        const auto stored = modificationTime(*path);
        // An entry without a readable time is fetched only if the file is missing, as there is
        // nothing to compare its age with.
        if (!stored || (entry.modified && *stored < *entry.modified)) {
            files.append(entry.file);
        }
    }
    return files;
}

} // namespace vendora

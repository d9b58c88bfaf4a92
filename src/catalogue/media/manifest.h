#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace vendora {

/// One file of an article's web folder.
struct ManifestEntry {
    QString file;
    std::optional<qint64> modified; ///< in Unix seconds; nothing when it is unreadable

    bool operator==(const ManifestEntry&) const = default;
};

/// The entries of an image manifest, whose lines read "<file name>;<time>". Their names come from
/// outside, and are not checked here.
std::vector<ManifestEntry> parseManifest(const QByteArray& content);

/// The files to fetch: those that `folder` lacks or holds in an older version. A name that would
/// lead out of the folder is passed over.
QStringList outdatedFiles(const std::vector<ManifestEntry>& manifest, const QString& folder);

} // namespace vendora

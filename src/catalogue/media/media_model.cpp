/*
 * Turns an article's media files into tiles for a QML view. `setFiles` works out a picture for
 * each file and swaps the whole list when something has changed; the view then reads it by row and
 * role, and `find` leads from a tile's name back to its file.
 */
#include "catalogue/media/media_model.h"

#include "catalogue/article/thumbnail.h"
#include "platform/literals.h"
#include "ui/theme/appearance.h"

namespace vendora {

namespace {

QUrl tilePicture(const MediaFile& file)
{
    switch (file.kind) {
    case MediaFile::Kind::Video:
        return Appearance::imageUrl(u"images/play_screen.jpg"_s);
    case MediaFile::Kind::Document:
        return Appearance::imageUrl(u"images/pdf2.png"_s);
    case MediaFile::Kind::Image:
        break;
    }
    // A picture without a usable URL still gets a tile, with an empty URL.
    return pictureFileUrl(file.path).value_or(QUrl());
}

} // namespace

void MediaModel::setFiles(const std::vector<MediaFile>& files)
{
    std::vector<Tile> tiles;
    tiles.reserve(files.size());
    for (const MediaFile& file : files) {
        tiles.push_back({.file = file, .picture = tilePicture(file)});
    }
    // A reset would take the strip back to its start.
    if (tiles != m_tiles) {
        // The list may change only between these two calls, or the view would hold rows that no
        // longer match it.
        beginResetModel();
        m_tiles = std::move(tiles);
        endResetModel();
    }
}

std::optional<MediaFile> MediaModel::find(const QString& name) const
{
    const auto tile =
        std::ranges::find_if(m_tiles, [&](const Tile& each) { return each.file.name == name; });
    // The file is returned as a copy, so it outlasts a later `setFiles`.
    return tile == m_tiles.end() ? std::nullopt : std::optional(tile->file);
}

int MediaModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_tiles.size());
}

QVariant MediaModel::data(const QModelIndex& index, int role) const
{
    // The index must be valid: a row of -1 turns into a huge number and `at` throws.
    const Tile& tile = m_tiles.at(static_cast<size_t>(index.row()));
    switch (role) {
    case Name:
        return tile.file.name;
    case Picture:
        return tile.picture;
    case Caption:
        return tile.file.kind == MediaFile::Kind::Video ? videoTitle(tile.file.name) : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> MediaModel::roleNames() const
{
    return {{Name, "name"}, {Picture, "picture"}, {Caption, "caption"}};
}

} // namespace vendora

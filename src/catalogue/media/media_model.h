/*
 * Declares a flat, read-only list model that QML can use but not create. Its content is replaced
 * as a whole through `setFiles`.
 */
#pragma once

#include "catalogue/media/media_files.h"

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vendora {

/// The tiles of the product sheet's media strip.
class MediaModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the product sheet")

public:
    void setFiles(const std::vector<MediaFile>& files);
    /// Nothing when no tile has that name.
    std::optional<MediaFile> find(const QString& name) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // Private, because QML reaches the roles by the names in `roleNames`.
    enum Role { Name = Qt::UserRole, Picture, Caption };

    struct Tile {
        MediaFile file;
        QUrl picture;

        // Decides whether `setFiles` resets the view. The same path with another picture URL
        // counts as a change.
        bool operator==(const Tile& other) const
        {
            return file.path == other.file.path && picture == other.picture;
        }
    };

    std::vector<Tile> m_tiles;
};

} // namespace vendora

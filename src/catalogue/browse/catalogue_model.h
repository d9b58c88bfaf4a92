#pragma once

#include "catalogue/browse/thumbnail_loader.h"
#include "catalogue/filter/article_list.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace vendora {

/// The placed pages of the listed articles, one item each. It holds no rows: an item is worked out
/// when it comes into sight, so the size of the catalogue costs nothing.
class CatalogueModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the catalogue screen")
    Q_PROPERTY(Style style READ style NOTIFY styleChanged)
    Q_PROPERTY(int columns READ columns NOTIFY styleChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)

public:
    enum Role { RowRole = Qt::UserRole, PictureRole };

    /// `CatalogueLayout` for the view.
    enum Style { List = 1, ImageGrid, Replenishment };
    Q_ENUM(Style)

    CatalogueModel(MyApp& myapp, ArticleList& articles, ThumbnailLoader& thumbnails);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Style style() const { return static_cast<Style>(m_layout); }
    int columns() const;
    bool hasMore() const { return m_hasMore; }

    /// Starts again from the first page, in the layout `TipoCatalogo`.
    void OmpleList();
    /// Appends the next page.
    Q_INVOKABLE void RecargaList();
    /// Brings the placed items up to date where they are.
    void redraw();
    /// Moves the view that far down, or else to its last screenful.
    void scrollTo(double offset) { emit scrollRequested(offset); }

    /// The quantity on a list row's stepper, which lasts until the next redraw.
    double quantity(const articleCataleg& article) const;
    void setQuantity(const articleCataleg& article, double quantity);

signals:
    void styleChanged();
    void hasMoreChanged();
    /// A list row that is slid open should close.
    void redrawn();
    void scrollRequested(double offset);

private:
    void placePages();
    void announce(const QList<int>& roles);

    MyApp& m_myapp;
    ArticleList& m_articles;
    ThumbnailLoader& m_thumbnails;
    CatalogueLayout m_layout;
    int m_pages = 1;
    int m_placed = 0;
    bool m_hasMore = false;
    QHash<QString, double> m_quantities;
};

} // namespace vendora

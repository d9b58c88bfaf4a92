/*
 * Feeds the listed articles to the view a page at a time. The pages asked for and the size of the
 * article list give the number of items that should be placed, and placePages() inserts or removes
 * the difference. Texts and pictures are worked out afresh in data(), so items that stay in place
 * need a dataChanged from announce() before a change shows. A full restart empties the model
 * first, while a redraw keeps the pages that are already open.
 */
#include "catalogue/browse/catalogue_model.h"

#include "catalogue/browse/article_row.h"
#include "catalogue/browse/paging.h"
#include "platform/numbers.h"

namespace vendora {

CatalogueModel::CatalogueModel(MyApp& myapp, ArticleList& articles, ThumbnailLoader& thumbnails)
    : m_myapp(myapp),
      m_articles(articles),
      m_thumbnails(thumbnails),
      m_layout(myapp.settings.TipoCatalogo)
{
    // Finished downloads change pictures only, so the view is not made to ask for the row texts
    // again.
    connect(&thumbnails, &ThumbnailLoader::redrawDue, this, [this] { announce({PictureRole}); });
}

int CatalogueModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_placed;
}

QVariant CatalogueModel::data(const QModelIndex& index, int role) const
{
    // Between a sync and the redraw that follows it, an item may have no article.
    const articleCataleg* article = m_articles.at(index.row());
    if (role == PictureRole) {
        return article ? m_thumbnails.CarregaMiniatura(article->codic_article, m_layout) : QUrl();
    }
    if (role != RowRole) {
        return {};
    }
    if (article == nullptr) {
        return QVariant::fromValue(ArticleRow());
    }
    // No entry means that the customer has not touched the stepper, which is not the same as a
    // chosen quantity of 0.
    const auto chosen = m_quantities.find(article->codic_article);
    return QVariant::fromValue(
        DibuixaFila(m_myapp, *article, m_layout,
                    chosen == m_quantities.end() ? std::nullopt : std::optional(*chosen)));
}

QHash<int, QByteArray> CatalogueModel::roleNames() const
{
    return {{RowRole, "article"}, {PictureRole, "picture"}};
}

int CatalogueModel::columns() const
{
    return articlesPerRow(m_layout);
}

void CatalogueModel::OmpleList()
{
    // Emptied first, so that no item is ever built in a layout that is about to go.
    beginResetModel();
    m_placed = 0;
    m_pages = 1;
    m_quantities.clear();
    endResetModel();

    // The signal covers `columns` too, which depends on the layout.
    if (m_layout != m_myapp.settings.TipoCatalogo) {
        m_layout = m_myapp.settings.TipoCatalogo;
        emit styleChanged();
    }
    placePages();
    emit redrawn();
}

void CatalogueModel::RecargaList()
{
    // The redraw that places the new page also drops the quantities chosen on the steppers.
    if (m_hasMore) {
        ++m_pages;
        redraw();
    }
}

void CatalogueModel::redraw()
{
    m_quantities.clear();
    // The count is settled first, since the list may have grown or shrunk; the announcement then
    // covers just the items that exist now.
    placePages();
    announce({RowRole, PictureRole});
    emit redrawn();
}

double CatalogueModel::quantity(const articleCataleg& article) const
{
    return m_quantities.value(article.codic_article, startingQuantity(m_myapp, article));
}

void CatalogueModel::setQuantity(const articleCataleg& article, double quantity)
{
    m_quantities.insert(article.codic_article, quantity);
    announce({RowRole});
}

void CatalogueModel::placePages()
{
    const int total = m_articles.size();
    // With 250 articles in the list layout, page 1 places 100. Page 2 gives 200, so items 100 to
    // 199 are inserted, and page 3 places the remaining 50. Qt requires m_placed to change between
    // the begin and end calls, because the view reads rowCount() around them.
    const int placed = placedArticles(m_layout, total, m_pages);
    if (placed > m_placed) {
        beginInsertRows({}, m_placed, placed - 1);
        m_placed = placed;
        endInsertRows();
    } else if (placed < m_placed) {
        beginRemoveRows({}, placed, m_placed - 1);
        m_placed = placed;
        endRemoveRows();
    }
    m_hasMore = placed < total;
    emit hasMoreChanged();
}

void CatalogueModel::announce(const QList<int>& roles)
{
    // With nothing placed, the last index would be index(-1), which is not valid.
    if (m_placed > 0) {
        emit dataChanged(index(0), index(m_placed - 1), roles);
    }
}

} // namespace vendora

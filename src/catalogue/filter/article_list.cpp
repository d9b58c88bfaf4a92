/*
 * Answers questions about the listed articles by position or code, going through the positions
 * found by the filter or, without one, straight to `dbArticles`.
 */
#include "catalogue/filter/article_list.h"

#include "core/myapp.h"

namespace vendora {

void ArticleList::setFilter(const ArticleFilter& filter)
{
    m_filter = filter;
    // Without a filter the positions stay empty, since the other methods then do not read them.
    m_positions = filtreActiu() ? CercaArticles(m_myapp, m_index, filter) : std::vector<quint32>();
    m_version = m_myapp.catalogueVersion;
}

int ArticleList::size()
{
    return static_cast<int>(filtreActiu() ? articlesFiltrats().size() : m_myapp.dbArticles.size());
}

const articleCataleg* ArticleList::at(int position)
{
    // `size` also renews outdated positions, so the bound belongs to the catalogue that is read
    // below.
    if (position < 0 || position >= size()) {
        return nullptr;
    }
    const auto place = static_cast<size_t>(position);
    return &m_myapp.dbArticles[filtreActiu() ? articlesFiltrats()[place] : place];
}

const articleCataleg* ArticleList::find(const QString& code)
{
    for (int position = 0; const articleCataleg* article = at(position); ++position) {
        if (article->codic_article == code) {
            return article;
        }
    }
    return nullptr;
}

const std::vector<quint32>& ArticleList::articlesFiltrats()
{
    // Old positions could point at other articles or past the end of a replaced `dbArticles`.
    if (m_version != m_myapp.catalogueVersion) {
        m_positions = filterArticles(m_myapp, m_index, m_filter);
        m_version = m_myapp.catalogueVersion;
    }
    return m_positions;
}

} // namespace vendora

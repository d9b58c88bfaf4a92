#pragma once

#include "catalogue/filter/article_filter.h"
#include "core/records/catalogue_records.h"

namespace vendora {

/// The articles that the catalogue lists: all of `dbArticles`, or those that pass a filter.
/// When a sync has replaced `dbArticles`, the same filter is run again before the next answer.
class ArticleList {
public:
    ArticleList(MyApp& myapp, SearchIndex& index) : m_myapp(myapp), m_index(index) {}

    void setFilter(const ArticleFilter& filter);
    bool filtreActiu() const { return m_filter.filtreActiu(); }

    int size();
    /// Null past the end. Like the result of `find`, it is valid until the next event.
    const articleCataleg* at(int position);
    /// Null for an article that is not listed.
    const articleCataleg* find(const QString& code);

private:
    const std::vector<quint32>& articlesFiltrats();

    MyApp& m_myapp;
    SearchIndex& m_index;
    ArticleFilter m_filter;
    std::vector<quint32> m_positions;
    int m_version = 0; ///< of the catalogue that the positions refer to
};

} // namespace vendora

#pragma once

#include "catalogue/filter/search_index.h"
#include "core/screens/parameters.h"

namespace vendora {

/// What narrows the catalogue; an article must pass every part.
struct ArticleFilter {
    QString categoria;
    CatalogueFilter tipusFiltre = CatalogueFilter::None;
    QString valorFiltre;
    QString valorSearch;

    /// The words to search for; the search field's own prompts hold none.
    QStringList words() const;
    /// Whether any part is in force.
    bool filtreActiu() const;
};

/// The positions in `dbArticles` of the articles that pass the filter, in order.
std::vector<quint32> filterArticles(MyApp& myapp, SearchIndex& index, const ArticleFilter& filter);

/// The same at the user's request: each search word is also recorded as a usage event.
std::vector<quint32> CercaArticles(MyApp& myapp, SearchIndex& index, const ArticleFilter& filter);

} // namespace vendora

/*
 * Picks the articles that match a category, a kind of filter with its value, and a set of search
 * words. A run brings the index up to date if there are words, prepares one sieve and passes the
 * positions of `dbArticles` through it in turn, so the result keeps the catalogue's order. A
 * search that the user asks for takes the same path after its words have been recorded.
 */
#include "catalogue/filter/article_filter.h"

#include "core/diagnostics/usage.h"
#include "core/helpers/texts.h"
#include "core/myapp.h"

#include <QSet>

namespace vendora {

namespace {

/// One run of a filter, with all that need be worked out only once.
class Sieve {
public:
    Sieve(const MyApp& myapp, const SearchIndex& index, const ArticleFilter& filter)
        : m_index(index), m_kind(filter.tipusFiltre), m_value(asciiUpper(filter.valorFiltre))
    {
        // The semicolons keep one code from matching inside another: "12" becomes ";12;", which
        // occurs in ";12;40;" but not in ";112;". The stored list must therefore have a semicolon
        // at both ends too.
        if (!filter.categoria.isEmpty()) {
            m_category = u';' + filter.categoria + u';';
        }
        for (const QString& word : filter.words()) {
            m_words.emplace_back(word);
        }
        if (m_kind == CatalogueFilter::habituales) {
            m_usual = {myapp.Habituales.begin(), myapp.Habituales.end()};
        }
    }

    bool passes(const articleCataleg& article, size_t position) const
    {
        // The text search comes last, so articles that fail the cheaper tests never reach it.
        // Without words it is true at once and the index is not read, which is why it may then be
        // out of date.
        return isInCategory(article) && isOfKind(article) &&
               std::ranges::all_of(m_words, [&](const SearchIndex::Word& word) {
                   return m_index.contains(position, word);
               });
    }

private:
    bool isInCategory(const articleCataleg& article) const
    {
        // An article without a category list passes whatever category is chosen.
        return m_category.isEmpty() || !article.traits->idcategoria ||
               article.traits->idcategoria->text().contains(m_category);
    }

    bool isOfKind(const articleCataleg& article) const
    {
        switch (m_kind) {
        case CatalogueFilter::habituales:
            // Codes are compared as they stand here, case included, and the filter's value plays
            // no part.
            return m_usual.contains(article.codic_article);
        case CatalogueFilter::filtroarticulo:
            return isValue(article.codic_article);
        case CatalogueFilter::filtroproveedor:
            return isValue(article.traits->cod_proveidor);
        case CatalogueFilter::filtromarca:
            return isValue(article.traits->marca);
        case CatalogueFilter::favoritos:
            return isValue(article.favorito);
        case CatalogueFilter::filtroetiqueta:
            // The value may be any part of the tag, where the other fields must equal it as a
            // whole.
            return asciiUpper(article.traits->tag).contains(m_value);
        default:
            return true;
        }
    }

    bool isValue(const QString& field) const
    {
        // An empty value lets every article through. Comparing the sizes first spares most fields
        // the conversion, and relies on upper-casing to keep the length.
        return m_value.isEmpty() ||
               (field.size() == m_value.size() && asciiUpper(field) == m_value);
    }

    const SearchIndex& m_index;
    CatalogueFilter m_kind;
    QString m_value;
    QString m_category;
    std::vector<SearchIndex::Word> m_words;
    QSet<QString> m_usual;
};

void recordSearch(MyApp& myapp, const QStringList& words)
{
    if (words.isEmpty()) {
        return;
    }
    // One transaction covers all the words, so a search of three words is one commit and not
    // three.
    Transaction oneWrite(myapp.dbConn);
    for (const QString& word : words) {
        UserStat(myapp, UsageEvent::Search, word);
    }
    oneWrite.commit();
}

} // namespace

QStringList ArticleFilter::words() const
{
    return isSearchText(valorSearch) ? valorSearch.split(u' ', Qt::SkipEmptyParts) : QStringList();
}

bool ArticleFilter::filtreActiu() const
{
    return !categoria.isEmpty() || isSearchText(valorSearch) ||
           tipusFiltre != CatalogueFilter::None;
}

std::vector<quint32> filterArticles(MyApp& myapp, SearchIndex& index, const ArticleFilter& filter)
{
    if (!filter.words().isEmpty()) {
        // This must come before the first call of `passes`, which looks texts up by their position
        // in the current `dbArticles`.
        index.update(myapp);
    }
    const Sieve sieve(myapp, index, filter);
    std::vector<quint32> found;
    for (quint32 position = 0; position < myapp.dbArticles.size(); ++position) {
        if (sieve.passes(myapp.dbArticles[position], position)) {
            found.push_back(position);
        }
    }
    return found;
}

std::vector<quint32> CercaArticles(MyApp& myapp, SearchIndex& index, const ArticleFilter& filter)
{
    // Recording is kept out of `filterArticles`, so a filter that is merely run again after a sync
    // does not count as another search.
    recordSearch(myapp, filter.words());
    return filterArticles(myapp, index, filter);
}

} // namespace vendora

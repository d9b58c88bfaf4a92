#include "core/database/catalogue_order.h"

#include "core/helpers/texts.h"
#include "platform/sql/database.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace vendora {
namespace {

/// A category's `Orden`; an unset one comes first.
using Rank = std::optional<qint64>;

/// The first four UTF-16 code units of a text, the first in the highest bits and none as 0, so that
/// wherever two heads differ they order the texts as the texts themselves do.
std::uint64_t headOf(QAnyStringView text)
{
    std::uint64_t head = 0;
    int taken = 0;
    text.visit([&](auto units) {
        if constexpr (!std::is_same_v<decltype(units), QUtf8StringView>) {
            for (; taken < 4 && taken < units.size(); ++taken) {
                head = head << 16 | units[taken].unicode();
            }
        }
    });
    return head << (16 * (4 - taken));
}

/// Stands for an article while the order is worked out, since a whole record is slow to move. It
/// holds what most comparisons need, so that a large catalogue is not ordered at the pace of
/// fetching records from all over memory.
struct Place {
    Rank rank;
    std::uint64_t head = 0;
    QAnyStringView text;
    size_t article = 0;

    /// As `std::stable_sort` would order by rank and text: equal ones keep the order they came in.
    friend bool operator<(const Place& one, const Place& other)
    {
        if (one.rank != other.rank) {
            return one.rank < other.rank;
        }
        if (one.head != other.head) {
            return one.head < other.head;
        }
        const int order = QAnyStringView::compare(one.text, other.text);
        return order != 0 ? order < 0 : one.article < other.article;
    }
};

class CategoryRanks {
public:
    explicit CategoryRanks(Database& database)
    {
        database.forEach("SELECT codigo, proviene, Orden FROM Categorias WHERE codigo IS NOT NULL",
                         {}, [&](const SqlRow& row) {
                             QList<Rank>& ranks = m_ranks[asciiUpper(row.text(0))];
                             if (row.text(1).isEmpty()) {
                                 ranks.append(row.isNull(2) ? Rank() : row.integer(2));
                             }
                         });
    }

    /// One rank for each place that an article with these categories takes.
    QList<Rank> of(const std::optional<QString>& idcategoria) const
    {
        const QString codes = asciiUpper(idcategoria.value_or(QString()).mid(1));
        QList<Rank> ranks;
        bool matched = false;
        for (qsizetype length = 0; idcategoria && length <= codes.size(); ++length) {
            const auto category = m_ranks.constFind(QString::fromRawData(codes.data(), length));
            if (category != m_ranks.cend()) {
                matched = true;
                ranks.append(*category);
            }
        }
        return matched ? ranks : QList{Rank()};
    }

private:
    QHash<QString, QList<Rank>> m_ranks; ///< by code; a sub-category has none
};

/// Adds a copy of an article for each place beyond its first, and gives the rank of every entry.
std::vector<Rank> spreadOverCategories(Database& database, std::vector<articleCataleg>& articles)
{
    const CategoryRanks categories(database);
    std::vector<Rank> ranks;
    std::vector<std::pair<Rank, articleCataleg>> copies;
    for (articleCataleg& article : articles) {
        const QList<Rank> places = categories.of(article.traits->idcategoria);
        for (qsizetype further = 1; further < places.size(); ++further) {
            copies.emplace_back(places[further], article);
        }
        if (!places.isEmpty()) {
            std::swap(articles[ranks.size()], article);
            ranks.push_back(places.first());
        }
    }
    articles.resize(ranks.size());
    articles.reserve(articles.size() + copies.size());
    for (auto& [rank, article] : copies) {
        ranks.push_back(rank);
        articles.push_back(std::move(article));
    }
    return ranks;
}

/// Moves each article to its place without a second list, following each cycle of the permutation.
void moveIntoPlaces(std::vector<articleCataleg>& articles, std::vector<Place> places)
{
    for (size_t start = 0; start < places.size(); ++start) {
        if (places[start].article == start) {
            continue;
        }
        articleCataleg displaced = std::move(articles[start]);
        size_t hole = start;
        while (places[hole].article != start) {
            const size_t source = std::exchange(places[hole].article, hole);
            articles[hole] = std::move(articles[source]);
            hole = source;
        }
        places[hole].article = hole;
        articles[hole] = std::move(displaced);
    }
}

} // namespace

void orderCatalogue(Database& database, const QString& ordenpro,
                    std::vector<articleCataleg>& articles)
{
    const bool byCategory = ordenpro == u"Categoria";
    const auto text = byCategory || ordenpro == u"Codigo" ? &articleCataleg::codic_article
                                                          : &articleCataleg::desc_article;
    const std::vector<Rank> ranks =
        byCategory ? spreadOverCategories(database, articles) : std::vector<Rank>(articles.size());

    std::vector<Place> places;
    places.reserve(articles.size());
    for (size_t index = 0; index < articles.size(); ++index) {
        const QAnyStringView view = (articles[index].*text).view();
        places.push_back(
            {.rank = ranks[index], .head = headOf(view), .text = view, .article = index});
    }
    std::sort(places.begin(), places.end());
    moveIntoPlaces(articles, std::move(places));
}

} // namespace vendora

/*
 * Builds the catalogue in memory from one scan of the articles. Brands, units, purchase counts and
 * favourites are first read into hashes, so that each row is completed by lookups alone.
 * `ArticleReader` turns a row into a record whose repeated texts and traits are shared, and
 * `readCatalogue` stores it once or once per favourites list. Ordering comes last, because it
 * needs the whole list and the finished texts.
 */
#include "core/database/catalogue_reader.h"

#include "core/database/catalogue_order.h"
#include "core/helpers/text_pool.h"
#include "platform/literals.h"
#include "platform/sql/database.h"
#include "platform/sql/sql_text.h"

#include <QHash>

#include <array>

// The articles are read in one plain scan, then joined and ordered in memory: some of the joined
// tables have no index, and following an index costs a seek for each article.
namespace vendora {
namespace {

// `ArticleReader::read` takes these columns by position, so a new one belongs at the end or the
// numbers there must change too. An empty sale unit counts as a null one and gives way to
// `unidadmedida`.
constexpr auto kArticles =
    "SELECT codic_article, desc_article, cant_defecto, familia, SubFamilia, existencias,"
    " cod_proveidor, idcategoria, marca, tag,"
    " coalesce(nullif(unidadmedidaventa, ''), unidadmedida), variante1, variante2, CampoLibre1,"
    " unidadmedida_expedicion FROM articles";

/// The second column of a query by its first, which is not null; the first row of a key counts.
QHash<QString, SharedText> namesByCode(Database& database, std::string_view sql)
{
    QHash<QString, SharedText> names;
    database.forEach(sql, {}, [&](const SqlRow& row) {
        if (const QString code = row.text(0); !row.isNull(0) && !names.contains(code)) {
            names.insert(code, row.text(1));
        }
    });
    return names;
}

QHash<QString, QList<SharedText>> favouriteListsByArticle(Database& database)
{
    QHash<QString, QList<SharedText>> lists;
    // A list's name recurs for each article in it, so the pool keeps one copy of it for all of
    // them.
    SharedTextPool names;
    database.forEach("SELECT CODIC_ARTICLE, codi FROM FAVORITOS", {},
                     [&](const SqlRow& row) { lists[row.text(0)].append(names(row.bytes(1))); });
    return lists;
}

// The number of rows per article: three rows with one code give 3. An article without rows has no
// entry, and the lookup in `read` then yields 0.
QHash<QString, int> purchasesByArticle(Database& database)
{
    QHash<QString, int> purchases;
    database.forEach("SELECT CODIC_ARTICLE FROM ESTADISTIQUES", {},
                     [&](const SqlRow& row) { ++purchases[row.text(0)]; });
    return purchases;
}

/// Makes the catalogue's records from the rows of `kArticles`.
class ArticleReader {
public:
    explicit ArticleReader(Database& database)
        : m_brands(namesByCode(database, "SELECT codic, descripcio FROM MARCAS")),
          m_units(
              namesByCode(database, "SELECT codigo, ifnull(descripcion, 'UD') FROM UNIDADMEDIDA")),
          m_purchases(purchasesByArticle(database))
    {
    }

    // The row must come from `kArticles`. Texts that recur across articles go through the pool,
    // while the code and description go to the packer.
    articleCataleg read(const SqlRow& row)
    {
        ArticleTraits traits{.familia = m_shared(row.bytes(3)),
                             .SubFamilia = m_shared(row.bytes(4)),
                             .cod_proveidor = m_shared(row.bytes(6)),
                             .marca = m_shared(row.bytes(8)),
                             .tag = m_shared(row.bytes(9)),
                             .unidadmedida = m_shared(row.bytes(10)),
                             .variante1 = m_shared(row.bytes(11)),
                             .variante2 = m_shared(row.bytes(12)),
                             .CampoLibre1 = m_shared(row.bytes(13))};
        // A null category list stays unset, which differs from an empty one: when ordering by
        // category, an unset list matches no category at all, while an empty one is still looked
        // up under the empty code.
        if (!row.isNull(7)) {
            traits.idcategoria = m_shared(row.bytes(7));
        }
        // A "K" here replaces only the description with that of unit K; `unidadmedida` keeps the
        // article's own unit. A unit that the table does not know is described as "UD".
        const bool shippedByWeight = row.bytes(14) == "K";
        traits.descripcion =
            m_units.value(shippedByWeight ? u"K"_s : traits.unidadmedida.text(), m_usualUnit);
        traits.descMarca = m_brands.value(traits.marca);
        const QString code = row.isNull(0) ? nullFromSql() : row.text(0);
        articleCataleg article{.codic_article = m_packed(code),
                               .desc_article = m_packed(readableText(row.text(1))),
                               .cant_defecto = row.number(2),
                               .existencias = row.number(5),
                               .traits = shared(std::move(traits))};
        article.habitual = m_purchases.value(code);
        return article;
    }

    void finish() { m_packed.finish(); }

private:
    /// The traits, shared with the articles read before that have the same.
    SharedTraits shared(ArticleTraits traits)
    {
        // Comparing addresses spares comparing twelve texts per article. Each field of the traits
        // must be represented here: articles that differ only in a field left out would share one
        // record, and the later one would show the former's value. The key is made before the
        // traits are moved from.
        const Copies copies{
            .texts = {traits.familia.copy(), traits.SubFamilia.copy(), traits.cod_proveidor.copy(),
                      traits.idcategoria.value_or(SharedText()).copy(), traits.marca.copy(),
                      traits.tag.copy(), traits.descMarca.copy(), traits.unidadmedida.copy(),
                      traits.descripcion.copy(), traits.variante1.copy(), traits.variante2.copy(),
                      traits.CampoLibre1.copy()},
            .categorised = traits.idcategoria.has_value()};
        const auto known = m_traits.constFind(copies);
        return known != m_traits.cend() ? *known
                                        : *m_traits.insert(copies, SharedTraits(std::move(traits)));
    }

    /// Traits by the copies of their texts, which are one copy when they are equal and come from
    /// one pool.
    struct Copies {
        std::array<const void*, 12> texts{};
        // Tells an unset category list from an empty one, since both put the copy of an empty text
        // in the array.
        bool categorised = false;

        friend bool operator==(const Copies&, const Copies&) = default;
        friend size_t qHash(const Copies& copies, size_t seed)
        {
            return qHashMulti(seed, qHashRange(copies.texts.begin(), copies.texts.end()),
                              copies.categorised);
        }
    };

    QHash<Copies, SharedTraits> m_traits;
    PackedText::Packer m_packed;
    QHash<QString, SharedText> m_brands;
    QHash<QString, SharedText> m_units;
    QHash<QString, int> m_purchases;
    SharedTextPool m_shared;
    SharedText m_usualUnit = u"UD"_s;
};

} // namespace

void readCatalogue(Database& database, const QString& ordenpro,
                   std::vector<articleCataleg>& articles)
{
    ArticleReader reader(database);
    const QHash<QString, QList<SharedText>> favourites = favouriteListsByArticle(database);

    // The new catalogue takes the memory of the old one, so that there are never two.
    articles.clear();
    // Room for each article once and each favourite once. An article in three lists takes three
    // entries and has four reserved, so with unique codes the list does not grow during the scan.
    articles.reserve(static_cast<size_t>(
        database.value("SELECT (SELECT count(*) FROM articles) + (SELECT count(*) FROM FAVORITOS)")
            .toInteger()));
    database.forEach(kArticles, {}, [&](const SqlRow& row) {
        articleCataleg article = reader.read(row);
        const auto lists = favourites.constFind(article.codic_article);
        if (lists == favourites.cend()) {
            articles.push_back(std::move(article));
            return;
        }
        // The copies differ only in `favorito` and share their traits. An article in two lists
        // thus appears twice, and one in no list appears once, with `favorito` left as it was
        // made.
        for (const SharedText& list : *lists) {
            articles.emplace_back(article).favorito = list;
        }
    });
    // Must follow the last row and precede the ordering, which takes views of the packed codes or
    // descriptions.
    reader.finish();
    orderCatalogue(database, ordenpro, articles);
}

} // namespace vendora

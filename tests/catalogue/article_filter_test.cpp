/*
 * Runs the article list and the paging rule without a screen. The fixture puts three articles in
 * memory and two of their rows in the database, and listed() turns whatever the current filter
 * lets through into a string of codes in list order. Tests set a filter and compare that string,
 * so both the choice and the order of articles are checked. The paging test needs no fixture, as
 * it calls a plain function.
 */
#include "catalogue/browse/paging.h"
#include "catalogue/filter/article_list.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace vendora {
namespace {

class ArticleFilterTest : public testing::Test {
protected:
    ArticleFilterTest()
    {
        // The near misses are deliberate: category 0101 contains 01, brand m11 begins with m1, and
        // C3 has no traits at all.
        app.myapp().dbArticles = {
            {.codic_article = u"A1"_s,
             .desc_article = u"Jamón ibérico 50%"_s,
             .traits = ArticleTraits{.cod_proveidor = u"p1"_s,
                                     .idcategoria = u";01;02;"_s,
                                     .marca = u"m1"_s,
                                     .descMarca = u"PEÑA"_s},
             .favorito = u"Barra"_s},
            {.codic_article = u"B2"_s,
             .desc_article = u"JAMON cocido 1.5"_s,
             .traits = ArticleTraits{.idcategoria = u";0101;"_s,
                                     .marca = u"m11"_s,
                                     .tag = u"nuevo,oferta"_s}},
            {.codic_article = u"C3"_s, .desc_article = u"Piña 105"_s},
        };
        // A search reads these two from the stored articles.
        app.sql("INSERT INTO articles (codic_article, barcode, desc_ampliada)"
                " VALUES ('A1', '8411', NULL), ('B2', NULL, 'Sin lactosa')");
        app.myapp().Habituales = {u"C3"_s, u"a1"_s};
    }

    QString listed()
    {
        QStringList codes;
        for (int position = 0; position < list.size(); ++position) {
            codes.append(list.at(position)->codic_article);
        }
        return codes.join(u' ');
    }

    // The order matters: the list is built from the two members above it, and is destroyed before
    // them.
    TestApp app;
    SearchIndex index;
    ArticleList list{app.myapp(), index};
};

TEST_F(ArticleFilterTest, EveryWordMustOccurLiterallyAndOnlyTheDescriptionIgnoresAccents)
{
    // Beyond the description, case folds for plain letters but not for Ñ: "peÑa" finds the brand
    // PEÑA and "peña" does not. "1.5" must not find "105", as it would if the dot were a wildcard.
    // "ÑAA1" would match if brand and code were searched as one run of text. "Buscar" and "text"
    // count as no search.
    const std::pair<QString, QString> cases[] = {
        {u"jamón"_s, u"A1 B2"_s}, {u"PINA"_s, u"C3"_s},         {u"peÑa"_s, u"A1"_s},
        {u"peña"_s, {}},          {u" jamon  841"_s, u"A1"_s},  {u"b2 LACTOSA"_s, u"B2"_s},
        {u"jamon piña"_s, {}},    {u"50%"_s, u"A1"_s},          {u"1.5"_s, u"B2"_s},
        {u"ÑAA1"_s, {}},          {u"Buscar"_s, u"A1 B2 C3"_s}, {u"text"_s, u"A1 B2 C3"_s},
    };
    for (const auto& [text, found] : cases) {
        list.setFilter({.valorSearch = text});
        EXPECT_EQ(listed(), found) << text.toStdString();
    }
}

TEST_F(ArticleFilterTest, CategoryKindAndWordsNarrowTogether)
{
    using enum CatalogueFilter;
    // Category 01 passes A1 and also C3, which has no category, but not B2 with 0101; adding
    // "jamon" then drops C3. A brand must match whole while a tag may match in part, and a brand
    // filter with no value lists everything. The usual articles are compared with case, so "a1"
    // does not bring in A1.
    const std::pair<ArticleFilter, QString> cases[] = {
        {{.categoria = u"01"_s}, u"A1 C3"_s},
        {{.categoria = u"01"_s, .valorSearch = u"jamon"_s}, u"A1"_s},
        {{.tipusFiltre = filtroarticulo, .valorFiltre = u"b2"_s}, u"B2"_s},
        {{.tipusFiltre = filtroproveedor, .valorFiltre = u"P1"_s}, u"A1"_s},
        {{.tipusFiltre = filtromarca, .valorFiltre = u"M1"_s}, u"A1"_s},
        {{.tipusFiltre = filtromarca}, u"A1 B2 C3"_s},
        {{.tipusFiltre = filtroetiqueta, .valorFiltre = u"OFER"_s}, u"B2"_s},
        {{.tipusFiltre = favoritos, .valorFiltre = u"bARRA"_s}, u"A1"_s},
        {{.tipusFiltre = habituales}, u"C3"_s},
    };
    for (int number = 0; const auto& [filter, found] : cases) {
        list.setFilter(filter);
        EXPECT_EQ(listed(), found) << "case " << number++;
    }
}

TEST_F(ArticleFilterTest, AReplacedCatalogueIsSearchedAgainWithoutCountingAsANewSearch)
{
    MyApp& myapp = app.myapp();
    myapp.settings.nomEmpresa = u"Mercado"_s;
    myapp.session = u"1"_s;
    list.setFilter({.valorSearch = u"jamon  cocido"_s});
    ASSERT_EQ(listed(), u"B2"_s);

    // The filter is not set again, so the list itself has to notice the raised version and repeat
    // the search.
    myapp.dbArticles = {{.codic_article = u"N1"_s, .desc_article = u"Jamón cocido extra"_s}};
    ++myapp.catalogueVersion;

    EXPECT_EQ(listed(), u"N1"_s);
    // One row for each word of the first search; had the repeat counted, both words would appear
    // twice.
    EXPECT_EQ(myapp.dbConn.value("SELECT group_concat(TIPO || CODIGO) FROM USER_STATS").toText(),
              u"SCHjamon,SCHcocido"_s);
}

TEST(PagingTest, ARestOfUpToTwentyRowsComesWithThePageBeforeIt)
{
    using enum CatalogueLayout;
    // A list page holds 100 and a grid page 150. Of 120 rows the remaining 20 join the first page,
    // but of 121 the remaining 21 wait for the next. The grid has three tiles to a row, so its
    // limit is 60 tiles: 210 fit on one page and 211 do not.
    const std::tuple<CatalogueLayout, int, int, int> cases[] = {
        {List, 120, 1, 120},      {List, 121, 1, 100},          {List, 121, 2, 121},
        {List, 250, 2, 200},      {Replenishment, 250, 3, 250}, {ImageGrid, 210, 1, 210},
        {ImageGrid, 211, 1, 150}, {ImageGrid, 500, 2, 300},     {ImageGrid, 500, 3, 500},
    };
    for (const auto& [layout, total, pages, placed] : cases) {
        EXPECT_EQ(placedArticles(layout, total, pages), placed) << total << " in " << pages;
    }
}

} // namespace
} // namespace vendora

/*
 * Fills the test database with a few rows, runs the loaders and checks the caches that they leave
 * in the app. `ReadArticles` is the centre: it builds the article list with its shared traits,
 * promotions and usual products, in the order named by `ordenpro`. The favourites functions then
 * change both the stored rows and that cached list, so their test reads the cache without another
 * load. Rows, customer and order must be set before a loader runs, since it takes them up at that
 * moment.
 */
#include "core/database/loaders.h"
#include "core/favourites/favourites.h"
#include "core/helpers/article_files.h"
#include "support/test_app.h"

#include <QDir>

#include <gmock/gmock.h>

namespace vendora {
namespace {

using testing::ElementsAre;

class LoadersTest : public testing::Test, protected TestApp {
protected:
    /// One field of every cached article, joined by commas.
    template <typename Text>
    QString column(Text articleCataleg::*field)
    {
        QStringList values;
        for (const articleCataleg& article : myapp().dbArticles) {
            values.append(article.*field);
        }
        return values.join(u',');
    }

    // Overload for the fields that articles hold through their shared traits, not in themselves.
    QString column(SharedText ArticleTraits::*field)
    {
        QStringList values;
        for (const articleCataleg& article : myapp().dbArticles) {
            // The unary star binds tighter than `.*`: the traits are dereferenced first, and the
            // field is picked from the result.
            values.append(*article.traits.*field);
        }
        return values.join(u',');
    }

    QString codesBy(const char* order)
    {
        // The order takes effect during loading, so it is set first and the articles are read
        // again.
        myapp().ordenpro = QString::fromUtf8(order);
        ReadArticles(myapp());
        return column(&articleCataleg::codic_article);
    }
};

TEST_F(LoadersTest, AnArticleCarriesItsBrandUnitStockAndPurchases)
{
    sql("INSERT INTO MARCAS (codic, descripcio) VALUES ('M', 'Molino');"
        "INSERT INTO UNIDADMEDIDA (codigo, descripcion) VALUES ('CJ', 'Caja'), ('K', 'Kilo');"
        "INSERT INTO ESTADISTIQUES (CODIC_ARTICLE) VALUES ('A'), ('A');"
        "INSERT INTO articles (codic_article, marca, existencias, cant_defecto, unidadmedida,"
        " unidadmedidaventa, unidadmedida_expedicion, idcategoria) VALUES"
        " ('A', 'M', 4.5, 6, 'U', 'CJ', NULL, ''), ('B', 'X', NULL, NULL, 'CJ', '', 'K', NULL),"
        " ('C', NULL, 9, 1, NULL, NULL, NULL, ';1;')");
    ReadArticles(myapp());
    // Brand X has no row in MARCAS, and C has no brand. Both give an empty description, and
    // neither article is dropped.
    EXPECT_EQ(column(&ArticleTraits::descMarca), "Molino,,");
    // A filled sale unit wins over the plain one: A has U and CJ and shows CJ. B's sale unit is
    // empty, so its own CJ stays.
    EXPECT_EQ(column(&ArticleTraits::unidadmedida), "CJ,CJ,");
    // The description follows the expedition unit where there is one: B is kept in CJ but reads
    // Kilo, from K. C has no unit at all and falls back to UD.
    EXPECT_EQ(column(&ArticleTraits::descripcion), "Caja,Kilo,UD");
    const auto& articles = myapp().dbArticles;
    // One for each of A's two rows in ESTADISTIQUES.
    EXPECT_EQ(articles[0].habitual, 2);
    EXPECT_EQ(articles[0].existencias, 4.5);
    EXPECT_EQ(articles[0].cant_defecto, 6);
    EXPECT_EQ(articles[0].traits->idcategoria, QString());
    EXPECT_EQ(articles[1].existencias, 0);
    // A NULL category stays distinct from the empty text that A has.
    EXPECT_FALSE(articles[1].traits->idcategoria);
}

TEST_F(LoadersTest, ArticlesThatAreAlikeShareOneSetOfTraits)
{
    sql("INSERT INTO articles (codic_article, familia, marca, unidadmedida, idcategoria) VALUES"
        " ('A', 'F', 'M', 'UD', ';1;'), ('B', 'F', 'M', 'UD', ';1;'), ('C', 'F', 'M', 'UD', NULL),"
        " ('D', 'F', 'M', 'UD', ''), ('E', 'F', 'N', 'UD', ';1;')");
    // Sorting by code ties the indexes below to the letters: 0 is A and 4 is E.
    myapp().ordenpro = u"Codigo"_s;
    ReadArticles(myapp());
    const auto& articles = myapp().dbArticles;
    ASSERT_EQ(column(&articleCataleg::codic_article), "A,B,C,D,E");
    EXPECT_TRUE(articles[0].traits.isSameAs(articles[1].traits));
    for (const size_t other : {2, 3, 4}) {
        EXPECT_FALSE(articles[0].traits.isSameAs(articles[other].traits)) << other;
    }
    // C has a NULL category and D an empty one. Sharing one set would lose that difference.
    EXPECT_FALSE(articles[2].traits.isSameAs(articles[3].traits));
    EXPECT_EQ(articles[4].traits->marca, u"N"_s);
}

TEST_F(LoadersTest, TheCatalogueFollowsTheStoredOrder)
{
    sql("INSERT INTO Categorias (codigo, proviene, Orden) VALUES"
        " ('01', '', 2), ('0101', '01', 0), ('02', NULL, 1), ('77', '01', 0);"
        "INSERT INTO articles (codic_article, desc_article, idcategoria) VALUES"
        " ('C', 'Sal', ';02;01;'), ('E', 'Pan', ';77;'), ('A', 'Té', ';0101;'),"
        " ('D', 'Ajo', NULL), ('B', 'Miel', ';02;')");
    // Without a known order the descriptions decide: Ajo, Miel, Pan, Sal, Té.
    EXPECT_EQ(codesBy(""), "D,B,E,C,A");
    EXPECT_EQ(codesBy("Unknown"), "D,B,E,C,A");
    EXPECT_EQ(codesBy("Codigo"), "A,B,C,D,E");
    // D has no category and comes first. Category 02 has Orden 1 and goes before 01 with 2, so B
    // and C precede A, which is in 0101. C is listed once despite its two categories, and E, filed
    // under 77, is left out.
    EXPECT_EQ(codesBy("Categoria"), "D,B,C,A");
}

// Enough articles that the order is not worked out by insertion alone, with long shared beginnings,
// texts that begin others, equal texts and texts beyond Latin-1.
TEST_F(LoadersTest, DescriptionsOrderAsTextsDoAndEqualOnesKeepTheirStoredOrder)
{
    // The lengths run from 4 to 16 characters, so 60 rows must repeat some texts. The closing
    // digit survives only at length 16: row 38 gives 38 * 7 % 5 = 1 and equals rows 063 and 067.
    sql("WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 60)"
        " INSERT INTO articles (codic_article, desc_article)"
        " SELECT printf('%03d', i), substr('Aceite ahumado ' || (i * 7 % 5), 1, 4 + i % 13)"
        " FROM n;"
        "INSERT INTO articles (codic_article, desc_article) VALUES ('061', 'Aceitē'),"
        " ('062', 'aceite'), ('063', 'Aceite ahumado 1'), ('064', 'Ac'), ('065', 'Acei'),"
        " ('066', 'Aceitē ahumado'), ('067', 'Aceite ahumado 1'), ('068', 'Šal'), ('069', 'Ābc')");
    auto expected = myapp().dbConn.select(
        "SELECT desc_article, codic_article FROM articles ORDER BY rowid", {},
        [](const SqlRow& row) { return std::pair(row.text(0), row.text(1)); });
    // The sort has to be stable: equal descriptions, such as those of 063 and 067, must stay in
    // rowid order, which an ordinary sort does not promise.
    std::ranges::stable_sort(expected, [](const auto& one, const auto& other) {
        return QString::compare(one.first, other.first) < 0;
    });
    QStringList codes;
    for (const auto& [description, code] : expected) {
        codes.append(code);
    }

    EXPECT_EQ(codesBy(""), codes.join(u','));
}

TEST_F(LoadersTest, TheArticlesLeaveTheirImageFoldersToTheirFirstPicture)
{
    sql("INSERT INTO articles (codic_article) VALUES ('1/2º'), ('..'), ('../x'), (NULL)");
    ReadArticles(myapp());
    EXPECT_EQ(myapp().dbArticles.size(), 4);
    // Hidden entries are listed too, so that a folder whose name begins with a dot would show up.
    EXPECT_THAT(QDir(imagesFolder(myapp()))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                testing::IsEmpty());
    EXPECT_EQ(articleImageFolder(myapp(), u"1/2º"_s), imagesFolder(myapp()) + u"/1@2@2@10@"_s);
    EXPECT_EQ(articleImageFolder(myapp(), u"../x"_s), imagesFolder(myapp()) + u"/..@2@x"_s);
    // ".." has no character to replace and would name the parent of the images folder, so it gets
    // no folder. In "../x" the slash is replaced, which leaves a single harmless name.
    EXPECT_FALSE(articleImageFolder(myapp(), u".."_s));
}

TEST_F(LoadersTest, AReloadDropsWhatHasGoneAndTheUsualProductsOfOthers)
{
    sql("INSERT INTO CAPPROMOCIONES (CODIGO, FECHA_FINAL) VALUES ('P', '20261231');"
        "INSERT INTO ESTADISTIQUES (CODIC_CLIENT, CODIC_ARTICLE, DESC_ARTICLE)"
        " VALUES ('C1', 'A', 'Sal'), ('C2', 'B', 'Pan'), ('C1', 'C', 'Ajo')");
    ReadArticles(myapp());
    EXPECT_EQ(myapp().dbCapPromociones.at(0).FECHA_FINAL, "20261231");

    sql("DELETE FROM CAPPROMOCIONES; INSERT INTO VALORES (TIPO) VALUES ('VALE')");
    // The customer is set only after the first load, so the second has to work out the usual
    // products anew. B was bought by C2 and does not appear.
    myapp().dbCliente.codic_client = u"C1"_s;
    ReadArticles(myapp());
    EXPECT_TRUE(myapp().dbCapPromociones.empty());
    EXPECT_TRUE(myapp().settings.VALES);
    EXPECT_THAT(myapp().Habituales, ElementsAre("C", "A"));
}

TEST_F(LoadersTest, TheHistoryMergesDocumentsAndSentOrdersNewestFirst)
{
    sql("INSERT INTO capdocs (num_pedido, tipo, fecha, hora) VALUES"
        " (1, 'F', '20260301', ''), (1, 'F', '20260301', ''), (2, 'A', '20260305', '20260305 "
        "10:00:00');"
        "INSERT INTO capventa (num_pedido, fecha, hora, fecha_envio)"
        " VALUES ('20260305090702', '20260305', '20260305 09:07:00', '20260306')");
    ReadHistorico(myapp());
    const auto& history = myapp().dbHistorico;
    // Four rows go in, but the two identical documents count as one.
    ASSERT_EQ(history.size(), 3);
    // Both are of 5 March, so the hour decides: 10:00 comes before 09:07 when the newest goes
    // first.
    EXPECT_EQ(history[0].tipo, "A");
    EXPECT_EQ(history[1].num_pedido, "20260305090702");
    EXPECT_EQ(history[1].entrega, "20260306");
    EXPECT_TRUE(history[1].disp);
}

TEST_F(LoadersTest, ReceiptsComeLatestDueFirstAndDocumentsInTableOrder)
{
    sql("INSERT INTO CapCobros (num_factura, fechavto) VALUES (1, '20260101'), (2, '20260201');"
        "INSERT INTO DOCUMENTOSCOMERCIALES (CODIGO, NOMBRE) VALUES (9, 'b.pdf'), (1, 'a.pdf')");
    ReadCobros(myapp());
    EXPECT_EQ(myapp().dbRecibos.at(0).num_factura, "2");
    // Neither the code nor the name would put this one first, as 9 follows 1 and b follows a. Only
    // the order of insertion does.
    EXPECT_EQ(ReadDocsComerciales(myapp()).at(0).NOMBRE, "b.pdf");
}

TEST_F(LoadersTest, AnArticleHasAnEntryPerListUntilItIsFiledInOne)
{
    sql("INSERT INTO articles (codic_article) VALUES ('A'), ('B');"
        "INSERT INTO FAVORITOS (CODIC_ARTICLE, codi) VALUES ('A', 'Bar'), ('A', 'Casa')");
    ReadArticles(myapp());
    // Three entries for two articles: A once for each of its lists, and B with none.
    EXPECT_EQ(column(&articleCataleg::favorito), "Bar,Casa,");

    // The apostrophe would end a quoted SQL text if the name were pasted into a statement as it
    // is.
    createFavouritesList(myapp(), u"L'hotel"_s);
    createFavouritesList(myapp(), u"Bar"_s);
    EXPECT_FALSE(createFavouritesList(myapp(), {}));
    fileInFavourites(myapp(), u"L'hotel"_s, u"A"_s, u"Ajo"_s);
    // The cache still has three entries, as nothing was reloaded. One of A's two now names the new
    // list and the other names none.
    EXPECT_EQ(column(&articleCataleg::favorito), "L'hotel,,");
    EXPECT_THAT(favouritesLists(myapp(), u"A"_s),
                ElementsAre(FavouritesList{u"Bar"_s, false}, FavouritesList{u"L'hotel"_s, true}));

    deleteFavouritesList(myapp(), u"L'hotel"_s);
    EXPECT_EQ(favouritesLists(myapp()).size(), 1);
    // Deleting a list takes it out of the lists on offer, but the articles filed under its name
    // remain until they are removed one by one.
    EXPECT_TRUE(confirmListHasEntries(myapp(), u"L'hotel"_s));

    removeFromFavourites(myapp(), u"L'hotel"_s, u"A"_s);
    EXPECT_EQ(column(&articleCataleg::favorito), ",,");
    EXPECT_FALSE(confirmListHasEntries(myapp(), u"L'hotel"_s));
    EXPECT_THAT(ui.alertMessages(), ElementsAre("No hay favoritos seleccionados"));
}

} // namespace
} // namespace vendora

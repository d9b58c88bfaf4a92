/*
 * Manages the favourites lists in CAPFAVORITOS and their entries in FAVORITOS, tied by name alone:
 * an entry's `codi` is the `NOM` of its list. Filing or removing an article changes the database
 * first and, once that has succeeded, the `favorito` of the articles in `myapp.dbArticles`, so
 * that memory does not run ahead of what is stored.
 */
#include "core/favourites/favourites.h"

#include "core/helpers/lookups.h"
#include "core/myapp.h"

namespace vendora {

std::vector<FavouritesList> favouritesLists(MyApp& myapp, const QString& article)
{
    constexpr auto kSql = "SELECT NOM, NOM IN (SELECT codi FROM FAVORITOS WHERE CODIC_ARTICLE = ?)"
                          " FROM CAPFAVORITOS ORDER BY NOM";
    return myapp.dbConn.select(kSql, {article}, [&](const SqlRow& row) {
        // With no article asked for, the mark stays false even if an entry with an empty article
        // code exists.
        return FavouritesList{.NOM = row.text(0),
                              .holdsArticle = !article.isEmpty() && row.integer(1) != 0};
    });
}

bool createFavouritesList(MyApp& myapp, const QString& name)
{
    return !name.isEmpty() &&
           myapp.dbConn.execute("INSERT INTO CAPFAVORITOS (NOM, usuario) VALUES (?, ?)",
                                {name, myapp.usuario});
}

void deleteFavouritesList(MyApp& myapp, const QString& name)
{
    myapp.dbConn.execute("DELETE FROM CAPFAVORITOS WHERE NOM = ?", {name});
}

bool confirmListHasEntries(MyApp& myapp, const QString& list)
{
    if (anyRow(myapp, "FAVORITOS", "codi = ?", {list})) {
        return true;
    }
    myapp.ui.alert({.title = u"Favoritos"_s, .message = u"No hay favoritos seleccionados"_s});
    return false;
}

bool fileInFavourites(MyApp& myapp, const QString& list, const QString& article,
                      const QString& description)
{
    Database& database = myapp.dbConn;
    // The delete and the insert belong to one transaction, so that a failed insert does not cost
    // the article the list it was in. The chain stops at the first failure, and the commit is then
    // not reached.
    Transaction transaction(database);
    const bool stored =
        database.execute("DELETE FROM FAVORITOS WHERE CODIC_ARTICLE = ?", {article}) &&
        database.execute("INSERT INTO FAVORITOS (CODIC_ARTICLE, DESC_ARTICLE, codi, usuario) "
                         "VALUES (?, ?, ?, ?)",
                         {article, description, list, myapp.usuario}) &&
        transaction.commit();
    if (!stored) {
        return false;
    }
    // An article that was in several lists has an entry for each: only the first stays filed.
    bool first = true;
    for (articleCataleg& entry : myapp.dbArticles) {
        if (entry.codic_article == article) {
            // std::exchange gives true once. If the article has three entries in `dbArticles`, the
            // first gets `list` and the other two are emptied, matching the single row now stored.
            entry.favorito = std::exchange(first, false) ? list : QString();
        }
    }
    return true;
}

void removeFromFavourites(MyApp& myapp, const QString& list, const QString& article)
{
    if (!myapp.dbConn.execute("DELETE FROM FAVORITOS WHERE codi = ? AND CODIC_ARTICLE = ?",
                              {list, article})) {
        return;
    }
    for (articleCataleg& entry : myapp.dbArticles) {
        // An entry of the same article that is filed in another list keeps it, as the delete
        // touched only the rows of `list`.
        if (entry.codic_article == article && entry.favorito == list) {
            entry.favorito = {};
        }
    }
}

} // namespace vendora

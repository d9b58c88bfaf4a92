#pragma once

#include <QString>

#include <vector>

// The favourites lists of the device, whoever created them. A list is known by its name.
namespace vendora {

struct MyApp;

struct FavouritesList {
    QString NOM;
    bool holdsArticle = false;

    bool operator==(const FavouritesList&) const = default;
};

/// Every list by name, marked when it holds `article` ("" for none).
std::vector<FavouritesList> favouritesLists(MyApp& myapp, const QString& article = {});

/// Adds a list for the current user; false for an empty name.
bool createFavouritesList(MyApp& myapp, const QString& name);

/// Deletes every list of that name. Its entries stay, for a later list of the same name.
void deleteFavouritesList(MyApp& myapp, const QString& name);

/// Whether the list has entries to show; when it has none, the user is told so.
bool confirmListHasEntries(MyApp& myapp, const QString& list);

/// Puts the article into `list` and takes it out of every other, also in `dbArticles`; false
/// when the database kept nothing of it.
bool fileInFavourites(MyApp& myapp, const QString& list, const QString& article,
                      const QString& description);

/// Takes the article out of `list`, also in `dbArticles`.
void removeFromFavourites(MyApp& myapp, const QString& list, const QString& article);

} // namespace vendora

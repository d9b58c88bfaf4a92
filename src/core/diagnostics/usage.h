#pragma once

#include <QString>

namespace vendora {

struct MyApp;

/// What the user did, and what the event's code then is.
enum class UsageEvent {
    ProductSheet, ///< the article code
    Highlight,    ///< the highlight's `CODIGO`
    FeaturedTile, ///< the tile's `CODIGO`
    Category,     ///< the category code
    Search,       ///< the text, word or barcode
};

/// Records a usage event of the current session, unless the edition keeps no statistics.
void UserStat(MyApp& myapp, UsageEvent event, const QString& code);

} // namespace vendora

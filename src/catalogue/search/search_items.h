#pragma once

#include <QString>

#include <vector>

// What the search panel lists and looks up.
namespace vendora {

struct MyApp;

/// A category, a brand or a kind of document.
struct SearchItem {
    QString codigo;
    QString descripcion;
    QString proviene; ///< the parent of a subcategory
};

using SearchItems = std::vector<SearchItem>;

/// The top-level categories, with the subcategories of `expanded` ("" for none) among them.
SearchItems categoryTree(MyApp& myapp, const QString& expanded);

/// The subcategories of `parent` alone, in the back office's order; the top level for "".
SearchItems categoryLevel(MyApp& myapp, const QString& parent);

/// The brands that some article carries, by name.
SearchItems carriedBrands(MyApp& myapp);

/// Orders, delivery notes and invoices, with the codes "1" to "3".
SearchItems documentKinds();

/// The code of the article that has this barcode as its own or as a further one; "" without one.
QString articleOfBarcode(MyApp& myapp, const QString& barcode);

} // namespace vendora

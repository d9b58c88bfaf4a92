#pragma once

#include <QString>
#include <QUrl>

#include <vector>

// What the back office puts on the home screen.
namespace vendora {

struct MyApp;

/// A page of the carousel or a tile of the grid.
struct Feature {
    QString TIPO;   ///< the letter that says what a tap does
    QString CODIGO; ///< its target
    QString DESCRIPCION;
    QUrl picture; ///< changes when the file is replaced, so that no cache shows the old one

    bool operator==(const Feature&) const = default;
};

/// The highlights that have a picture, by name.
std::vector<Feature> readHighlights(MyApp& myapp);

/// The featured tiles that have a picture, in their order. Those without a place in it are given
/// the last one, for good.
std::vector<Feature> readTiles(MyApp& myapp);

} // namespace vendora

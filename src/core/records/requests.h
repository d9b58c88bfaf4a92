#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace vendora {

/// What the unit-price rule takes.
struct peticioPreu {
    QString article;
    QString unidadmedida;
    QString tarifa;
    QString tarifa2;
    QString client;
    double cantidad = 1;
    double iva = 0; ///< VAT plus surcharge, to be taken out of a VAT-inclusive price
};

struct resultatPreu {
    double preu = 0;
    QString tarifa;        ///< "" for the article's base price
    bool preufixe = false; ///< the price takes no line discount
};

/// A row of `VARIANTES`.
struct Variant {
    QString CODIGO;
    QString DESCRIPCION;
};

/// One cell of the variants grid.
struct VariantCell {
    Variant v1;
    Variant v2;
    std::optional<double> cantidad; ///< unset while the cell is empty
};

/// A sale: how much of an article the customer wants in the cart.
struct resultatVenta {
    QString article;
    double cantidad = 0;
    double preu = 0;
    QString unidadmedida;
    bool teGrid = false;
    std::vector<VariantCell> variants; ///< with `teGrid`: row by row, left to right
};

} // namespace vendora

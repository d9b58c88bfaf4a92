#pragma once

#include "core/records/cart_records.h"

namespace vendora {

struct MyApp;

// The lines found here are valid until the next cart operation: keep their `idlinea`.

/// Null when the cart has no such line.
const liniaCarrito* findLine(const MyApp& myapp, qint64 idlinea);

/// The first and the last line on which the article is bought (no gift, quantity not 0), or null.
const liniaCarrito* firstLineOf(const MyApp& myapp, const QString& article);
const liniaCarrito* lastLineOf(const MyApp& myapp, const QString& article);

/// The first line on which this pair of variants is bought, or null.
const liniaCarrito* variantLineOf(const MyApp& myapp, const QString& article,
                                  const QString& variante1, const QString& variante2);

/// How much of the article is bought, over all its lines.
double cartQuantity(const MyApp& myapp, const QString& article);

/// The number on the cart button: every line, gifts too; none for a guest.
int cartBadgeCount(const MyApp& myapp);

/// Whether some line has a quantity above 0.
bool hasProducts(const MyApp& myapp);

/// Whether the order, less its prompt-payment discount, reaches `bloquearVentaImporteMinimo`.
bool reachesMinimumAmount(const MyApp& myapp);

/// The net unit price and the amount that a row shows; both follow `preuNetPP`.
double shownUnitPrice(const MyApp& myapp, const liniaCarrito& line);
double shownAmount(const MyApp& myapp, const liniaCarrito& line);

/// The figures of the totals panel, with two decimals and no currency sign.
struct TotalsPanel {
    QString subtotal;
    QString discounts;
    QString base;
    QString taxes;
    QString total;

    bool operator==(const TotalsPanel&) const = default;
};

/// The cart's summary, from the header's figures, which the upload carries: the subtotal is
/// `total` with both discounts added back, the discounts are `total_descPP` + `total_descCIAL`.
/// Each figure is added on the two decimals that the header holds.
TotalsPanel totalsPanel(const MyApp& myapp);

} // namespace vendora

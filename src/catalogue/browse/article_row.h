#pragma once

#include "catalogue/article/stock_label.h"
#include "core/settings/settings.h"

namespace vendora {

/// The finished texts of one article in one layout. What the layout, or a guest, does not show is
/// left empty.
struct ArticleRow {
    Q_GADGET
    QML_VALUE_TYPE(articleRow)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString shownCode MEMBER shownCode CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    Q_PROPERTY(bool usual MEMBER usual CONSTANT)
    Q_PROPERTY(bool promoted MEMBER promoted CONSTANT)
    Q_PROPERTY(QString promotion MEMBER promotion CONSTANT)
    Q_PROPERTY(QString price MEMBER price CONSTANT)
    Q_PROPERTY(QString gross MEMBER gross CONSTANT)
    Q_PROPERTY(QString discount MEMBER discount CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString quantity MEMBER quantity CONSTANT)
    Q_PROPERTY(QString stock MEMBER stock CONSTANT)
    Q_PROPERTY(int availability MEMBER availability CONSTANT)
    Q_PROPERTY(bool inCart MEMBER inCart CONSTANT)
    Q_PROPERTY(bool sellable MEMBER sellable CONSTANT)
    Q_PROPERTY(bool stepper MEMBER stepper CONSTANT)

public:
    QString code;
    QString shownCode; ///< the code as the user reads it
    QString description;
    QString detail; ///< the code line; in the grid, the unit-equivalence note
    bool usual = false;
    bool promoted = false;
    QString promotion; ///< the badge's label
    QString price;
    QString gross; ///< before the discount
    QString discount;
    QString amount;
    QString quantity;
    QString stock;
    int availability = Availability::InStock;
    bool inCart = false;
    bool sellable = false;
    bool stepper = false; ///< it has no variants to choose from
};

/// `chosen` is the quantity of a list row's stepper, when the customer has changed it.
ArticleRow DibuixaFila(MyApp& myapp, const articleCataleg& article, CatalogueLayout layout,
                       std::optional<double> chosen = std::nullopt);

/// Where the stepper of a list row starts: at what the cart holds, or else at one step.
double startingQuantity(const MyApp& myapp, const articleCataleg& article);

} // namespace vendora

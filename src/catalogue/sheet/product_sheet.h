#pragma once

#include "catalogue/article/stock_label.h"

#include <QUrl>

namespace vendora {

/// The finished texts of the product sheet. What does not apply, or a guest may not see, is empty.
struct ProductSheet {
    Q_GADGET
    QML_VALUE_TYPE(productSheet)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString reference MEMBER reference CONSTANT)
    Q_PROPERTY(QString saleText MEMBER saleText CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QUrl picture MEMBER picture CONSTANT)
    Q_PROPERTY(bool inCart MEMBER inCart CONSTANT)
    Q_PROPERTY(bool promoted MEMBER promoted CONSTANT)
    Q_PROPERTY(QString promotion MEMBER promotion CONSTANT)
    Q_PROPERTY(QStringList promotionChoices MEMBER promotionChoices CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(QString price MEMBER price CONSTANT)
    Q_PROPERTY(QString unitPrice MEMBER unitPrice CONSTANT)
    Q_PROPERTY(QString gross MEMBER gross CONSTANT)
    Q_PROPERTY(QString discount MEMBER discount CONSTANT)
    Q_PROPERTY(QString stock MEMBER stock CONSTANT)
    Q_PROPERTY(int availability MEMBER availability CONSTANT)
    Q_PROPERTY(bool tiered MEMBER tiered CONSTANT)
    Q_PROPERTY(bool sellable MEMBER sellable CONSTANT)
    Q_PROPERTY(QString favourites MEMBER favourites CONSTANT)

public:
    QString description;
    QString reference;
    QString saleText; ///< the title of the screen
    QString text;     ///< the description, followed by the extended one
    QUrl picture;
    bool inCart = false;
    bool promoted = false;
    QString promotion;            ///< the badge's label
    QStringList promotionChoices; ///< one per buy line, when there are several
    QString note;                 ///< the unit-equivalence note
    QString price;
    QString unitPrice; ///< of one piece of what is sold by the kilo
    QString gross;     ///< before the discount
    QString discount;
    QString stock;
    int availability = Availability::InStock;
    bool tiered = false; ///< it has prices by quantity
    bool sellable = false;
    QStringList promotionLines; ///< the `CODIGO_LINEA` of each choice
    QString saleUnit;
    QString favourites; ///< the favourites list that holds the article
};

/// The sheet of `article`, under the `description` that its opener gave.
ProductSheet readProductSheet(MyApp& myapp, const QString& article, const QString& description,
                              std::optional<qint64> idlinea = std::nullopt);

} // namespace vendora

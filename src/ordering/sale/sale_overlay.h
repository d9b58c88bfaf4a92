#pragma once

#include "core/screens/app_screen.h"
#include "ordering/sale/quantity_entry.h"
#include "ordering/sale/sale_article.h"
#include "ordering/sale/variants_grid.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `popVenta`: asks how much of an article is wanted and reports it through `popupVenta`. It never
/// changes the cart.
class SaleOverlay : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(vendora::VariantsGrid* grid READ grid CONSTANT)
    Q_PROPERTY(QStringList units READ units CONSTANT)
    Q_PROPERTY(int currentUnit READ currentUnit NOTIFY changed)
    Q_PROPERTY(QString quantity READ quantity NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(QString gift READ gift NOTIFY changed)

public:
    using AppScreen::AppScreen;

    /// Null unless the article is sold through the variants grid.
    VariantsGrid* grid() const { return m_grid.get(); }
    QStringList units() const;
    /// The position in `units`; -1 when it is not listed.
    int currentUnit() const;
    QString quantity() const { return m_quantity.text(); }
    QString price() const;
    /// "" unless a promotion of the article is running.
    QString gift() const;

    Q_INVOKABLE void increase();
    Q_INVOKABLE void decrease();
    Q_INVOKABLE void typeDigit(const QString& digit);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void pickUnit(int position);
    /// Closes with the sale, once it has passed the checks.
    Q_INVOKABLE void add();
    Q_INVOKABLE void dismiss();

signals:
    void changed();

protected:
    void onCreate() override;
    void onWillHide() override;

private:
    void startFrom(const liniaCarrito& line);
    void openGrid(bool withCartQuantities);
    void onQuantityChanged();
    /// Prices the sale as the cart will.
    void reprice();
    resultatVenta sale() const;
    bool passesMultiplesRule();

    QString m_code;
    SaleArticle m_article;
    std::vector<SaleUnit> m_units;
    std::unique_ptr<VariantsGrid> m_grid;
    QuantityEntry m_quantity;
    QString m_unit;
    std::optional<qint64> m_changedLine; ///< the cart line that the sale changes
    double m_unitPrice = 0;
    double m_amount = 0;
    QString m_priceSuffix;
    std::optional<double> m_giftUnits;      ///< set while a promotion is running
    std::optional<resultatVenta> m_pending; ///< handed over however the overlay closes
};

} // namespace vendora

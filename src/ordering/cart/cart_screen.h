#pragma once

#include "core/screens/app_screen.h"
#include "ordering/cart/order_rows_model.h"
#include "ordering/checkout/checkout.h"
#include "pricing/cart.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `finpedido`: the open order with its totals, from which the checkout starts; or, opened with a
/// `DocumentKey`, a past document that can only be read.
class CartScreen : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(bool isCart READ isCart CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(vendora::OrderRowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString subtotal READ subtotal NOTIFY changed)
    Q_PROPERTY(QString discounts READ discounts NOTIFY changed)
    Q_PROPERTY(QString base READ base NOTIFY changed)
    Q_PROPERTY(QString taxes READ taxes NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(bool offersVouchers READ offersVouchers NOTIFY changed)
    Q_PROPERTY(QString delivery READ delivery NOTIFY changed)
    Q_PROPERTY(QString banner READ banner NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY changed)
    Q_PROPERTY(bool locked READ isLocked NOTIFY changed)

public:
    explicit CartScreen(MyApp& myapp);

    bool isCart() const { return !m_document; }
    QString title() const;
    OrderRowsModel* rows() { return &m_rows; }
    QString subtotal() const { return m_totals.subtotal; }
    QString discounts() const { return m_totals.discounts; }
    QString base() const { return m_totals.base; }
    QString taxes() const { return m_totals.taxes; }
    QString total() const
    {
        return m_totals.total.isEmpty() ? QString() : m_totals.total + u" €"_s;
    }
    bool offersVouchers() const { return isCart() && myapp.settings.VALES; }
    /// The text of the delivery button; "" when there is none.
    QString delivery() const;
    /// The offer of a discount on large orders; "" when there is none.
    QString banner() const;
    /// What holds the order as it is; "" when nothing does.
    QString notice() const;
    QString continueLabel() const;
    /// While the checkout works on the order, the view takes no touches.
    bool isLocked() const { return m_checkout.isBusy(); }

    Q_INVOKABLE void increase(int row);
    Q_INVOKABLE void decrease(int row);
    Q_INVOKABLE void openProduct(int row);
    /// `anchor` is the top right corner of the row in the window.
    Q_INVOKABLE void openLineOptions(int row, QPointF anchor);

    Q_INVOKABLE void goBack();
    Q_INVOKABLE void enterVoucher();
    Q_INVOKABLE void search();
    Q_INVOKABLE void browseFavourites();
    Q_INVOKABLE void empty();
    Q_INVOKABLE void editDelivery() { m_checkout.editDelivery(); }
    Q_INVOKABLE void checkOut();

    void popupSelect(const std::optional<resultatSeleccio>& result) override;
    void popupTextSelect(const std::optional<resultatText>& result) override;
    void resumeSearch(const resultatCerca& result) override;
    void onRecordsReloaded() override { refresh(); }

signals:
    void changed();

protected:
    void onCreate() override;
    void onWillShow() override;
    void onRotate() override;
    void onWillHide() override;

private:
    void refresh();
    bool setQuantity(qint64 idlinea, double quantity);
    void remove(qint64 idlinea);
    void afterEmptying(CartResult result);
    void applyLineOption(int option);
    void useFavouritesList(const QString& list);
    void openDelivery();
    void leave(bool toHome);

    std::optional<DocumentKey> m_document;
    OrderRowsModel m_rows;
    TotalsPanel m_totals;
    Checkout m_checkout;
    bool m_quantityChanged = false;
    qint64 m_optionsLine = 0;             ///< the line whose options were opened last
    bool m_choosingListForLine = false;   ///< the favourites chooser files that line's article
    std::unique_ptr<Timer> m_nextOverlay; ///< opens an overlay once another one has gone
};

} // namespace vendora

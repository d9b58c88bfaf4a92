#pragma once

#include "core/screens/app_screen.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `pagoPedido`: the choice of how the open order is paid, which then opens the card page or sends.
class PaymentMethodScreen : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QString amount READ amount NOTIFY changed)
    Q_PROPERTY(QString shipTo READ shipTo NOTIFY changed)
    Q_PROPERTY(Method method MEMBER m_method NOTIFY changed)
    Q_PROPERTY(bool receiptOffered READ isReceiptOffered CONSTANT)
    /// "" unless overdue receipts restrict the customer.
    Q_PROPERTY(QString restriction READ restriction CONSTANT)

public:
    enum class Method { None, Card, CashOnDelivery, Receipt };
    Q_ENUM(Method)

    using AppScreen::AppScreen;

    QString amount() const;
    QString shipTo() const;
    bool isReceiptOffered() const { return m_receiptOffered; }
    QString restriction() const;

    Q_INVOKABLE void proceed();
    Q_INVOKABLE void goBack();

    void onRecordsReloaded() override { emit changed(); }

signals:
    void changed();

protected:
    void onCreate() override;
    void onWillShow() override;

private:
    /// What a new order starts with: no method chosen, and the checks of the customer's receipts.
    void beginOrder();

    QString m_order; ///< `num_Pedido` of the order that the choice is for
    Method m_method = Method::None;
    bool m_receiptOffered = false;
    bool m_restricted = false;
};

} // namespace vendora

#pragma once

#include "core/screens/app_screen.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `pagoWeb`: the gateway's page, and the one place where a card payment is completed.
class CardPageScreen : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QUrl address READ address CONSTANT)
    /// Whether the gateway's page is on show.
    Q_PROPERTY(bool paying READ isPaying NOTIFY changed)
    Q_PROPERTY(bool paid READ isPaid NOTIFY changed)

public:
    using AppScreen::AppScreen;

    QUrl address() const { return m_address; }
    bool isPaying() const { return isShown() && !m_paid; }
    bool isPaid() const { return m_paid; }

    /// The page's main frame has been asked to load `address`: the gateway's result page tells
    /// the outcome from then on, whether or not it loads.
    Q_INVOKABLE void watch(const QString& address);
    /// A page of the main frame did not load: the link may have been lost.
    Q_INVOKABLE void noteLoadFailure();
    Q_INVOKABLE void leave();

signals:
    void changed();
    void retryWanted();

protected:
    void onCreate() override;
    void onWillShow() override;
    void onWillHide() override;

private:
    void complete();
    void offerRetry();

    CardPaymentParameters m_payment;
    QUrl m_address;
    QString m_gateway; ///< as it was at the start: a sync may change the setting
    int m_catalogueVersion = 0;
    bool m_paid = false;
    bool m_asking = false;
    bool m_refused = false;  ///< the latest outcome was a refusal
    bool m_linkLost = false; ///< a page failed to load since the latest outcome
};

} // namespace vendora

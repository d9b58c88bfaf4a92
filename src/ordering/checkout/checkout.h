#pragma once

#include <QObject>

#include <memory>

namespace vendora {

struct MyApp;

/// Takes the open order through its checks and on to delivery, payment or sending. It needs no
/// window and lives as long as the cart screen.
///
/// An order is paid or sent only at the total that the customer had in sight when going on with it.
class Checkout : public QObject {
    Q_OBJECT

public:
    explicit Checkout(MyApp& myapp) : myapp(myapp) {}

    /// True while the stock is being checked or the order is about to be sent. The cart must not
    /// be changed meanwhile.
    bool isBusy() const { return m_work != nullptr; }

    /// The customer goes on with the order.
    void start();
    /// The customer wants to see the delivery data, from which the order can go on too.
    void editDelivery();
    /// The customer has confirmed the delivery data, which are not asked for again.
    void confirmDelivery();
    /// Calls off a stock check, or a send that has not begun.
    void cancel();

signals:
    void busyChanged();
    /// The lines, or which of them are short, have changed.
    void cartChanged();
    /// The delivery overlay is to be opened.
    void deliveryWanted();

private:
    void FinalitzaPedido();

    // Each of these tells the user what there is to tell when it stops the sequence.
    bool passesFirstChecks();
    bool passesOrderChecks();
    bool keepsAgreedTotal();

    void checkStock();
    void onStockChecked();
    void offerStockPurge();
    void handOn();
    void offerCardPayment();
    void send();

    void beginWork(const QString& busyText);
    void endWork();

    MyApp& myapp;
    QString m_agreedTotal;
    bool m_deliveryConfirmed = false;
    std::unique_ptr<QObject> m_work; ///< owns the callbacks of the work under way
};

} // namespace vendora

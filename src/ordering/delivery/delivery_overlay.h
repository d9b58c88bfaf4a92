#pragma once

#include "core/screens/app_screen.h"
#include "ordering/dates/date_picker.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `entrega`: the order's delivery date, address and remarks. Every change goes straight into the
/// header; confirming answers `popupSelect` of the cart with `ChooserMode::fin`.
class DeliveryOverlay : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    /// "" when the edition hides it.
    Q_PROPERTY(QString date READ date NOTIFY dateChanged)
    Q_PROPERTY(bool dateEditable READ isDateEditable CONSTANT)
    Q_PROPERTY(vendora::DatePicker* picker READ picker CONSTANT)
    /// The labels of the address's fields and, last, of the remarks.
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(bool addressEditable READ isAddressEditable CONSTANT)
    Q_PROPERTY(bool remarksEditable READ areRemarksEditable CONSTANT)
    Q_PROPERTY(bool offersAddresses READ offersAddresses CONSTANT)

public:
    /// The older form, `entrega_COPIASEGURIDAD`, is a card that heeds fewer settings.
    enum class Form { Panel, Card };

    explicit DeliveryOverlay(MyApp& myapp, Form form = Form::Panel);

    QString date() const { return m_date; }
    bool isDateEditable() const;
    DatePicker* picker() { return &m_picker; }
    static QStringList labels();
    bool isAddressEditable() const { return myapp.settings.editEntrega; }
    bool areRemarksEditable() const;
    bool offersAddresses() const;

    // `field` is a position in `labels`.
    Q_INVOKABLE QString value(int field) const;
    /// In bytes of UTF-8; 0 for none.
    Q_INVOKABLE int limit(int field) const;
    Q_INVOKABLE void edit(int field, const QString& text);

    Q_INVOKABLE void pickDate();
    Q_INVOKABLE void chooseAddress();
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void dismiss();

signals:
    void dateChanged();

protected:
    void onCreate() override;
    void onRotate() override;
    void onWillHide() override;

private:
    void showDate();
    bool acceptsDate(QDate day);

    Form m_form;
    DatePicker m_picker;
    QString m_date;
    std::optional<resultatSeleccio> m_result;
};

} // namespace vendora

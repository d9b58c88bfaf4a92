#pragma once

#include "core/screens/app_screen.h"
#include "ordering/calculator/calculator.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `calculadora`: works out a quantity and hands it to `calcAccept` of the screen beneath.
class CalculatorOverlay : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QString display READ display NOTIFY displayChanged)

public:
    using AppScreen::AppScreen;

    QString display() const { return m_calculator.display(); }

    /// A key, by its label.
    Q_INVOKABLE void press(const QString& key);
    Q_INVOKABLE void dismiss();

signals:
    void displayChanged();

protected:
    void onCreate() override;
    void onWillHide() override;

private:
    void accept();

    Calculator m_calculator;
    resultatCalcul m_result;
};

} // namespace vendora

/*
 * Opens the calculator on the quantity it is given and returns the outcome to the screen beneath
 * as the overlay hides.
 */
#include "ordering/calculator/calculator_overlay.h"

namespace vendora {

void CalculatorOverlay::onCreate()
{
    const auto opening = parameters(routes::calculadora).value_or(CalculatorParameters{});
    m_calculator = Calculator(opening.cantidad);
    m_result.nuevalinea = opening.nuevalinea;
}

void CalculatorOverlay::press(const QString& key)
{
    if (key == u"OK") {
        accept();
    } else {
        m_calculator.press(key);
    }
    emit displayChanged();
}

void CalculatorOverlay::accept()
{
    const auto quantity = m_calculator.finish();
    if (!quantity) {
        return;
    }
    // The calculator can reach negative numbers, so they are refused here and the overlay stays
    // open.
    if (*quantity < 0) {
        myapp.ui.alert({myapp.settings.nomEmpresa, u"No puede abonar productos"_s});
        return;
    }
    m_result.cantidad = display();
    close({Effect::Fade, 200ms});
}

void CalculatorOverlay::dismiss()
{
    close({Effect::SlideDown, 200ms});
}

void CalculatorOverlay::onWillHide()
{
    // This also runs after `dismiss`, when `accept` has put no quantity into `m_result`.
    beneath().calcAccept(m_result);
}

} // namespace vendora

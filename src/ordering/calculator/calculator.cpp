/*
 * Works as a pocket calculator whose state is the text on the display, a first operand and an
 * operation. Digits and the point edit the text; an operation key stores the number in `m_first`
 * and empties the display for the second one. `evaluate` combines the two, and `m_showing` tells
 * whether the next digit adds to the text or replaces it. An overflow puts a marker on the
 * display, which the next key or `finish` removes before anything else.
 */
#include "ordering/calculator/calculator.h"

#include "platform/literals.h"
#include "platform/numbers.h"

#include <cmath>

namespace vendora {

namespace {

constexpr qsizetype kDisplayLength = 8;
const QString kOverflowMarker = u"e                  0"_s;

bool isWhole(double value)
{
    return value == std::trunc(value);
}

// Whole values have no decimals and others have two: 3 stays "3", 2.5 becomes "2.50".
QString written(double value)
{
    // Adding 0 turns a negative zero into the ordinary one.
    return isWhole(value) ? plainNumber(value + 0.0) : fixedNumber(value, 2);
}

} // namespace

Calculator::Calculator(QString openingText) : m_display(std::move(openingText)) {}

void Calculator::press(const QString& key)
{
    dropOverflow();
    if (const Operation operation = operationOf(key); operation != Operation::None) {
        choose(operation);
    } else if (key == u".") {
        typePoint();
    } else if (key == u"=") {
        evaluate();
    } else if (key == u"%") {
        percent();
    } else if (key == u"+/-") {
        mesmenys();
    } else if (key == u"C") {
        show(u"0"_s, Showing::Typed);
        // Without a first operand `evaluate` does nothing, so the operation can stay as it was.
        m_first.reset();
    } else {
        typeDigit(key);
    }
}

std::optional<double> Calculator::finish()
{
    dropOverflow();
    // A result is taken as it stands. The operand and the operation outlive "=", so after 2 x 3 =
    // 6 another evaluation would give 2 x 6 = 12.
    if (m_showing != Showing::Result && !evaluate()) {
        return std::nullopt;
    }
    return number();
}

Calculator::Operation Calculator::operationOf(const QString& key)
{
    if (key == u"+") {
        return Operation::Add;
    }
    if (key == u"-") {
        return Operation::Subtract;
    }
    if (key == u"x") {
        return Operation::Multiply;
    }
    return key == u"/" ? Operation::Divide : Operation::None;
}

void Calculator::typeDigit(const QString& digit)
{
    if (m_display.size() >= kDisplayLength) {
        return;
    }
    // A lone zero is replaced, so 0 then 5 reads "5"; after "0." the zero stays, and 5 gives
    // "0.5".
    if (m_showing != Showing::Typed || (number() == 0.0 && !m_hasPoint)) {
        m_display.clear();
    }
    m_display += digit;
    m_showing = Showing::Typed;
}

void Calculator::typePoint()
{
    if (m_display.size() == kDisplayLength || m_hasPoint) {
        return;
    }
    if (m_showing != Showing::Typed || number().value_or(0) == 0) {
        m_display = u"0"_s;
    }
    // A fraction whose sign has just been changed has its point already.
    if (!m_display.contains(u'.')) {
        m_display += u'.';
    }
    m_hasPoint = true;
    m_showing = Showing::Typed;
}

void Calculator::choose(Operation operation)
{
    m_operation = operation;
    // With the display still empty after an operation key, a second one only changes the
    // operation: 5 + x 3 gives 15.
    if (number()) {
        m_first = number();
    }
    show({}, Showing::Typed);
}

void Calculator::percent()
{
    if (!number()) {
        return;
    }
    QString text = m_display;
    if (m_first) {
        // The percentage is of the first operand: 200 + 10 % shows 220, 200 - 10 % shows 180 and
        // 200 x 10 % shows 20. For a division the display keeps its text.
        const double share = *m_first * *number() / 100;
        if (m_operation == Operation::Add) {
            text = written(*m_first + share);
        } else if (m_operation == Operation::Subtract) {
            text = written(*m_first - share);
        } else if (m_operation == Operation::Multiply) {
            text = written(share);
        }
    }
    show(text, Showing::Result);
}

void Calculator::mesmenys()
{
    if (const auto value = number()) {
        // Subtracting from 0 keeps a zero from turning into a negative zero.
        show(plainNumber(0 - *value), Showing::Typed);
        m_first.reset();
    }
}

bool Calculator::evaluate()
{
    if (m_operation == Operation::None || !m_first) {
        return true;
    }
    // The second number is missing, so the first returns to the display, and false makes `finish`
    // hand nothing over yet.
    if (!number()) {
        m_display = plainNumber(*m_first);
        return false;
    }
    const double a = *m_first;
    const double b = *number();
    const double result = m_operation == Operation::Add        ? a + b
                          : m_operation == Operation::Subtract ? a - b
                          : m_operation == Operation::Multiply ? a * b
                                                               : a / b;
    // Dividing by zero is caught here as infinity or NaN. A whole result must stay under eight
    // characters, sign included: 9999 x 9999 = 99980001 is refused.
    if (!std::isfinite(result) || (isWhole(result) && written(result).size() >= kDisplayLength)) {
        m_display = kOverflowMarker;
        return false;
    }
    show(written(result), Showing::Result);
    return true;
}

void Calculator::dropOverflow()
{
    if (m_display == kOverflowMarker) {
        m_display = u"0"_s;
        m_hasPoint = false;
    }
}

void Calculator::show(const QString& text, Showing showing)
{
    m_display = text;
    m_showing = showing;
    m_hasPoint = false;
}

std::optional<double> Calculator::number() const
{
    return parseNumber(m_display);
}

} // namespace vendora

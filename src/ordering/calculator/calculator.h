#pragma once

#include <QString>

#include <optional>

namespace vendora {

/// A four-function calculator that works on the text of its display. Where a calculation lacks a
/// number, its key does nothing; "=" and `finish` then take the number that there is.
class Calculator {
public:
    /// The first digit or point replaces `openingText`.
    explicit Calculator(QString openingText = {});

    /// Any key but OK, by its label: a digit, ".", "+", "-", "x", "/", "%", "=", "+/-" or "C".
    void press(const QString& key);

    /// Works out what is pending; the number then on the display, or nothing when the display
    /// shows something that the user should see first.
    std::optional<double> finish();

    QString display() const { return m_display; }

private:
    enum class Operation { None, Add, Subtract, Multiply, Divide };
    enum class Showing { OpeningText, Typed, Result };

    static Operation operationOf(const QString& key);

    void typeDigit(const QString& digit);
    void typePoint();
    void choose(Operation operation);
    void percent();
    void mesmenys();
    /// False when it leaves no result on the display.
    bool evaluate();

    void dropOverflow();
    void show(const QString& text, Showing showing);
    std::optional<double> number() const;

    QString m_display;
    Showing m_showing = Showing::OpeningText;
    bool m_hasPoint = false;
    Operation m_operation = Operation::None;
    std::optional<double> m_first;
};

} // namespace vendora

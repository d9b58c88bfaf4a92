#pragma once

#include <QString>

namespace vendora {

/// A quantity as step keys and a keypad change it. A key that is refused returns false.
class QuantityEntry {
public:
    explicit QuantityEntry(double quantity = 0, double step = 1);

    double value() const;
    QString text() const { return m_text; }

    bool increase();
    bool decrease();
    /// The first digit replaces the quantity, later ones extend it to at most six characters.
    bool typeDigit(QChar digit);
    void clear();

private:
    QString m_text;
    double m_step;
    bool m_firstKey = true;
};

} // namespace vendora

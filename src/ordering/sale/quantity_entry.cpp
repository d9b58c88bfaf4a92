/*
 * Keeps the quantity as the text on display and parses it whenever a number is needed, so that
 * step keys and digits work on the same state.
 */
#include "ordering/sale/quantity_entry.h"

#include "platform/numbers.h"
#include "pricing/quantity.h"

namespace vendora {

namespace {

constexpr qsizetype kLongestTypedQuantity = 6;

} // namespace

QuantityEntry::QuantityEntry(double quantity, double step)
    : m_text(plainNumber(quantity)), m_step(step)
{
}

double QuantityEntry::value() const
{
    return parseNumber(m_text).value_or(0);
}

bool QuantityEntry::increase()
{
    if (!canStepUp(value())) {
        return false;
    }
    m_text = plainNumber(stepUp(value(), m_step));
    return true;
}

bool QuantityEntry::decrease()
{
    if (value() == 0) {
        return false;
    }
    m_text = plainNumber(stepDown(value(), m_step));
    return true;
}

bool QuantityEntry::typeDigit(QChar digit)
{
    if (m_text.size() >= kLongestTypedQuantity) {
        return false;
    }
    // A zero is replaced even after the first key: "0" and then 5 gives "5", not "05", which also
    // lets typing start afresh after `clear`.
    if (m_firstKey || value() == 0) {
        m_text.clear();
    }
    m_text.append(digit);
    m_firstKey = false;
    return true;
}

void QuantityEntry::clear()
{
    m_text = plainNumber(0);
}

} // namespace vendora

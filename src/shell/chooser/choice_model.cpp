/*
 * Holds the chooser's rows and swaps in a new list by changing one stretch of them. The lists are
 * compared from both ends, and what lies between is removed and inserted. No role gives value or
 * nom, so C++ code reads them through at().
 */
#include "shell/chooser/choice_model.h"

namespace vendora {

void ChoiceModel::setChoices(const std::vector<Choice>& choices)
{
    const auto [oldFrom, newFrom] = std::ranges::mismatch(m_choices, choices);
    // The backward search stops where the forward one did, so that no row counts twice. From A, B,
    // C to A, X, C, first, removed and added are all 1; from A, A to A, one row is removed and
    // none added.
    const auto [oldTo, newTo] = std::mismatch(m_choices.rbegin(), std::reverse_iterator(oldFrom),
                                              choices.rbegin(), std::reverse_iterator(newFrom));
    const auto first = static_cast<int>(oldFrom - m_choices.begin());
    const auto removed = static_cast<int>(oldTo.base() - oldFrom);
    const auto added = static_cast<int>(newTo.base() - newFrom);
    if (removed > 0) {
        beginRemoveRows({}, first, first + removed - 1);
        m_choices.erase(oldFrom, oldTo.base());
        endRemoveRows();
    }
    if (added > 0) {
        beginInsertRows({}, first, first + added - 1);
        // The rows around the stretch are equal in both lists, so copying the whole list amounts
        // to the announced insertion.
        m_choices = choices;
        endInsertRows();
    }
}

int ChoiceModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_choices.size());
}

QVariant ChoiceModel::data(const QModelIndex& index, int role) const
{
    const Choice& choice = at(index.row());
    switch (role) {
    case Label:
        return choice.label;
    case SecondColumn:
        return choice.secondColumn;
    case Symbol:
        return choice.iconName;
    case Marked:
        return choice.marked;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChoiceModel::roleNames() const
{
    return {
        {Label, "label"}, {SecondColumn, "secondColumn"}, {Symbol, "symbol"}, {Marked, "marked"}};
}

} // namespace vendora

#pragma once

#include "core/screens/parameters.h"

#include <vector>

namespace vendora {

struct MyApp;

/// One row of the chooser.
struct Choice {
    QString label;
    QString secondColumn;
    QString iconName;
    QString value; ///< what the row stands for: a code or a name
    QString nom;
    bool marked = false; ///< a favourites list that holds the article

    bool operator==(const Choice&) const = default;
};

/// What the chooser shows in one of its modes.
struct ChoiceList {
    QString title;
    Choice headings; ///< of the two columns, where the rows have two
    std::vector<Choice> rows;
};

/// Reads the rows that the chooser offers for these parameters.
ChoiceList loadChoices(MyApp& myapp, const ChooserParameters& parameters);

} // namespace vendora

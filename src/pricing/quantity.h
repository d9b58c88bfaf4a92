#pragma once

namespace vendora {

/// A sum or product of quantities without its binary noise: 0.1 + 0.2 is 0.3.
double tidyQuantity(double quantity);

/// An article's step: its `cant_defecto`, or 1 when it has none.
double quantityStep(double cant_defecto);

double stepUp(double quantity, double step);

/// Never below 0.
double stepDown(double quantity, double step);

/// Whether the plus key of a catalogue row or of the overlay still acts: it stops at six digits.
bool canStepUp(double quantity);

/// How many whole times `step`, which is not 0, fits into the quantity.
double wholeSteps(double quantity, double step);

/// Whether the quantity is a whole multiple of the step; a step of 0 counts as 1.
bool isMultipleOf(double quantity, double step);

} // namespace vendora

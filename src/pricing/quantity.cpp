/*
 * Does the arithmetic on quantities held as doubles, rounding results to a fixed grid so that
 * binary noise decides neither a comparison nor a count of steps.
 */
#include "pricing/quantity.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace vendora {

namespace {

// Far finer than anything is sold, and far coarser than the noise of a six-digit quantity.
constexpr double kPartsPerUnit = 1e7;
constexpr qsizetype kLongestQuantity = 6;

} // namespace

double tidyQuantity(double quantity)
{
    return std::round(quantity * kPartsPerUnit) / kPartsPerUnit;
}

double quantityStep(double cant_defecto)
{
    return cant_defecto == 0 ? 1 : cant_defecto;
}

double stepUp(double quantity, double step)
{
    return tidyQuantity(quantity + step);
}

double stepDown(double quantity, double step)
{
    return std::max(0.0, tidyQuantity(quantity - step));
}

bool canStepUp(double quantity)
{
    return plainNumber(quantity + 1).size() <= kLongestQuantity;
}

// A plain floor would lose a step to noise: 0.3 / 0.1 comes out just under 3 and would give 2.
// Multiples are therefore rounded, and only other quantities are floored, as 7 / 3 to 2.
double wholeSteps(double quantity, double step)
{
    return isMultipleOf(quantity, step) ? std::round(quantity / step) : std::floor(quantity / step);
}

bool isMultipleOf(double quantity, double step)
{
    const double size = quantityStep(step);
    return tidyQuantity(std::round(quantity / size) * size) == tidyQuantity(quantity);
}

} // namespace vendora

#pragma once

#include "core/records/catalogue_records.h"

// What the cart controls of a catalogue row do. Each tells the user why it refuses.
namespace vendora {

struct MyApp;

enum class StepDirection { Up, Down };

/// The quantity after a key of a list row's stepper, which changes nothing in the cart yet.
double steppedQuantity(const articleCataleg& article, double quantity, StepDirection direction);

/// A list row's bag: makes the cart hold that quantity. False when the stock does not reach it.
bool addFromList(MyApp& myapp, const articleCataleg& article, double quantity);

/// A key of a replenishment row's stepper: changes the article's cart line at once.
void replenish(MyApp& myapp, const articleCataleg& article, StepDirection direction);

} // namespace vendora

#pragma once

#include "core/records/catalogue_records.h"

// Texts that the catalogue's rows and the product sheet write alike.
namespace vendora {

struct MyApp;

/// With two decimals: "4.50 €".
QString euros(double amount);

/// In its shortest form: "4.5 €".
QString plainEuros(double amount);

/// What the badge of `entry` says: its own text, or "PROMOS" when its article has several.
QString promotionLabel(MyApp& myapp, const PromotionLine& entry);

} // namespace vendora

#pragma once

#include <QStringList>

namespace vendora {

/// What the device in `home` keeps of its own, as text that compares whole: its cart, its lists
/// of favourites and its sent orders, and with `withLayout` its whole schema.
QStringList keptRows(const QString& home, bool withLayout);

} // namespace vendora

#pragma once

#include <QString>

namespace vendora {

struct MyApp;

inline constexpr QLatin1StringView kSyncDatabaseFile("tramalux.sqlite");

/// Replaces the local tables by those of the sync database in the sync inbox, which it reads as it
/// stands, and deletes that file. The app's tables have their layout before the copy. A table that
/// is empty, absent or cannot be copied keeps its local rows. False when the file cannot be read or
/// the changes cannot be kept: nothing has changed then.
bool ImportarSincro2(MyApp& myapp);

} // namespace vendora

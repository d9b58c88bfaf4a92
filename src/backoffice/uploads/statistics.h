#pragma once

#include <chrono>

namespace vendora {

struct MyApp;

/// How often `addSessionTime` is to be called.
inline constexpr std::chrono::seconds kSessionTick{30};

/// Gives `session` a new id and records its start.
void openUsageSession(MyApp& myapp);

/// Adds one tick to the connection time of the usage session.
void addSessionTime(MyApp& myapp);

/// Notes that an order has been sent in the usage session.
void markSessionSold(MyApp& myapp);

/// Renews `session` and uploads the usage sessions, the usage events and the user's favourites;
/// sessions and events stay until they have been delivered. Blocks. Does nothing in an edition that
/// keeps no statistics.
void EnviaStatS(MyApp& myapp);

} // namespace vendora

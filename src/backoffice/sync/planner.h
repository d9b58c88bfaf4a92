#pragma once

#include <functional>

namespace vendora {

struct MyApp;

/// The hourly planner: fetches and installs the archives that are newer on the server. It does
/// nothing while offline or while a queue is running. `onReloaded` runs when an import has replaced
/// the cached records and may have re-priced the cart, so that the screen on show can follow;
/// `onPictures` runs after each archive of pictures.
void DescargarSN(MyApp& myapp, std::function<void()> onReloaded = {},
                 std::function<void()> onPictures = {});

} // namespace vendora

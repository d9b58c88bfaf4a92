#pragma once

namespace vendora {

class ScreenManager;
struct MyApp;

/// Makes this folder's screens and overlays reachable by their routes.
void addShellScreens(ScreenManager& screens, MyApp& myapp);

} // namespace vendora

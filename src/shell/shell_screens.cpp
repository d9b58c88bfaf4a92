#include "shell/shell_screens.h"

#include "core/screens/app_screen.h"
#include "ui/navigation/screen_manager.h"

namespace vendora {

void addShellScreens(ScreenManager& screens, MyApp& myapp) {}

} // namespace vendora

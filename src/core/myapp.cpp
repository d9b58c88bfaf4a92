/*
 * Builds the shared state from settings and platform; members initialise in declaration order, so
 * http, device and the paths can read those before them.
 */
#include "core/myapp.h"

namespace vendora {

MyApp::MyApp(Settings editionSettings, Platform devicePlatform, Presenter& presenter)
    : settings(std::move(editionSettings)),
      platform(std::move(devicePlatform)),
      ui(presenter),
      http(settings.trustedRoots, mebibytes(settings.maxWebFileMB)),
      device(detectDevice(platform.device)),
      directoriCache(device.isAndroid() ? platform.folders.temporary : platform.folders.caches),
      pathDB(dataPath(u"database/tramalux.sqlite"_s))
{
    // Runs last because configApp receives the whole object.
    hooks = configApp(*this);
}

} // namespace vendora

#pragma once

#include "platform/device/device.h"
#include "platform/device/folders.h"
#include "platform/services/capture_service.h"
#include "platform/services/push_service.h"
#include "platform/services/secret_store.h"
#include "platform/services/system_services.h"
#include "platform/time/clock.h"
#include "platform/time/scheduler.h"

namespace vendora {

/// The device that the app runs on: real services in the app, fakes in tests.
struct Platform {
    DeviceProfile device;
    Folders folders;
    Clock& clock;
    Scheduler& scheduler;
    SystemServices& system;
    SecretStore& secrets;
    PushService& push;
    CaptureService& capture;
};

} // namespace vendora

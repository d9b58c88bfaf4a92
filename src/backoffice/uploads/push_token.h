#pragma once

namespace vendora {

struct MyApp;

/// Tells the back office which customer the device's push token belongs to, once there is a token.
/// Blocks; a failure is left to the next session start.
void sendPushToken(MyApp& myapp);

} // namespace vendora

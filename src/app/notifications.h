#pragma once

namespace vendora {

struct MyApp;

/// Registers with the push service, keeps the token that it gives, and shows its notifications.
void listenToNotifications(MyApp& myapp);

} // namespace vendora

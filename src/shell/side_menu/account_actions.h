#pragma once

#include "core/screens/parameters.h"

#include <optional>

// The side menu's choices that act on the customer's documents and session.
namespace vendora {

struct MyApp;

/// Go to the document history and to the pending receipts. While a list is empty because its data
/// are still on their way, they ask the user to wait instead.
void openHistory(MyApp& myapp);
void openReceipts(MyApp& myapp);

/// The last order sent from this device; without one, the last that the back office knows.
std::optional<DocumentKey> lastOrder(MyApp& myapp);

/// Replaces the cart by the last order and goes to it, or says that there is none.
void copyLastOrder(MyApp& myapp);

/// Ends the customer's session; the stored cart stays for the next one. Blocks while the usage
/// statistics are sent.
void logOut(MyApp& myapp);

} // namespace vendora

#pragma once

namespace vendora {

struct MyApp;

/// Opens `emailNewsLetter` when a web server answers at that address; otherwise offers to ask the
/// back office for a subscription. Blocks while it finds out which.
void offerNewsletter(MyApp& myapp);

} // namespace vendora

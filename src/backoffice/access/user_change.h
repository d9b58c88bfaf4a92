#pragma once

namespace vendora {

struct MyApp;

/// Removes what belongs to the previous customer from the database and from memory: cart,
/// documents, receipts, sent orders, profile, addresses and usual products. The sync archive
/// becomes due. False when the database could not be changed.
bool wipePreviousUser(MyApp& myapp);

/// Deletes the home screen's pictures, and makes their archives due.
void wipeHomePictures(MyApp& myapp);

} // namespace vendora

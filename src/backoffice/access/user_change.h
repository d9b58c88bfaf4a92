#pragma once

namespace vendora {

struct MyApp;

/// Removes what belongs to the previous customer from the database and from memory: cart,
/// documents, receipts, sent orders, profile, addresses, usual products, favourites, and every
/// price, discount and promotion, the stored net prices included. The sync archive becomes due,
/// and the device awaits the newcomer's data. False when the database could not be changed.
bool wipePreviousUser(MyApp& myapp);

/// Deletes the home screen's pictures, and makes their archives due.
void wipeHomePictures(MyApp& myapp);

} // namespace vendora

#pragma once

#include "core/records/requests.h"

#include <functional>

namespace vendora {

struct MyApp;

/// The points at which an edition adds or vetoes behaviour. Every hook is always callable.
struct Hooks {
    /// At start-up, right after the database has been opened.
    std::function<void()> copyInitialFiles;
    /// At start-up, just before the first screen.
    std::function<void()> canvisDB;
    /// After data from the back office has been imported, before the net prices are refreshed.
    std::function<void()> postRebreDB;
    /// Before a product goes into the cart; false refuses it, and the hook has told the user why.
    std::function<bool(const resultatVenta&)> PreSaveProd;
    /// In the checkout, before the delivery step; false stops it without a message.
    std::function<bool()> PreSaveDoc;
    /// After an order has been sent.
    std::function<void()> postSaveDoc;
    /// The price rule of "Obrador Niveo".
    std::function<resultatPreu(const peticioPreu&)> PVPCustom;
    /// The net-price refresh of "Obrador Niveo".
    std::function<void()> UpdateDtosCustom;
};

/// This build's hooks.
Hooks configApp(MyApp& myapp);

} // namespace vendora

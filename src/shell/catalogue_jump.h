#pragma once

#include "core/screens/results.h"
#include "platform/literals.h"

// The catalogue takes a moment to build, so the busy box is drawn before the change of screen.
namespace vendora {

struct MyApp;

struct JumpStyle {
    QString busyText = u"Cargando..."_s;
    std::chrono::milliseconds delay = 300ms;
    std::chrono::milliseconds slide = 250ms;
};

/// Puts the busy box up, and after the delay opens the catalogue and takes the box down.
void jumpToCatalogue(MyApp& myapp, const CatalogueParameters& filter, const JumpStyle& style = {});

/// Jumps to what was chosen in the search panel.
void jumpToSearchResult(MyApp& myapp, const resultatCerca& result, const JumpStyle& style = {});

/// Jumps to a favourites list. When it is empty, says so instead and returns false.
bool jumpToFavourites(MyApp& myapp, const QString& list);

} // namespace vendora

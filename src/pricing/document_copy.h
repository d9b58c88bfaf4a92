#pragma once

#include "core/screens/parameters.h"
#include "pricing/cart.h"

namespace vendora {

/// Replaces the cart by the document's lines at today's prices, with their remarks, under a new
/// order number, and fetches the thumbnails that are missing.
CartResult CopiarDocumento(MyApp& myapp, const DocumentKey& document);

struct RepeatResult {
    CartResult result = CartResult::Done;
    bool articlesMissing = false; ///< some line's article has left the catalogue
};

/// The history's repeat: replaces the cart by the document's lines at today's prices, with their
/// weights but without remarks or returns, under the open order's number.
RepeatResult repeatDocument(MyApp& myapp, const DocumentKey& document);

} // namespace vendora

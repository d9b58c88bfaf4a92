#pragma once

#include "core/screens/parameters.h"
#include "platform/sql/database.h"
#include "pricing/cart.h"

namespace vendora {

/// Calls `handle` for each stored line of the document, in order; false when they cannot be read.
/// Read the columns by name: orders sent from here and back-office documents have different ones.
bool forEachDocumentLine(MyApp& myapp, const DocumentKey& document,
                         const Database::RowHandler& handle);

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

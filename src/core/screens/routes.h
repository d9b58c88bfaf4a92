/*
 * Ties the name of each destination to the type of the parameters it takes, so that the type
 * travels with the name. `Route<>` stands for a destination without parameters. A route that has
 * them can also be shown without any, as `AppScreen::openLogin` does with `validateuser`.
 */
#pragma once

#include "core/screens/parameters.h"
#include "ui/contract/route.h"

/// Every screen and overlay, by the name under which the others reach it.
namespace vendora::routes {

// Screens.
inline constexpr Route<> identify{"identify"};
inline constexpr Route<> fichausuario{"fichausuario"};
inline constexpr Route<> menu{"menu"};
inline constexpr Route<> about{"about"};
inline constexpr Route<> contacto{"contacto"};
inline constexpr Route<> consultas{"consultas"};
inline constexpr Route<CatalogueParameters> catalogo{"catalogo"};
inline constexpr Route<ProductParameters> fichaproducto{"fichaproducto"};
/// The cart or, given a key, a past document.
inline constexpr Route<DocumentKey> finpedido{"finpedido"};
inline constexpr Route<> pagoPedido{"pagoPedido"};
// Takes the payment of an order or of a receipt: `tipo` tells which, and `receipt` counts only for
// `cobro`.
inline constexpr Route<CardPaymentParameters> pagoWeb{"pagoWeb"};
inline constexpr Route<> cobros{"cobros"};
inline constexpr Route<> docshistory{"docshistory"};
inline constexpr Route<> docscomerciales{"docscomerciales"};
inline constexpr Route<DocumentViewerParameters> documentosweb{"documentosweb"};

// Overlays.
inline constexpr Route<LoginParameters> validateuser{"validateuser"};
inline constexpr Route<> settings{"settings"};
// One overlay for both the option menus and the lists, told apart by `tipo`; `ChooserMode::fin` is
// only an answer and opens no chooser.
inline constexpr Route<ChooserParameters> popup{"popup"};
inline constexpr Route<TextInputParameters> popupText{"popupText"};
inline constexpr Route<SearchParameters> searchmenu{"searchmenu"};
inline constexpr Route<ImageViewerParameters> imgView{"imgView"};
inline constexpr Route<VideoParameters> videoPlayer{"videoPlayer"};
inline constexpr Route<SaleParameters> popVenta{"popVenta"};
inline constexpr Route<CalculatorParameters> calculadora{"calculadora"};
inline constexpr Route<> entrega{"entrega"};
inline constexpr Route<> entrega_COPIASEGURIDAD{"entrega_COPIASEGURIDAD"};

} // namespace vendora::routes

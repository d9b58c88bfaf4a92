#pragma once

#include "core/records/customer_records.h"

#include <QPointF>
#include <QString>

#include <optional>

namespace vendora {

struct LoginParameters {
    bool amagarSN = true;    ///< the back key may dismiss the overlay
    bool canviapass = false; ///< change the password instead of logging in
};

enum class CatalogueFilter {
    None,
    categoria, ///< the category in `filtreCategoria`
    favoritos,
    habituales,
    filtroarticulo,
    filtroetiqueta,
    filtroproveedor,
    filtromarca,
    buscar,
};

struct CatalogueParameters {
    CatalogueFilter tipofiltro = CatalogueFilter::None;
    QString valor;
    bool refresh = false; ///< back from an add on the product sheet
};

struct ProductParameters {
    QString codi;
    QString desc;
    std::optional<qint64> idlinea; ///< the cart line that the sheet edits
};

struct ImageViewerParameters {
    QString codi;
    QString file; ///< in the article's image folder; "" for its main picture
};

struct VideoParameters {
    QString path;
};

enum class SearchScope {
    producte,
    cob, ///< receipts
    doc, ///< past documents
};

struct SearchParameters {
    SearchScope tipo = SearchScope::producte;
    QString categoria; ///< the category to show expanded
};

enum class ChooserMode {
    // Option menus.
    Layouts,
    opcionslinia,
    opcionsdoc,
    opcionsrec,
    optionsuser,
    optionsficha,
    dates,
    // Lists.
    um,
    infopreus,
    Addresses,
    query,
    Favourites,
    filtresPromo,
    /// No chooser: the delivery overlay answers with it when the user has confirmed.
    fin,
};

struct ChooserParameters {
    ChooserMode tipo = ChooserMode::Layouts;
    QString filtro1; ///< an article code, or the reply of an on-line query
    /// In window coordinates: the top right corner of the row beside which a row menu opens, or
    /// the top left corner of the promotion menu.
    QPointF anchor;
};

struct TextInputParameters {
    QString label;
    QString labelbutton = QStringLiteral("GUARDAR");
    QString valor;
};

struct SaleParameters {
    QString codi;
    QString unidadmedida;
    std::optional<qint64> idlinea; ///< the cart line being changed
};

struct CalculatorParameters {
    QString cantidad;
    bool nuevalinea = false;
};

/// Names one past document.
struct DocumentKey {
    QString num;
    QString serie;
    QString tipodoc;
    bool disp = false; ///< an order sent from this device
};

struct DocumentViewerParameters {
    QString filename; ///< among the downloaded commercial documents
    QString title;
};

enum class PaymentSubject { pedido, cobro };

struct CardPaymentParameters {
    QString document; ///< the payment's reference
    QString amount;   ///< in euros, with two decimals
    PaymentSubject tipo = PaymentSubject::pedido;
    Receipt receipt; ///< the one being paid, for `cobro`
    QString record;  ///< what its success keeps, written on the device before the page opens
    /// It repeats an attempt whose outcome never came; a refusal leaves that one in doubt.
    bool repeatsAttemptInDoubt = false;
};

} // namespace vendora

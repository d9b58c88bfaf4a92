#pragma once

#include "platform/literals.h"

/// What tests may rely on in the sample back office; tools/backoffice/README.md tells the rest.
namespace vendora::sample {

struct Customer {
    QString code;
    QString password;
    QString name; ///< the trade name
};

/// Plain account; list prices, no discounts of its own; three pending receipts, none overdue.
inline const Customer kPlain{u"1001"_s, u"olivo2026"_s, u"Restaurante El Olivo"_s};
/// Hashed account; 10 % below list prices, 5 % off drinks, 2 % for prompt payment; two pending
/// receipts, one overdue.
inline const Customer kHashed{u"1002"_s, u"marea2026"_s, u"Hotel La Marea"_s};
/// Plain account, blocked; two overdue receipts.
inline const Customer kBlocked{u"1003"_s, u"tasca2026"_s, u"Bar La Tasca"_s};

struct Article {
    QString code;
    QString description;
    double price; ///< of one base unit on the list tariff, before discounts and VAT
    double vat;
    double stock;
};

/// No offer of any kind; three pictures, a video and a PDF.
inline const Article kOil{u"ACE001"_s, u"Aceite de oliva virgen extra 1 L"_s, 10, 10, 500};
/// No offer of any kind; one picture.
inline const Article kWine{u"VIN001"_s, u"Vino tinto crianza 75 cl"_s, 5, 21, 500};
/// Sold by the box ("CAJ") of 12 units ("UD").
inline const Article kMilk{u"LAC001"_s, u"Leche entera 1 L"_s, 1, 4, 500};
/// One free with every 6.
inline const Article kRice{u"ARR001"_s, u"Arroz redondo extra 1 kg"_s, 2, 10, 500};
/// Two promotions: one free with every 12, and three with every 24.
inline const Article kBeer{u"CER001"_s, u"Cerveza rubia 33 cl"_s, 1, 21, 500};
/// 10 % off for every customer.
inline const Article kCoffee{u"CAF001"_s, u"Café en grano natural 1 kg"_s, 20, 10, 500};
/// Sold by the kilo ("KG"), in tiers: 5 % off from 10, and 10 % off from 25.
inline const Article kCheese{u"QUE001"_s, u"Queso curado de oveja"_s, 10, 4, 500};
/// Sold only in multiples of 6.
inline const Article kWater{u"AGU001"_s, u"Agua mineral 1,5 L"_s, 0.5, 10, 600};
/// Scarce.
inline const Article kHam{u"JAM001"_s, u"Jamón serrano gran reserva 8 kg"_s, 100, 10, 3};
/// Out of stock.
inline const Article kSaffron{u"ESP001"_s, u"Azafrán en hebras 5 g"_s, 25, 10, 0};
/// Without a picture or a manifest.
inline const Article kSalt{u"ESP002"_s, u"Sal marina fina 1 kg"_s, 1, 10, 500};
/// Its code is no file name.
inline const Article kFlour{u"HAR1/2"_s, u"Harina de trigo 1/2 kg"_s, 1, 4, 500};
/// In the sizes S, M, L and XL, and the colours BL, NE and GR (Blanco, Negro, Granate).
inline const Article kShirt{u"TEX001"_s, u"Camiseta de sala"_s, 15, 21, 500};

/// The oil's own EAN-13, and its further one in BARCODES.
inline const QString kOilBarcode = u"2008232201330"_s;
inline const QString kOilCaseBarcode = u"2018232201339"_s;

/// Takes 10 % off.
inline const QString kVoucher = u"BIENVENIDA"_s;

/// The plain customer's order, delivery note, invoice and pending receipt for ten of the oil:
/// 110.00 with VAT.
inline const QString kInvoiceSeries = u"A"_s;
constexpr int kInvoiceNumber = 2601;

/// The centres of the gateway page's buttons, as shares of its height; both span its middle.
constexpr double kPayButtonLevel = 0.70;
constexpr double kRefuseButtonLevel = 0.85;

} // namespace vendora::sample

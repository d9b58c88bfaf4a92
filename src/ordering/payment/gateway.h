#pragma once

#include <QUrl>

namespace vendora {

struct CardPaymentParameters;
struct Settings;

/// Whether the edition has all that the card gateway asks for.
bool hasGateway(const Settings& settings);

/// The address of the gateway's first page. It holds the merchant key: never print or store it.
QUrl paymentAddress(const Settings& settings, const CardPaymentParameters& payment);

enum class GatewayOutcome { None, Paid, Refused };

/// What an address that the card page has shown in its main frame says about the payment. Only the
/// result page on the gateway's own origin (the scheme, host and port of `urlTPV`) says anything,
/// and only with a single `p` of 1 or 2 in its query.
GatewayOutcome gatewayOutcome(const QString& urlTPV, const QString& address);

} // namespace vendora

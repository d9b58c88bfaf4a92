/*
 * Turns a payment into the address that opens the gateway's page, and reads the payment's outcome
 * back from the addresses that the page goes on to show. Both ways pass through URLs alone:
 * settings and payment go out in a query, and the result returns as `p`. No state is kept between
 * the two, so the caller hands in the gateway's base address again to have a result judged.
 */
#include "ordering/payment/gateway.h"

#include "core/screens/parameters.h"
#include "core/settings/settings.h"
#include "platform/literals.h"

#include <QUrlQuery>

namespace vendora {

bool hasGateway(const Settings& settings)
{
    return !settings.FUC.isEmpty() && !settings.claveTPV.isEmpty() && !settings.urlTPV.isEmpty() &&
           !settings.terminalTPV.isEmpty();
}

QUrl paymentAddress(const Settings& settings, const CardPaymentParameters& payment)
{
    // Encoded so that an `&` or `#` in the reference cannot break the query. The escapes are
    // ASCII, so Latin-1 loses nothing, and `arg` with several values fills its places in one pass,
    // so an escape such as "%26" is not taken for a place.
    const QString reference = QString::fromLatin1(QUrl::toPercentEncoding(payment.document));
    // Dropping the point gives cents only from an amount written with two decimals: "12.50"
    // becomes "1250".
    const QString cents = QString(payment.amount).remove(u'.');
    const bool isTestMerchant =
        settings.FUC == settings.FUCPruebas || settings.claveTPV == settings.claveTPVPruebas;
    // The gateway's page reads the settings' values as they are written.
    return {u"%1/pagoTPV.php?IDP=%2&amount=%3&f=%4&c=%5&u=%1&t=%6%7"_s.arg(
        settings.urlTPV, reference, cents, settings.FUC, settings.claveTPV, settings.terminalTPV,
        isTestMerchant ? u"&db=1"_s : QString())};
}

namespace {

int defaultPort(const QString& scheme)
{
    if (scheme == u"https") {
        return 443;
    }
    return scheme == u"http" ? 80 : -1;
}

bool isSameOrigin(const QUrl& address, const QUrl& gateway)
{
    // Without a scheme and a host there is nothing to compare: an unset gateway address must not
    // match an address that lacks them too.
    const QString scheme = gateway.scheme();
    return !scheme.isEmpty() && !gateway.host().isEmpty() && address.scheme() == scheme &&
           address.host() == gateway.host() &&
           address.port(defaultPort(scheme)) == gateway.port(defaultPort(scheme));
}

} // namespace

GatewayOutcome gatewayOutcome(const QString& urlTPV, const QString& address)
{
    const QUrl url(address);
    if (!url.isValid() || !isSameOrigin(url, QUrl(urlTPV)) ||
        !url.path().contains(u"RespuestaTPV")) {
        return GatewayOutcome::None;
    }
    // A result that says both, or says it twice, is no result.
    const QStringList results = QUrlQuery(url).allQueryItemValues(u"p"_s);
    // The whole list is compared, so a missing `p`, or "p=1&p=2", matches neither case.
    if (results == QStringList{u"1"_s}) {
        return GatewayOutcome::Paid;
    }
    return results == QStringList{u"2"_s} ? GatewayOutcome::Refused : GatewayOutcome::None;
}

} // namespace vendora

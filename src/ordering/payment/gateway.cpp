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
    const QString reference = QString::fromLatin1(QUrl::toPercentEncoding(payment.document));
    const QString cents = QString(payment.amount).remove(u'.');
    const bool isTestMerchant =
        settings.FUC == settings.FUCPruebas || settings.claveTPV == settings.claveTPVPruebas;
    // The gateway's page reads the settings' values as they are written.
    return {u"%1/pagoTPV.php?IDP=%2&amount=%3&f=%4&c=%5&u=%1&t=%6%7"_s.arg(
        settings.urlTPV, reference, cents, settings.FUC, settings.claveTPV, settings.terminalTPV,
        isTestMerchant ? u"&db=1"_s : QString())};
}

GatewayOutcome gatewayOutcome(const QString& urlTPV, const QString& address)
{
    const QUrl url(address);
    if (url.host().isEmpty() || url.host() != QUrl(urlTPV).host() ||
        !address.contains(u"RespuestaTPV")) {
        return GatewayOutcome::None;
    }
    const QString result = QUrlQuery(url).queryItemValue(u"p"_s);
    if (result == u"1") {
        return GatewayOutcome::Paid;
    }
    return result == u"2" ? GatewayOutcome::Refused : GatewayOutcome::None;
}

} // namespace vendora

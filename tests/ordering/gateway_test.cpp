/*
 * Checks both ends of a card payment: the address that opens the gateway, and the outcome read
 * from an address the browser arrives at. Both are computed from settings and strings alone, so no
 * app is started. An outcome other than None takes three things together: the gateway's own
 * origin, the result page named in the path, and a single `p` in the query with the value 1 or 2.
 */
#include "core/screens/parameters.h"
#include "core/settings/settings.h"
#include "ordering/payment/gateway.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vendora {
namespace {

// The key holds a plus and a slash to pin down that both reach the address unescaped.
const Settings kMerchant{.urlTPV = "https://pagos.example.com/tpv",
                         .FUC = "482451722",
                         .terminalTPV = "001",
                         .claveTPV = "a+b/c",
                         .FUCPruebas = "900000001",
                         .claveTPVPruebas = "pruebas"};

TEST(GatewayTest, TheAddressCarriesCentsAndAReferenceThatAddsNoParameter)
{
    // The reference contains &, = and #, which must arrive as %26, %3D and %23; left raw, they
    // would add a second `amount` and cut off the rest as a fragment. The amount goes from decimal
    // text to cents, 45.30 to 4530.
    const CardPaymentParameters payment{.document = "A&amount=1#_7", .amount = "45.30"};
    EXPECT_EQ(paymentAddress(kMerchant, payment).toString(QUrl::FullyEncoded),
              "https://pagos.example.com/tpv/pagoTPV.php?IDP=A%26amount%3D1%23_7&amount=4530"
              "&f=482451722&c=a+b/c&u=https://pagos.example.com/tpv&t=001");

    // Using the test key as the active one is enough to append `db=1`; nothing else in the
    // settings changes.
    Settings testMerchant = kMerchant;
    testMerchant.claveTPV = testMerchant.claveTPVPruebas;
    EXPECT_TRUE(paymentAddress(testMerchant, payment).toString().endsWith("&t=001&db=1"));
}

TEST(GatewayTest, OnlyTheResultPageOfTheGatewaysOwnOriginTellsAnOutcome)
{
    using enum GatewayOutcome;
    // Scheme and host are compared without regard to case, and an explicit 443 equals the default
    // port of https, but the page's name is case-sensitive. It counts with or without `.php` and
    // in any folder. The value of `p` must match whole, so 12 is not 1, and a repeated `p` gives
    // None even when both values agree. In an address with an @, the host is what follows it.
    const std::pair<QString, GatewayOutcome> cases[] = {
        {"https://pagos.example.com/tpv/RespuestaTPV.php?p=1", Paid},
        {"https://PAGOS.example.com/RespuestaTPV?id=7&p=1#fin", Paid},
        {"https://pagos.example.com:443/tpv/RespuestaTPV.php?p=1", Paid},
        {"https://pagos.example.com/tpv/RespuestaTPV.php?exp=1225&p=2", Refused},
        {"https://pagos.example.com/tpv/RespuestaTPV.php?firma={a b|c}&p=1", Paid},
        // No result, or not one.
        {"https://pagos.example.com/tpv/RespuestaTPV.php?exp=1225", None},
        {"https://pagos.example.com/tpv/RespuestaTPV.php?p=12", None},
        {"https://pagos.example.com/tpv/RespuestaTPV.php?p=", None},
        {"https://pagos.example.com/tpv/RespuestaTPV.php?p=1&p=2", None},
        {"https://pagos.example.com/tpv/RespuestaTPV.php?p=2&p=1", None},
        {"https://pagos.example.com/tpv/RespuestaTPV.php?p=1&p=1", None},
        {"https://pagos.example.com/tpv/respuestatpv.php?p=1", None},
        // The result outside the query, or the page's name outside the path.
        {"https://pagos.example.com/tpv/RespuestaTPV.php#p=1", None},
        {"https://pagos.example.com/tpv/RespuestaTPV.php/p=1", None},
        {"https://pagos.example.com/tpv/RespuestaTPV.php?x=1#&p=1", None},
        {"https://pagos.example.com/tpv/otra.php?p=1", None},
        {"https://pagos.example.com/tpv/otra.php?RespuestaTPV&p=1", None},
        {"https://pagos.example.com/tpv/otra.php?p=1#RespuestaTPV", None},
        // Another origin.
        {"http://pagos.example.com/tpv/RespuestaTPV.php?p=1", None},
        {"https://pagos.example.com:8443/tpv/RespuestaTPV.php?p=1", None},
        {"wss://pagos.example.com/tpv/RespuestaTPV.php?p=1", None},
        {"https://otro.example.com/RespuestaTPV.php?p=1", None},
        {"https://pagos.example.com.otro.example/RespuestaTPV.php?p=1", None},
        {"https://pagos.example.com@otro.example.com/RespuestaTPV.php?p=1", None},
        {"https://otro.example.com/pagos.example.com/RespuestaTPV.php?p=1", None},
        {"data:text/html,RespuestaTPV?p=1", None},
        {"about:blank?RespuestaTPV&p=1", None},
        {"/tpv/RespuestaTPV.php?p=1", None},
        {"", None},
    };
    for (const auto& [address, outcome] : cases) {
        EXPECT_EQ(gatewayOutcome(kMerchant.urlTPV, address), outcome) << qPrintable(address);
    }
}

TEST(GatewayTest, TheGatewaysPortIsPartOfItsOrigin)
{
    using enum GatewayOutcome;
    // 8080 is not the default port of http, so an address without a port means 80 and is a
    // different origin. Hosts are compared as written: localhost does not match 127.0.0.1.
    const QString gateway = "http://127.0.0.1:8080/tpv";
    EXPECT_EQ(gatewayOutcome(gateway, "http://127.0.0.1:8080/tpv/RespuestaTPV.php?p=1"), Paid);
    EXPECT_EQ(gatewayOutcome(gateway, "http://127.0.0.1:8081/tpv/RespuestaTPV.php?p=1"), None);
    EXPECT_EQ(gatewayOutcome(gateway, "http://127.0.0.1/tpv/RespuestaTPV.php?p=1"), None);
    EXPECT_EQ(gatewayOutcome(gateway, "http://localhost:8080/tpv/RespuestaTPV.php?p=1"), None);
    // Without a configured gateway no address matches, rather than every one.
    EXPECT_EQ(gatewayOutcome("", "http://127.0.0.1:8080/tpv/RespuestaTPV.php?p=1"), None);
}

} // namespace
} // namespace vendora

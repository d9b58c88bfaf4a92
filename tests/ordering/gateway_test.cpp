#include "core/screens/parameters.h"
#include "core/settings/settings.h"
#include "ordering/payment/gateway.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vendora {
namespace {

const Settings kMerchant{.urlTPV = "https://pagos.example.com/tpv",
                         .FUC = "482451722",
                         .terminalTPV = "001",
                         .claveTPV = "a+b/c",
                         .FUCPruebas = "900000001",
                         .claveTPVPruebas = "pruebas"};

TEST(GatewayTest, TheAddressCarriesCentsAndAReferenceThatAddsNoParameter)
{
    const CardPaymentParameters payment{.document = "A&amount=1#_7", .amount = "45.30"};
    EXPECT_EQ(paymentAddress(kMerchant, payment).toString(QUrl::FullyEncoded),
              "https://pagos.example.com/tpv/pagoTPV.php?IDP=A%26amount%3D1%23_7&amount=4530"
              "&f=482451722&c=a+b/c&u=https://pagos.example.com/tpv&t=001");

    Settings testMerchant = kMerchant;
    testMerchant.claveTPV = testMerchant.claveTPVPruebas;
    EXPECT_TRUE(paymentAddress(testMerchant, payment).toString().endsWith("&t=001&db=1"));
}

TEST(GatewayTest, OnlyTheResultPageOfTheGatewaysHostTellsAnOutcome)
{
    using enum GatewayOutcome;
    const std::pair<QString, GatewayOutcome> cases[] = {
        {"https://pagos.example.com/tpv/RespuestaTPV.php?p=1", Paid},
        {"https://PAGOS.example.com/RespuestaTPV?id=7&p=1#fin", Paid},
        {"https://pagos.example.com/tpv/RespuestaTPV.php?exp=1225&p=2", Refused},
        {"https://pagos.example.com/tpv/RespuestaTPV.php?exp=1225", None},
        {"https://pagos.example.com/tpv/RespuestaTPV.php?p=12", None},
        {"https://pagos.example.com/tpv/RespuestaTPV.php#p=1", None},
        {"https://pagos.example.com/tpv/otra.php?p=1", None},
        {"https://otro.example.com/RespuestaTPV.php?p=1", None},
        {"https://pagos.example.com@otro.example.com/RespuestaTPV.php?p=1", None},
        {"data:text/html,RespuestaTPV?p=1", None},
    };
    for (const auto& [address, outcome] : cases) {
        EXPECT_EQ(gatewayOutcome(kMerchant.urlTPV, address), outcome) << qPrintable(address);
    }
}

} // namespace
} // namespace vendora

#include "back_office_fixture.h"
#include "backoffice/uploads/receipt_payment.h"
#include "core/database/loaders.h"

namespace vendora {
namespace {

using testing::SizeIs;

class ReceiptPaymentTest : public BackOfficeTest {
protected:
    void SetUp() override
    {
        logIn(sample::kPlain.code);
        ReadCobros(myapp());
        ASSERT_THAT(myapp().dbRecibos, SizeIs(3));
    }
};

/// The clock stands still: every payment is taken within the same second.
TEST_F(ReceiptPaymentTest, PaymentsWithinOneSecondNeverShareAName)
{
    const std::vector<Receipt> receipts = myapp().dbRecibos;
    std::vector<QString> records;
    for (const Receipt& receipt : receipts) {
        records.push_back(prepareReceiptPayment(myapp(), receipt, receipt.num_factura).value());
    }
    for (std::size_t index = 0; index < receipts.size(); ++index) {
        Cobrar(myapp(), receipts[index], records[index]);
    }

    const QStringList scripts = office.uploads(u"docs"_s);
    ASSERT_THAT(scripts, SizeIs(3));
    for (std::size_t index = 0; index < receipts.size(); ++index) {
        EXPECT_TRUE(office.readUpload(u"docs"_s, records[index])
                        .contains(u"NUM_FACTURA=%1 "_s.arg(receipts[index].num_factura).toUtf8()))
            << records[index].toStdString();
    }
    EXPECT_TRUE(myapp().dbRecibos.empty());
    EXPECT_TRUE(app.ui.alerts.empty());
}

} // namespace
} // namespace vendora

/*
 * Follows receipt payments from their record to the script in the back office's docs folder.
 * prepareReceiptPayment returns the record's name, Cobrar uploads the script under that name and
 * takes the receipt off the list, and resendReceiptPayments later delivers what could not be sent.
 * Each test starts with a customer logged in and three open receipts loaded.
 */
#include "back_office_fixture.h"
#include "backoffice/uploads/receipt_payment.h"
#include "core/database/loaders.h"
#include "platform/files/files.h"
#include "support/scripted_ftp_server.h"

#include <QDir>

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
    // A copy, because Cobrar removes receipts from dbRecibos while the loops below still need
    // them.
    const std::vector<Receipt> receipts = myapp().dbRecibos;
    std::vector<QString> records;
    // All records are prepared before the first payment is sent, so a name cannot be kept apart by
    // looking at what has already been uploaded.
    for (const Receipt& receipt : receipts) {
        records.push_back(prepareReceiptPayment(myapp(), receipt, receipt.num_factura).value());
    }
    for (std::size_t index = 0; index < receipts.size(); ++index) {
        Cobrar(myapp(), receipts[index], records[index]);
    }

    const QStringList scripts = office.uploads(u"docs"_s);
    ASSERT_THAT(scripts, SizeIs(3));
    // Each script must name its own invoice. The space after the number keeps one invoice from
    // matching a longer one that begins with the same digits.
    for (std::size_t index = 0; index < receipts.size(); ++index) {
        EXPECT_TRUE(office.readUpload(u"docs"_s, records[index])
                        .contains(u"NUM_FACTURA=%1 "_s.arg(receipts[index].num_factura).toUtf8()))
            << records[index].toStdString();
    }
    EXPECT_TRUE(myapp().dbRecibos.empty());
    EXPECT_TRUE(app.ui.alerts.empty());
}

/// The sample back office's files, behind a server that takes a payment's data and then fails.
TEST_F(ReceiptPaymentTest, AScriptRefusedAfterItsDataGoesOutAgainAsTheSameBytesUnderItsName)
{
    ScriptedFtpServer server{office.ftpPath({})};
    server.configure(myapp().settings);
    myapp().settings.FtpFolder.clear();
    // The first four refuse the script once its data is through. The last cuts the connection at
    // the rename, when the file already has its final name but the app gets no confirmation.
    const std::vector<FtpQuirk> failures{
        {FtpStep::Completion, FtpQuirk::Kind::Reply, "426 Connection closed.\r\n"},
        {FtpStep::Completion, FtpQuirk::Kind::Reply, "451 Failure writing.\r\n"},
        {FtpStep::Completion, FtpQuirk::Kind::Reply, "452 Insufficient storage.\r\n"},
        {FtpStep::Completion, FtpQuirk::Kind::Reply, "552 Exceeded storage.\r\n"},
        {FtpStep::RenameTo, FtpQuirk::Kind::Cut},
    };
    const QString docs = office.ftpPath(u"docs"_s);
    // Each of the five failures uses up one receipt, and the sample has only three.
    ASSERT_TRUE(myapp().dbConn.executeOnce(
        "INSERT INTO CapCobros (num_factura, serie, efecto, Importe_pendiente, fechavto)"
        " VALUES (7001, 'B', 1, 10, 20990101), (7002, 'B', 1, 20, 20990102)"));
    for (const FtpQuirk& failure : failures) {
        SCOPED_TRACE(failure.bytes.toStdString());
        ReadCobros(myapp());
        ASSERT_FALSE(myapp().dbRecibos.empty());
        const Receipt receipt = myapp().dbRecibos.front();
        const QString record = prepareReceiptPayment(myapp(), receipt, u"ref"_s).value();
        server.setQuirks({failure});
        app.ui.alerts.clear();
        Cobrar(myapp(), receipt, record);
        EXPECT_THAT(app.ui.alertMessages(),
                    testing::ElementsAre(u"Su pago está realizado, pero no ha podido ser enviado. "
                                         "Queda guardado en el dispositivo y se enviará "
                                         "automáticamente más tarde."_s));
        // The payment has been made even though its script was not delivered, so the receipt must
        // not be offered for payment again.
        EXPECT_FALSE(std::ranges::any_of(myapp().dbRecibos,
                                         [&](const Receipt& listed) { return listed == receipt; }));
        const std::optional<QByteArray> sent = readFile(docs + u'/' + record);
        EXPECT_EQ(sent.has_value(), failure.step == FtpStep::RenameTo);

        server.setQuirks({});
        resendReceiptPayments(myapp());
        const QByteArray whole = readFile(docs + u'/' + record).value_or("");
        EXPECT_EQ(whole.count("\r\n"), 2);
        // After a cut rename the script is already there, and sending it again must leave exactly
        // the same bytes.
        EXPECT_TRUE(!sent || *sent == whole);
        EXPECT_FALSE(QFile::exists(docs + u"/."_s + record + u".part"_s));
    }
    // Hidden files count too, so a leftover partial upload or a second copy under another name
    // would raise the number above one per payment.
    EXPECT_THAT(QDir(docs).entryList(QDir::Files | QDir::Hidden), SizeIs(failures.size()));
}

} // namespace
} // namespace vendora

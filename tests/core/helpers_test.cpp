/*
 * Pins down the small text, date, device and article-code helpers by exact input and output. The
 * first tests call free functions with literals; the `HelpersTest` ones need a running app, since
 * those helpers read its settings, customer, session, clock and tables. `TestApp` supplies that
 * app, and a test changes its state between two calls to show which condition turns the result.
 */
#include "core/diagnostics/log.h"
#include "core/diagnostics/usage.h"
#include "core/helpers/article_files.h"
#include "core/helpers/dates.h"
#include "core/helpers/lookups.h"
#include "core/helpers/packed_text.h"
#include "core/helpers/texts.h"
#include "platform/files/files.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace vendora {
namespace {

using testing::ElementsAre;

TEST(TextsTest, SplitDropsOnlyAnEmptyFirstAndLastPiece)
{
    // Cutting ";a;;b;" at each semicolon gives "", "a", "", "b", "". The outer two empties go,
    // while the inner one stays and keeps the positions of the others.
    EXPECT_THAT(split(u";a;;b;"_s, u";"_s), ElementsAre("a", "", "b"));
    EXPECT_THAT(split(u";;"_s, u";"_s), ElementsAre(""));
    EXPECT_THAT(split({}, u";"_s), ElementsAre());
}

TEST(TextsTest, ACutNeverSplitsACharacter)
{
    // The limit counts UTF-8 bytes: "a" takes one and "ñ" two. A limit of 2 falls inside "ñ", so
    // the cut moves back to 1 byte.
    EXPECT_EQ(leftBytes(u"año"_s, 2), "a");
    EXPECT_EQ(leftBytes(u"año"_s, 3), "añ");
    EXPECT_EQ(leftBytes(u"😀"_s, 3), "");
}

TEST(PackedTextTest, TextsInOneBlockReadCompareAndOrderAsTheyWereWritten)
{
    // "Jamón" stands at both ends so that two separate entries must compare equal. "北" begins
    // "北京", and one text is empty.
    const QStringList texts{u"Jamón"_s,   u"北京"_s, u"a"_s,     {},      u"Ñu"_s,
                            u"😀 y más"_s, u"A"_s,    u"jamón"_s, u"北"_s, u"Jamón"_s};
    PackedText::Packer pack;
    std::vector<PackedText> packed;
    for (const QString& text : texts) {
        packed.push_back(pack(text));
    }
    // All texts are added before `finish()` and read only after it.
    pack.finish();
    for (size_t one = 0; one < packed.size(); ++one) {
        const QString& text = texts[static_cast<qsizetype>(one)];
        EXPECT_EQ(packed[one].text(), text);
        EXPECT_EQ(packed[one].isEmpty(), text.isEmpty());
        for (size_t other = 0; other < packed.size(); ++other) {
            const QString& otherText = texts[static_cast<qsizetype>(other)];
            EXPECT_EQ(packed[one] == otherText, text == otherText) << one << ' ' << other;
            EXPECT_EQ(packed[one] == packed[other], text == otherText) << one << ' ' << other;
            EXPECT_EQ(QAnyStringView::compare(packed[one].view(), packed[other].view()) < 0,
                      text < otherText)
                << one << ' ' << other;
        }
    }
    // One standing alone is the same text.
    EXPECT_EQ(PackedText(u"北京"_s), packed[1]);
}

TEST(DatesTest, ValidityGoesByTheUtcDayAndStampsByTheLocalClock)
{
    FakeTime time;
    // Half past midnight at one hour ahead of UTC is 23:30:09 on 20 March in UTC, so the two
    // clocks disagree on the day.
    time.setNow(QDateTime(QDate(2026, 3, 21), QTime(0, 30, 9), Qt::OffsetFromUTC, 3600));
    EXPECT_EQ(localStamp(time), "20260321003009");
    // The seconds are written as 00 here, although the clock shows 9.
    EXPECT_EQ(localDateTime(time), "20260321 00:30:00");
    EXPECT_TRUE(DateBetweenDates(time, u"20260320"_s, u"20260320 00:00:00"_s));
    // The range starts on the local day, which UTC has not reached yet.
    EXPECT_FALSE(DateBetweenDates(time, u"20260321"_s, u"20260331"_s));
    EXPECT_FALSE(DateBetweenDates(time, u"20260301"_s, u"20260319"_s));
    EXPECT_FALSE(DateBetweenDates(time, u"2026"_s, u"20260331"_s));
}

TEST(DeviceFactsTest, TheContentAreaIsScaledOrFitted)
{
    EXPECT_EQ(contentArea({640, 960}), QSizeF(320, 480));
    EXPECT_EQ(contentArea({720, 1280}), QSizeF(360, 640));
    // 480 / 1.5 = 320 and 800 / 1.5 = 533.33, hence 1600 / 3. The smaller 240 x 320 below is
    // enlarged by 1.5 instead.
    EXPECT_EQ(contentArea({480, 800}), QSizeF(320, 1600.0 / 3));
    EXPECT_EQ(contentArea({240, 320}), QSizeF(360, 480));
}

TEST(DeviceFactsTest, EachProfileIsTheKindOfDeviceThatItsNameSays)
{
    const auto facts = [](const QString& name) {
        const DeviceFacts device = detectDevice(deviceProfile(name).value());
        return std::tuple(device.productCode, device.esTelf, device.sizeButton, device.HeightBar);
    };
    EXPECT_EQ(facts(u"android-phone"_s), std::tuple(u"331"_s, true, 26, 44));
    EXPECT_EQ(facts(u"android-tablet"_s), std::tuple(u"331"_s, false, 20, 30));
    EXPECT_EQ(facts(u"iphone"_s), std::tuple(u"330"_s, true, 26, 44));
    EXPECT_EQ(facts(u"ipad"_s), std::tuple(u"330"_s, false, 18, 28));
}

class HelpersTest : public testing::Test, protected TestApp {};

TEST_F(HelpersTest, AnArticleCodeIsSafeAsAFileNameAndInAnAddress)
{
    const QString code = u"\\/:*?\"<>|º"_s;
    EXPECT_EQ(ReplaceCodiArticle(code), "@1@@2@@3@@4@@5@@6@@7@@8@@9@@10@");
    EXPECT_EQ(ReturnCodiArticle(ReplaceCodiArticle(code)), code);
    // The code is replaced first and percent-encoded after. The percent sign of "%41" becomes
    // "%25", so that a server does not decode it to "A", and "%3F" keeps the question mark from
    // starting a query.
    EXPECT_EQ(articleWebUrl(myapp(), u"1/2 #%41"_s, u"a?.jpg"_s).toEncoded(),
              myapp().settings.URL.toUtf8() + "TramaluxIMG/1@2@2%20%23%2541/a%3F.jpg");
}

TEST_F(HelpersTest, OnlyTheCustomersOwnUnpaidAndOverdueReceiptsCount)
{
    myapp().dbCliente.codic_client = u"C1"_s;
    // Only the first row can count: the second is paid and the third belongs to C2. It is due on
    // the test's current day, which still passes; a day later it is overdue.
    sql("INSERT INTO CapCobros (codic_client, liquidada, fechavto) VALUES"
        " ('C1', 0, '20260305'), ('C1', 1, '20260101'), ('C2', 0, '20260101')");
    EXPECT_TRUE(ControlPagos(myapp()));
    device.time.advance(24h);
    EXPECT_FALSE(ControlPagos(myapp()));
}

TEST_F(HelpersTest, TheLogGrowsByOneDatedLineAnEntry)
{
    CreaLog(myapp(), u"first"_s);
    // The line break inside the entry becomes one space, which keeps the file at one line an
    // entry.
    CreaLog(myapp(), u"two\r\nlines"_s);
    const QStringList lines = readLines(myapp().platform.folders.documents + u"/log.txt"_s);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(u"07:02"));
    EXPECT_TRUE(lines[1].endsWith(u" --> two lines"));
}

TEST_F(HelpersTest, UsageIsRecordedOnlyInASessionOfAnEditionThatKeepsStatistics)
{
    myapp().session = u"20260305090702"_s;
    UserStat(myapp(), UsageEvent::Search, u"other edition"_s);
    myapp().settings.nomEmpresa = u"Dunor"_s;
    UserStat(myapp(), UsageEvent::ProductSheet, u"A"_s);
    UserStat(myapp(), UsageEvent::Search, u"sal"_s);
    myapp().session.clear();
    UserStat(myapp(), UsageEvent::Search, u"no session"_s);
    // In SQLite a NULL operand makes the whole `||` NULL, and `group_concat` skips it. "A//"
    // therefore also shows that the unused columns hold empty texts.
    EXPECT_EQ(
        Dlookup(myapp(), "group_concat(ARTICULO || '/' || TIPO || '/' || CODIGO)", "USER_STATS"),
        "A//,/SCH/sal");
}

} // namespace
} // namespace vendora

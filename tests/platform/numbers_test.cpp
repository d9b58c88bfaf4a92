/*
 * Pins down how numbers become text and text becomes numbers. fixedNumber rounds the binary value,
 * roundedNumber the decimal value a person would see, and plainNumber drops noise and exponents.
 * The last test repeats some of this under a Spanish locale, where C and Qt would use a decimal
 * comma, and follows a number through the database and the settings file as well.
 */
#include "core/settings/edition.h"
#include "platform/files/files.h"
#include "platform/literals.h"
#include "platform/numbers.h"
#include "platform/sql/database.h"
#include "support/printers.h"

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <tuple>

namespace vendora {
namespace {

TEST(NumbersTest, FixedNumbersRoundTheBinaryValue)
{
    // 1.005 is held a little below its decimal value, hence 1.00. 0.125 and 0.375 are held
    // exactly, and such ties go to the even digit: 0.12 and 0.38.
    EXPECT_EQ(fixedNumber(1.005, 2), "1.00");
    EXPECT_EQ(fixedNumber(0.125, 2), "0.12");
    EXPECT_EQ(fixedNumber(0.375, 2), "0.38");
    EXPECT_EQ(fixedNumber(-7.6, 0), "-8");
    // The 1000 decimals asked for are cut to 20: a sign, 309 digits, the point and 20 decimals
    // make 331.
    EXPECT_EQ(fixedNumber(-1e308, 1000).size(), 331);
}

TEST(NumbersTest, PlainNumbersHaveNoNoiseAndNoExponent)
{
    EXPECT_EQ(plainNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(plainNumber(3), "3");
    EXPECT_EQ(plainNumber(-0.0), "0");
    EXPECT_EQ(plainNumber(1e-7), "0.0000001");
    EXPECT_EQ(plainNumber(20260305090702.0), "20260305090702");
}

TEST(NumbersTest, RoundedNumbersTakeAHalfAwayFromZeroOnTheDecimalValue)
{
    const double discounted = 5 * 6.45 - 5 * 6.45 * 10 / 100;
    ASSERT_EQ(fixedNumber(discounted, 2), "29.02") << "held a little below 29.025";
    // 29.0249 stays 29.02, so the value is not first rounded to 29.025 and then up to 29.03. The
    // result of -0.004 has no minus sign, as no digit but zero is left.
    const std::tuple<double, int, const char*> cases[] = {
        {discounted, 2, "29.03"}, {35.25 - 35.25 * 10 / 100, 2, "31.73"},
        {1.005, 2, "1.01"},       {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},     {-0.004, 2, "0.00"},
        {0.845, 2, "0.85"},       {29.0249, 2, "29.02"},
        {9.995, 2, "10.00"},      {99.5, 0, "100"},
        {12, 2, "12.00"},         {0.1 + 0.2, 2, "0.30"},
        {1e-7, 2, "0.00"},        {123456.785, 2, "123456.79"},
    };
    for (const auto& [value, decimals, rounded] : cases) {
        EXPECT_EQ(roundedNumber(value, decimals), rounded) << value;
    }
}

TEST(NumbersTest, OnlyAWholeFiniteNumberIsParsed)
{
    EXPECT_EQ(parseNumber(u" +12.5 "), 12.5);
    for (const QStringView text : {u"", u"12,5", u"12 kg", u"inf", u"nan", u"1e999", u"+-1"}) {
        EXPECT_FALSE(parseNumber(text)) << text.toString().toStdString();
    }
}

/// Runs under a Spanish locale, compiled for the purpose since few machines have one installed.
class SpanishLocaleTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QProcess::execute(u"localedef"_s, {u"-i"_s, u"es_ES"_s, u"-f"_s, u"ISO-8859-15"_s,
                                                     m_folder.filePath(u"es_ES"_s)}),
                  0);
        // glibc looks in LOCPATH when setlocale is called, so it has to be set first.
        qputenv("LOCPATH", m_folder.path().toUtf8());
        ASSERT_TRUE(std::setlocale(LC_NUMERIC, "es_ES"));
        // Without a comma here the test would pass while proving nothing about the locale.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    }

    void TearDown() override
    {
        qunsetenv("LOCPATH");
        std::setlocale(LC_NUMERIC, "C");
        QLocale::setDefault(QLocale::system());
    }

    QTemporaryDir m_folder;
};

TEST_F(SpanishLocaleTest, NumbersKeepTheirPoint)
{
    EXPECT_EQ(fixedNumber(12345.5, 2), "12345.50");
    EXPECT_EQ(plainNumber(12345.5), "12345.5");
    EXPECT_EQ(parseNumber(u"1.250"), 1.25);

    Database database;
    database.open(u":memory:"_s);
    EXPECT_EQ(database.value("SELECT ? * 2", {"1.25"}).toText(), "2.5");

    const QString config = m_folder.filePath(u"config.toml"_s);
    writeFile(config, "DescuentoAplicado = 7.5");
    EXPECT_EQ(std::get<Settings>(loadSettings(config)).DescuentoAplicado, 7.5);
}

} // namespace
} // namespace vendora

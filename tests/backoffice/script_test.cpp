/*
 * Checks how values are turned into text for the scripts and requests that are uploaded, where
 * each statement has to stay on one line. Free text may be altered for this: line ends become
 * spaces. Codes may not, as they have to match a stored value exactly, so those that do not fit in
 * a plain literal are written in hexadecimal.
 */
#include "backoffice/uploads/script.h"
#include "platform/literals.h"
#include "platform/sql/sql_text.h"

#include <gmock/gmock.h>

namespace vendora {
namespace {

/// What a reader of the back office may take for the end of a line, or of a statement.
bool endsALineForSomeReader(QChar character)
{
    const char16_t code = character.unicode();
    // Tab is the one control character let through; the last three codes are line ends outside
    // ASCII.
    return (code < 0x20 && code != u'\t') || code == 0x85 || code == 0x2028 || code == 0x2029;
}

TEST(ScriptTest, NothingInATextEndsTheLineOfItsStatementOrRequest)
{
    // Tries to close the quoted text and to begin a statement on a line of its own.
    const QString crafted = u"Jamón','x');\rDELETE FROM CAPVENTA\r"_s;
    // A CR LF pair becomes one space and any other line end one each, so two pairs in a row give
    // two spaces.
    const std::pair<QString, QString> cases[] = {
        {u"a\r\nb"_s, u"a b"_s},
        {u"a\nb"_s, u"a b"_s},
        {u"a\rb"_s, u"a b"_s},
        {u"a"_s + QChar(0) + u"b"_s, u"a b"_s},
        {u"a\u2028b\u2029c\u0085d"_s, u"a b c d"_s},
        {u"a\vb\fc\x1c"
         u"d\x1e"
         u"e"_s,
         u"a b c d e"_s},
        {u"a\tb"_s, u"a\tb"_s},
        {u"\r\n\r\n"_s, u"  "_s},
        {crafted, u"Jamón','x');"_s + u" DELETE FROM CAPVENTA "_s},
    };
    for (const auto& [given, expected] : cases) {
        SCOPED_TRACE(given.toStdString());
        EXPECT_EQ(oneLine(given), expected);
        // The flattened text has its quotes doubled and is then quoted: it's becomes 'it''s'.
        EXPECT_EQ(sqlText(given), u'\'' + QString(expected).replace(u"'"_s, u"''"_s) + u'\'');
        // Fields are joined by semicolons, so one inside a field becomes a space; otherwise it
        // would read as a further field.
        EXPECT_EQ(requestFields({given, given}), (QString(expected).replace(u';', u' ') + u';' +
                                                  QString(expected).replace(u';', u' '))
                                                     .toUtf8());

        Script script;
        script.add(u"UPDATE T SET A="_s + sqlText(given));
        script.addInsert("T", {{"A", sqlText(given)}});
        script.addInsert("T", {{"A", sqlCode(given)}}, given);
        const QString content = QString::fromUtf8(script.content());
        // Three statements give three line ends; a fourth could only come from the text.
        EXPECT_EQ(content.count(u"\r\n"_s), 3);
        QString withoutLineEnds = content;
        // With the real line ends removed, even a lone CR or LF left over is found.
        withoutLineEnds.remove(u"\r\n"_s);
        EXPECT_TRUE(
            std::none_of(withoutLineEnds.begin(), withoutLineEnds.end(), endsALineForSomeReader));
    }
}

/// A code read from SQLite goes out as the very value: its bytes, a blob as a blob, NULL as NULL.
TEST(ScriptTest, ACodeGoesOutAsTheValueItWasReadFrom)
{
    // Valid text is quoted as it is, tab included. Bytes that are not UTF-8, a NUL or a line feed
    // switch to hexadecimal: CAF followed by C9 becomes 434146C9, cast back to text. A blob has no
    // cast, which keeps its type.
    const std::pair<QString, QString> cases[] = {
        {u"ACE001"_s, u"'ACE001'"_s},
        {u"L'O\tB"_s, u"'L''O\tB'"_s},
        {u"Jamón"_s, u"'Jamón'"_s},
        {{}, u"''"_s},
        {textFromSql("CAF\xC9"), u"CAST(X'434146C9' AS TEXT)"_s},
        {textFromSql(std::string_view("N\0X", 3)), u"CAST(X'4E0058' AS TEXT)"_s},
        {textFromSql("x');\nDROP TABLE T; --"),
         u"CAST(X'7827293B0A44524F50205441424C4520543B202D2D' AS TEXT)"_s},
        {blobFromSql("?B1"), u"X'3F4231'"_s},
        {blobFromSql(""), u"X''"_s},
        {nullFromSql(), u"NULL"_s},
    };
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(expected.toStdString());
        EXPECT_EQ(sqlCode(code), expected);
    }
}

} // namespace
} // namespace vendora

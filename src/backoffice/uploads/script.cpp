/*
 * Turns values into SQL literals and gathers the statements that use them as UTF-8 text, one to a
 * line. A value is made into a literal first, then joined into an INSERT, and `add` makes the
 * whole statement one line before it appends CR LF. The INSERT builders splice values in as they
 * are, so quoting must be finished by then.
 */
#include "backoffice/uploads/script.h"

#include "platform/literals.h"
#include "platform/numbers.h"
#include "platform/sql/sql_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vendora {
namespace {

/// Fills the table, the columns and the values into `form`.
QString insertStatement(const QString& form, const char* table,
                        const std::vector<Script::Field>& fields)
{
    QStringList columns;
    QStringList values;
    for (const Script::Field& field : fields) {
        columns.append(QLatin1StringView(field.column));
        values.append(field.value);
    }
    // One call fills all three places in a single pass, so a value that itself holds "%2" stays as
    // written; chained calls would fill it.
    return form.arg(QLatin1StringView(table), columns.join(u','), values.join(u','));
}

bool endsALine(QChar character)
{
    constexpr char16_t kLastControl = 0x1f;
    constexpr char16_t kNextLine = 0x85;
    const char16_t code = character.unicode();
    return (code <= kLastControl && code != u'\t') || code == kNextLine ||
           code == QChar::LineSeparator || code == QChar::ParagraphSeparator;
}

} // namespace

QString oneLine(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), endsALine)) {
        return text;
    }
    QString result = text;
    // The pair goes first, so that CR LF makes one blank and not two.
    result.replace(u"\r\n"_s, u" "_s);
    std::replace_if(result.begin(), result.end(), endsALine, u' ');
    return result;
}

QString sqlText(const QString& text)
{
    QString escaped = oneLine(text);
    // The text L'Oli becomes 'L''Oli', so a quote inside cannot end the literal.
    escaped.replace(u'\'', u"''"_s);
    return u'\'' + escaped + u'\'';
}

QString sqlCode(const QString& code)
{
    if (!holdsRawBytes(code) && oneLine(code) == code) {
        return sqlText(code);
    }
    const SqlBytes bytes = sqlBytes(code);
    if (bytes.null) {
        return u"NULL"_s;
    }
    // Hexadecimal digits hold no quote and no line end, so nothing needs escaping: the bytes 41 0A
    // become X'410A'.
    const QString literal = u"X'"_s + QString::fromLatin1(bytes.bytes.toHex().toUpper()) + u'\'';
    return bytes.blob ? literal : u"CAST("_s + literal + u" AS TEXT)"_s;
}

QByteArray requestFields(const QStringList& fields)
{
    QStringList cleaned;
    for (const QString& field : fields) {
        // A ";" inside a field would shift those after it: "a;b" and "c" go out as "a b;c", still
        // two fields.
        cleaned.append(oneLine(field).replace(u';', u' '));
    }
    return cleaned.join(u';').toUtf8();
}

QString sqlNumber(double number)
{
    // NaN and the infinities have no plain SQL number, so they go out as 0.
    return plainNumber(std::isfinite(number) ? number : 0);
}

QString sqlNumber(const QString& digits)
{
    // The anchors take the whole text, so a number followed by a line end does not match. "12.50"
    // passes and keeps its last zero, while "+5" goes through `parseNumber`.
    static const QRegularExpression kDecimal(uR"(\A-?[0-9]+(\.[0-9]+)?\z)"_s);
    return kDecimal.match(digits).hasMatch() ? digits : sqlNumber(parseNumber(digits).value_or(0));
}

void Script::add(const QString& statement)
{
    m_content += oneLine(statement).toUtf8() + "\r\n";
}

void Script::addInsert(const char* table, const std::vector<Field>& fields, const QString& remark)
{
    const QString statement = insertStatement(u"INSERT INTO %1 (%2) VALUES (%3)"_s, table, fields);
    // A comment runs to the end of its line, which `add` keeps one line.
    add(remark.isEmpty() ? statement : statement + u" -- "_s + remark);
}

void Script::addOrderInsert(const char* table, const std::vector<Field>& fields)
{
    add(insertStatement(u"INSERT INTO %1(%2)  VALUES(%3)"_s, table, fields));
}

} // namespace vendora

#include "backoffice/uploads/script.h"

#include "platform/literals.h"
#include "platform/numbers.h"

#include <QRegularExpression>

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
    return form.arg(QLatin1StringView(table), columns.join(u','), values.join(u','));
}

} // namespace

QString sqlText(const QString& text)
{
    QString escaped = text;
    escaped.replace(u'\'', u"''"_s).replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ');
    return u'\'' + escaped + u'\'';
}

QString sqlNumber(double number)
{
    return plainNumber(std::isfinite(number) ? number : 0);
}

QString sqlNumber(const QString& digits)
{
    static const QRegularExpression kDecimal(uR"(\A-?[0-9]+(\.[0-9]+)?\z)"_s);
    return kDecimal.match(digits).hasMatch() ? digits : sqlNumber(parseNumber(digits).value_or(0));
}

void Script::add(const QString& statement)
{
    m_content += statement.toUtf8() + "\r\n";
}

void Script::addInsert(const char* table, const std::vector<Field>& fields)
{
    add(insertStatement(u"INSERT INTO %1 (%2) VALUES (%3)"_s, table, fields));
}

void Script::addOrderInsert(const char* table, const std::vector<Field>& fields)
{
    add(insertStatement(u"INSERT INTO %1(%2)  VALUES(%3)"_s, table, fields));
}

} // namespace vendora

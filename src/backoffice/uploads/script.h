#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace vendora {

/// A text as the back office reads it: quoted, its quotes doubled and its line breaks made blanks.
QString sqlText(const QString& text);

/// A number in its shortest plain form.
QString sqlNumber(double number);

/// A number kept as text, with its very digits; 0 when the text holds none.
QString sqlNumber(const QString& digits);

/// SQL statements for the back office to run, one on each line.
class Script {
public:
    struct Field {
        const char* column;
        QString value; ///< made by `sqlText` or `sqlNumber`
    };

    /// Appends a statement, whose values have been made by `sqlText` or `sqlNumber`, and CR LF.
    void add(const QString& statement);

    /// Appends "INSERT INTO <table> (<columns>) VALUES (<values>)".
    void addInsert(const char* table, const std::vector<Field>& fields);

    /// The same as orders spell it: "INSERT INTO <table>(<columns>)  VALUES(<values>)".
    void addOrderInsert(const char* table, const std::vector<Field>& fields);

    /// In UTF-8.
    const QByteArray& content() const { return m_content; }

private:
    QByteArray m_content;
};

} // namespace vendora

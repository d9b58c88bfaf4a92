#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace vendora {

/// `text` with each character that some reader of the back office may take for the end of a line
/// made one blank: CR LF, CR, LF, NUL and the other controls but TAB, NEL, and the Unicode line
/// and paragraph separators. Every text that goes into an upload passes through here.
QString oneLine(const QString& text);

/// A text as the back office reads it: quoted, its quotes doubled and made `oneLine`.
QString sqlText(const QString& text);

/// A code as the back office wrote it, so that it names the very row it was read from: a text of
/// characters that `sqlText` keeps as they are, as `sqlText` writes it; any other text, such as
/// one of bytes that are not UTF-8 or one with a control character, as its bytes in hexadecimal
/// cast to a text, a blob as a blob of its bytes, and NULL as NULL. Each stays on its line.
QString sqlCode(const QString& code);

/// A request of one line: the fields made `oneLine`, each ";" in them made a blank, joined by ";".
QByteArray requestFields(const QStringList& fields);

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
    /// Whatever in it could end the line is a blank, so that it stays one statement.
    void add(const QString& statement);

    /// Appends "INSERT INTO <table> (<columns>) VALUES (<values>)", followed, when there is a
    /// `remark` for whoever reads the script, by " -- " and the remark, on the same line.
    void addInsert(const char* table, const std::vector<Field>& fields, const QString& remark = {});

    /// The same as orders spell it: "INSERT INTO <table>(<columns>)  VALUES(<values>)".
    void addOrderInsert(const char* table, const std::vector<Field>& fields);

    /// In UTF-8.
    const QByteArray& content() const { return m_content; }

private:
    QByteArray m_content;
};

} // namespace vendora

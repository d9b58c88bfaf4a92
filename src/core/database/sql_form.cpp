#include "core/database/sql_form.h"

#include "platform/literals.h"

#include <QStringList>

#include <algorithm>

namespace vendora {
namespace {

bool isWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

/// Where the quoted name or text that opens at `from` ends, past its closing quote.
qsizetype endOfQuote(const QString& sql, qsizetype from)
{
    const QChar close = sql[from] == u'[' ? u']' : sql[from];
    qsizetype at = from + 1;
    while (at < sql.size()) {
        if (sql[at] == close) {
            // A doubled quote stands for itself, but within brackets.
            if (close == u']' || at + 1 == sql.size() || sql[at + 1] != close) {
                return at + 1;
            }
            ++at;
        }
        ++at;
    }
    return at;
}

bool isQuote(QChar c)
{
    return c == u'\'' || c == u'"' || c == u'`' || c == u'[';
}

/// The words outside quotes of each part of a list that commas outside parentheses divide.
QList<QStringList> wordsOfEachPart(const QString& list)
{
    QList<QStringList> parts(1);
    QString word;
    int depth = 0;
    const auto endWord = [&] {
        if (!word.isEmpty()) {
            parts.back() << std::exchange(word, {});
        }
    };
    for (qsizetype at = 0; at < list.size();) {
        const QChar c = list[at];
        if (isQuote(c)) {
            endWord();
            at = endOfQuote(list, at);
            continue;
        }
        if (isWordPart(c)) {
            word += c;
        } else {
            endWord();
            depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
            if (c == u',' && depth == 0) {
                parts.append(QStringList());
            }
        }
        ++at;
    }
    endWord();
    return parts;
}

/// Whether a column added after the layout's own can fail none of the app's writes, which leave
/// it out, and reads as a plain value.
bool isPlainColumn(const QStringList& words)
{
    static const QStringList kRefused{u"check"_s,   u"references"_s, u"generated"_s,
                                      u"as"_s,      u"unique"_s,     u"primary"_s,
                                      u"foreign"_s, u"constraint"_s, u"key"_s};
    if (std::ranges::any_of(words, [](const QString& word) { return kRefused.contains(word); })) {
        return false;
    }
    // NOT NULL holds for the app's rows only with a default.
    const qsizetype notAt = words.indexOf(u"not"_s);
    return notAt < 0 || words.contains(u"default"_s);
}

} // namespace

QString sqlForm(const QString& sql)
{
    QString form;
    bool spaced = false;
    const auto append = [&](QStringView part) {
        if (spaced && !form.isEmpty() && !part.isEmpty() &&
            (isWordPart(form.back()) || isQuote(form.back()) || form.back() == u']') &&
            (isWordPart(part.front()) || isQuote(part.front()))) {
            form += u' ';
        }
        spaced = false;
        form += part;
    };
    for (qsizetype at = 0; at < sql.size();) {
        const QChar c = sql[at];
        if (isQuote(c)) {
            const qsizetype end = endOfQuote(sql, at);
            append(QStringView(sql).sliced(at, end - at));
            at = end;
        } else if (sql.mid(at, 2) == u"--"_s) {
            const qsizetype end = sql.indexOf(u'\n', at);
            at = end < 0 ? sql.size() : end;
            spaced = true;
        } else if (sql.mid(at, 2) == u"/*"_s) {
            const qsizetype end = sql.indexOf(u"*/"_s, at + 2);
            at = end < 0 ? sql.size() : end + 2;
            spaced = true;
        } else if (c.isSpace()) {
            spaced = true;
            ++at;
        } else {
            append(QString(c.toLower()));
            ++at;
        }
    }
    return form;
}

bool isLayoutWithAddedColumns(const QString& found, const QString& own)
{
    if (found == own) {
        return true;
    }
    if (own.isEmpty() || !own.endsWith(u')') || !found.endsWith(u')')) {
        return false;
    }
    const QString columns = own.chopped(1) + u',';
    if (!found.startsWith(columns)) {
        return false;
    }
    const QList<QStringList> added = wordsOfEachPart(found.sliced(columns.size()).chopped(1));
    // Each is a column, and none a constraint of the table.
    return std::ranges::all_of(added,
                               [](const QStringList& words) { return isPlainColumn(words); });
}

} // namespace vendora

/*
 * Packs the articles' texts into one block of upper-case UTF-8 and searches it for words. An
 * update writes two pieces for each article, in the order of `dbArticles`, and notes where each
 * one starts; a lookup finds them again from the article's position alone. It therefore needs an
 * index that is up to date. Words are converted in the same way as the texts, so a plain
 * comparison of bytes is enough.
 */
#include "catalogue/filter/search_index.h"

#include "core/helpers/texts.h"
#include "core/myapp.h"
#include "platform/sql/database.h"

#include <QHash>

namespace vendora {

namespace {

/// No UTF-8 text holds this byte, so no word can reach from one field into the next.
constexpr char kFieldEnd = '\xff';

void appendUpper(std::string& texts, const QString& text)
{
    const QByteArray bytes = asciiUpper(text).toUtf8();
    texts.append(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace

QString TreuAccents(QString text)
{
    static constexpr QStringView kAccented = u"àáâãäçèéêëìíîïñòóôõöùúûüýÿÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝ";
    static constexpr QStringView kPlain = u"aaaaaceeeeiiiinooooouuuuyyAAAAACEEEEIIIINOOOOOUUUUY";
    static_assert(kAccented.size() == kPlain.size());

    for (QChar& letter : text) {
        // "À" has the lowest code in the table, so plain ASCII letters skip the search. For "ó"
        // the index is 16, where the second table holds "o".
        if (const qsizetype at = letter < u'À' ? -1 : kAccented.indexOf(letter); at >= 0) {
            letter = kPlain[at];
        }
    }
    return text;
}

SearchIndex::Word::Word(const QString& word)
{
    appendUpper(exact, word);
    appendUpper(folded, TreuAccents(word));
}

void SearchIndex::update(MyApp& myapp)
{
    // The version is unset before the first update, so that one never returns here.
    if (m_version == myapp.catalogueVersion) {
        return;
    }
    m_version = myapp.catalogueVersion;
    m_texts.clear();
    // Piece n runs from start n to start n + 1. The leading 0 opens the first piece, and N
    // articles leave 2N + 1 entries.
    m_starts.assign(1, 0);
    const auto endPiece = [this] { m_starts.push_back(static_cast<quint32>(m_texts.size())); };

    // The catalogue leaves these two in the database, as nothing else reads them. Where two rows
    // share a code, the first one's count.
    QHash<QString, std::string> storedTexts;
    myapp.dbConn.forEach("SELECT codic_article, desc_ampliada, barcode FROM articles", {},
                         [&](const SqlRow& row) {
                             // Each stored row adds at least two end marks, so an empty text means
                             // that the code is new.
                             if (std::string& texts = storedTexts[row.text(0)]; texts.empty()) {
                                 for (const int column : {1, 2}) {
                                     appendUpper(texts, row.text(column));
                                     texts += kFieldEnd;
                                 }
                             }
                         });
    for (const articleCataleg& article : myapp.dbArticles) {
        appendUpper(m_texts, TreuAccents(article.desc_article));
        endPiece();
        const QString code = article.codic_article;
        for (const QString* field : {&article.traits->descMarca.text(), &code}) {
            // With the mark between them, the fields "AB" and "C12" do not match the word "BC".
            appendUpper(m_texts, *field);
            m_texts += kFieldEnd;
        }
        // A code without a row in the query adds nothing here.
        m_texts += storedTexts.value(code);
        endPiece();
    }
    m_texts.shrink_to_fit();
    m_starts.shrink_to_fit();
}

bool SearchIndex::contains(size_t article, const Word& word) const
{
    // Article 3 owns pieces 6 and 7. Only the first was stored without accents, so each piece is
    // compared with its own form of the word.
    return piece(2 * article).find(word.folded) != std::string_view::npos ||
           piece(2 * article + 1).find(word.exact) != std::string_view::npos;
}

std::string_view SearchIndex::piece(size_t number) const
{
    return {m_texts.data() + m_starts[number], m_starts[number + 1] - m_starts[number]};
}

} // namespace vendora

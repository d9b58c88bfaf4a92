#pragma once

#include <QObject>

#include <optional>
#include <string>
#include <vector>

namespace vendora {

struct MyApp;

/// The text with its accented Latin letters made plain; their case stays.
QString TreuAccents(QString text);

/// The searchable texts of `dbArticles`, folded once and packed as UTF-8 into one block.
/// It is built by the first search of each catalogue version and outlives the catalogue screen.
class SearchIndex : public QObject {
public:
    /// A search word, made ready for comparing.
    struct Word {
        explicit Word(const QString& word);

        std::string exact;
        std::string folded; ///< for the description, which alone ignores accents
    };

    using QObject::QObject;

    /// Builds the index anew when `dbArticles` has been replaced.
    void update(MyApp& myapp);

    /// Whether the word occurs in the description, brand, code, long description or barcode of the
    /// article at that position of `dbArticles`.
    bool contains(size_t article, const Word& word) const;

private:
    /// Each article has two pieces: its description, and its other fields.
    std::string_view piece(size_t number) const;

    std::optional<int> m_version;
    std::string m_texts;
    std::vector<quint32> m_starts; ///< of each piece, and the end of the last
};

} // namespace vendora

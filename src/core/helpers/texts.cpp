/*
 * Independent text helpers for splitting, search input, upper case and byte limits.
 */
#include "core/helpers/texts.h"

namespace vendora {

QStringList split(const QString& text, const QString& separator)
{
    QStringList pieces = text.split(separator);
    // Splitting always yields a piece, so last() is valid; "" leaves the list empty here, hence
    // the next check.
    if (pieces.last().isEmpty()) {
        pieces.removeLast();
    }
    if (!pieces.isEmpty() && pieces.first().isEmpty()) {
        pieces.removeFirst();
    }
    return pieces;
}

bool isSearchText(const QString& text)
{
    return !text.isEmpty() && text != u"text" && text != u"Buscar";
}

QString asciiUpper(QString text)
{
    for (QChar& character : text) {
        if (character >= u'a' && character <= u'z') {
            character = character.toUpper();
        }
    }
    return text;
}

QString leftBytes(const QString& text, qsizetype bytes)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= bytes) {
        return text;
    }
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // The byte at `bytes` is the first one cut off. With "aé" and 2 bytes it continues the é, so
    // the cut moves back to 1 and leaves "a".
    while (bytes > 0 && continuesCharacter(utf8.at(bytes))) {
        --bytes;
    }
    return QString::fromUtf8(utf8.first(bytes));
}

} // namespace vendora

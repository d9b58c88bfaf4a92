/*
 * Turns the bytes of SQLite texts and blobs into strings and back without losing a byte. Reading
 * tries Qt's decoder first and falls back to decodeInto, which writes a byte outside valid UTF-8
 * as one lone low surrogate. Writing reverses this: sqlBytes asks holdsRawBytes whether a string
 * carries such units or a mark, and if so copies runs of plain characters as UTF-8 and the escaped
 * units as single bytes. Both directions rely on the same constants, so a change to one side must
 * be made to the other.
 */
#include "platform/sql/sql_text.h"

#include <algorithm>

namespace vendora {
namespace {

constexpr char16_t kEscape = 0xdc00;
constexpr char16_t kBlob = kEscape;
/// Alone, as no text read from SQLite can be: the escaped bytes run from U+DC80.
constexpr char16_t kNull = kEscape + 1;

bool isEscapedByte(char16_t unit)
{
    // Bytes below 0x80 are valid by themselves and never escaped, which leaves U+DC00 and U+DC01
    // free as marks.
    return unit >= kEscape + 0x80 && unit <= kEscape + 0xff;
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xc0) == 0x80;
}

/// The length of the valid UTF-8 sequence at the start of `bytes`, and its code point; 0 when
/// none starts there. Overlong forms, surrogates and code points above U+10FFFF are not valid.
int validSequence(std::string_view bytes, char32_t& point)
{
    // Needs at least one byte; decodeInto stops before the view is empty.
    const auto lead = static_cast<unsigned char>(bytes.front());
    int length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    // 0xc0 and 0xc1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        point = lead & 0x1f;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        point = lead & 0x0f;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        point = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes counts as invalid, and its bytes are escaped one
    // by one.
    if (std::ssize(bytes) < length) {
        return 0;
    }
    for (int at = 1; at < length; ++at) {
        const auto byte = static_cast<unsigned char>(bytes[static_cast<size_t>(at)]);
        if (!isContinuation(byte)) {
            return 0;
        }
        // Each continuation byte adds six bits: for C3 89 the lead gives 3, and 3 * 64 + 9 is 201,
        // U+00C9.
        point = (point << 6) | (byte & 0x3f);
    }
    const bool surrogate = point >= 0xd800 && point <= 0xdfff;
    // E0 82 80 yields 0x80, below the least of 0x800 for three bytes, and so is refused as
    // overlong.
    return point < least || point > 0x10ffff || surrogate ? 0 : length;
}

bool isAscii(std::string_view bytes)
{
    return std::ranges::none_of(bytes, [](char byte) { return (byte & 0x80) != 0; });
}

/// Appends what the bytes read as to `out`.
void decodeInto(std::string_view bytes, QString& out)
{
    while (!bytes.empty()) {
        char32_t point = 0;
        const int length = validSequence(bytes, point);
        if (length == 0) {
            // A byte 0xC9 that starts no sequence becomes U+DCC9. Only that byte is skipped, so a
            // valid sequence right behind it is still found.
            out.append(
                QChar(static_cast<char16_t>(kEscape + static_cast<unsigned char>(bytes[0]))));
            bytes.remove_prefix(1);
            continue;
        }
        out.append(QChar::fromUcs4(point));
        bytes.remove_prefix(static_cast<size_t>(length));
    }
}

} // namespace

QString textFromSql(std::string_view bytes)
{
    if (bytes.empty()) {
        return {};
    }
    const QByteArrayView view(bytes.data(), std::ssize(bytes));
    if (isAscii(bytes) || view.isValidUtf8()) {
        QString text = QString::fromUtf8(view);
        // Qt's test of UTF-8 may let through what its decoder would not write back.
        if (!holdsRawBytes(text)) {
            return text;
        }
    }
    QString text;
    // No sequence yields more UTF-16 units than it has bytes, so this is enough room.
    text.reserve(std::ssize(bytes));
    decodeInto(bytes, text);
    return text;
}

QString blobFromSql(std::string_view bytes)
{
    // The mark comes first even when there are no bytes, which keeps an empty blob apart from an
    // empty text.
    QString text(1, QChar(kBlob));
    text.reserve(std::ssize(bytes) + 1);
    decodeInto(bytes, text);
    return text;
}

QString nullFromSql()
{
    return {1, QChar(kNull)};
}

bool standsForNull(QStringView text)
{
    return text.size() == 1 && text.front().unicode() == kNull;
}

bool holdsRawBytes(QStringView text)
{
    if (text.startsWith(QChar(kBlob)) || standsForNull(text)) {
        return true;
    }
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
        // The low half of a real pair can fall in the escaped range: U+1F480 is U+D83D U+DC80.
        // Pairs are therefore stepped over whole.
        if (QChar::isHighSurrogate(unit) && at + 1 < text.size() &&
            QChar::isLowSurrogate(text[at + 1].unicode())) {
            ++at;
        } else if (isEscapedByte(unit)) {
            return true;
        }
    }
    return false;
}

SqlBytes sqlBytes(QStringView text)
{
    if (!holdsRawBytes(text)) {
        return {.bytes = text.toUtf8()};
    }
    SqlBytes result;
    if (standsForNull(text)) {
        result.null = true;
        return result;
    }
    if (text.startsWith(QChar(kBlob))) {
        result.blob = true;
        text = text.sliced(1);
    }
    // One UTF-16 unit takes at most three bytes in UTF-8.
    result.bytes.reserve(text.size() * 3);
    qsizetype run = 0; // where the characters to write as UTF-8 begin
    // Runs one step past the last character to write the final run. "A", U+DCC9, "B" gives "A",
    // the byte 0xC9, and then "B" at that extra step.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        const bool end = at == text.size();
        const char16_t unit = end ? 0 : text[at].unicode();
        if (!end && QChar::isHighSurrogate(unit) && at + 1 < text.size() &&
            QChar::isLowSurrogate(text[at + 1].unicode())) {
            ++at;
            continue;
        }
        if (end || isEscapedByte(unit)) {
            result.bytes.append(text.sliced(run, at - run).toUtf8());
            if (!end) {
                result.bytes.append(static_cast<char>(unit - kEscape));
            }
            run = at + 1;
        }
    }
    return result;
}

QString readableText(const QString& text)
{
    if (!holdsRawBytes(text)) {
        return text;
    }
    // The NULL mark lies below the escaped range, so the loop further down would leave it in the
    // text.
    if (standsForNull(text)) {
        return {};
    }
    QString readable = text.startsWith(QChar(kBlob)) ? text.sliced(1) : text;
    for (QChar& character : readable) {
        if (isEscapedByte(character.unicode())) {
            character = QChar(static_cast<char16_t>(character.unicode() - kEscape));
        }
    }
    return readable;
}

} // namespace vendora

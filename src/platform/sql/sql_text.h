#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <string_view>

namespace vendora {

// SQLite tells texts and blobs apart by their bytes, whatever encoding they are in, and so does a
// code read from it: two values that SQLite holds as different read as different strings, and a
// string read from SQLite is bound again as the very value that it was read from.
//
// A text that is valid UTF-8 reads as itself. Each byte that is not part of valid UTF-8, such as
// the Latin-1 "É" of a back office that writes another encoding, reads as the lone surrogate
// U+DC00 + byte, which no valid UTF-8 reads as. A blob reads as U+DC00 followed by its bytes read
// as a text.

/// The string that stands for a text of these bytes.
QString textFromSql(std::string_view bytes);

/// The string that stands for a blob of these bytes.
QString blobFromSql(std::string_view bytes);

/// The string that stands for a code that is NULL: it is bound as NULL again, and so matches no
/// row, and no code that is a text or a blob, the empty one included. It reads as no text.
QString nullFromSql();

bool standsForNull(QStringView text);

/// How a string is bound.
struct SqlBytes {
    QByteArray bytes;
    bool blob = false;
    bool null = false;
};

/// Whether the string stands for anything but the UTF-8 of its characters: a text that is not
/// valid UTF-8, a blob, or NULL.
bool holdsRawBytes(QStringView text);

/// What the string stands for: its UTF-8, or the bytes that it was read from.
SqlBytes sqlBytes(QStringView text);

/// The string as a user reads it: each byte that is not part of valid UTF-8 as the Latin-1
/// character of that byte, and a blob as the text of its bytes. For codes and descriptions, which
/// a back office may write in another encoding.
QString readableText(const QString& text);

} // namespace vendora

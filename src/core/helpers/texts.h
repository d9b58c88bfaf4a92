#pragma once

#include <QStringList>

namespace vendora {

/// The pieces of `text` between separators. An empty first and an empty last piece are dropped,
/// those in between stay: ";a;;b;" gives "a", "" and "b".
QStringList split(const QString& text, const QString& separator);

/// Whether a text asks for a search: "" and the placeholders "text" and "Buscar" do not.
bool isSearchText(const QString& text);

/// Raises a to z and no other letter, as SQLite's `upper` does.
QString asciiUpper(QString text);

/// The longest start of `text` that takes at most `bytes` in UTF-8; no character is split.
QString leftBytes(const QString& text, qsizetype bytes);

} // namespace vendora

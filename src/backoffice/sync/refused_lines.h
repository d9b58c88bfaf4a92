#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace vendora {

struct MyApp;

/// The file of the data directory that remembers the SQL-lines files that passed a bound of
/// their run, so that none of them runs again, from the archive or from the web server.
inline constexpr QLatin1StringView kRefusedLinesFile("refusedlines.txt");

/// What tells one SQL-lines file from another; empty when the file cannot be read.
QByteArray linesDigest(const QString& path);

/// Whether a file of this digest has passed a bound before.
bool wasRefused(const MyApp& myapp, const QByteArray& digest);

/// Remembers the digest, beside a few of the latest.
void rememberRefused(const MyApp& myapp, const QByteArray& digest);

/// The file of the data directory that remembers how long the runs of SQL-lines files that the
/// app's end cut short took, so that a file's bound of time holds across starts.
inline constexpr QLatin1StringView kStoppedLinesFile("stoppedlines.txt");

/// How long the runs of a file of this digest that the app's end cut short have taken.
std::chrono::milliseconds timeSpent(const MyApp& myapp, const QByteArray& digest);

/// Remembers it, beside a few of the latest; nothing forgets it.
void rememberTimeSpent(const MyApp& myapp, const QByteArray& digest,
                       std::chrono::milliseconds spent);

} // namespace vendora

#pragma once

#include "support/test_app.h"

#include <memory>

namespace vendora {

constexpr int kLargeCatalogue = 20'000;
constexpr int kHugeCatalogue = 100'000;

/// The code of a generated article, counted from 1.
QString generatedArticle(int number);

/// Writes a database in the app's layout, which also serves as a sync database. Besides the
/// articles it has three tariff rows and two unit rows for each, 5,000 discount rows of every kind,
/// 500 running promotions, and the customer C1. It is the same every time.
void writeGeneratedCatalogue(const QString& path, int articles);

/// Packs a sync database into a sync archive, as the back office publishes it: zipped, then
/// encrypted under `passphrase`.
void packSyncArchive(const QString& database, const QString& archive, const QString& passphrase);

/// What SQLite does at the least to install a sync database: each table that the app copies from it
/// is emptied and refilled in one statement, in one transaction.
void copyTablesBare(Database& database, const QString& syncDatabase);

/// The app on such a database, with C1 logged in and the stored settings read. The net prices and
/// the cached articles are left to the caller.
std::shared_ptr<TestApp> appWithCatalogue(int articles);

} // namespace vendora

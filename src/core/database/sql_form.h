#pragma once

#include <QString>

namespace vendora {

/// SQL in one form for any way of writing it: without comments, in lower case but for what quotes
/// hold, and with one space only where two words would otherwise meet.
QString sqlForm(const QString& sql);

/// Whether `found`, the `sqlForm` of a CREATE TABLE, is `own` or `own` with plain columns added
/// at its end, as ALTER TABLE ADD COLUMN adds them: none with a constraint that can fail a write
/// (CHECK, REFERENCES) nor one that is computed (GENERATED, AS).
bool isLayoutWithAddedColumns(const QString& found, const QString& own);

} // namespace vendora

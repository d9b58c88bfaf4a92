#pragma once

#include <QString>

namespace vendora {

/// What narrows the receipts or the past documents; "" is no condition.
struct RecordFilter {
    QString from; ///< YYYYMMDD, included
    QString to;
    QString text;
    QString kind; ///< of a document

    /// A record without a date passes no bound.
    bool admitsDate(const QString& date) const;

    /// The search text in capitals; "" also for the search panel's placeholders.
    QString searchText() const;

    /// The same without the letter A, with which customers write the series before a number.
    QString searchNumber() const { return searchText().remove(u'A'); }
};

} // namespace vendora

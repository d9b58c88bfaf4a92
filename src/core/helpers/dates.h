#pragma once

#include "platform/time/clock.h"

// Dates are stored and exchanged as the eight digits YYYYMMDD.
namespace vendora {

/// YYYYMMDD; "" for an invalid date.
QString dateAsDB(QDate date);

/// "YYYYMMDD hh:mm:00".
QString dateTimeAsDB(const QDateTime& moment);

/// YYYYMMDDhhmmss.
QString stampOf(const QDateTime& moment);

/// The date that a text starts with; invalid when it starts with none.
QDate DBDateToStruct(const QString& date);

/// Today by the local clock, as YYYYMMDD.
QString localDate(const Clock& clock);

/// This minute by the local clock, as "YYYYMMDD hh:mm:00".
QString localDateTime(const Clock& clock);

/// This second by the local clock, as YYYYMMDDhhmmss: an order number or a session id.
QString localStamp(const Clock& clock);

/// Today by the UTC clock, as YYYYMMDD: the day by which prices and promotions are valid.
QString GetCurrentTimeAsDB(const Clock& clock);

/// Whether today (UTC) lies in the range, both ends included; false unless both are full dates.
bool DateBetweenDates(const Clock& clock, const QString& from, const QString& to);

/// YYYYMMDD as it is shown, DD-MM-YYYY; "" for "" and for "nil".
QString RetornaData(const QString& date);

} // namespace vendora

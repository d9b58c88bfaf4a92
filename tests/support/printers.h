#pragma once

#include "platform/sql/sql_value.h"

#include <QDebug>

#include <ostream>

// How GoogleTest shows these values when an expectation fails.

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << QDebug::toString(text).toStdString();
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << QDebug::toString(bytes).toStdString();
}
QT_END_NAMESPACE

namespace vendora {

inline void PrintTo(const SqlValue& value, std::ostream* out)
{
    *out << (value.isNull() ? "NULL" : value.toText().toStdString());
}

} // namespace vendora

#pragma once

#include <QDateTime>

namespace vendora {

/// The only source of the date and time.
class Clock {
public:
    virtual ~Clock() = default;

    /// This moment in the device's time zone.
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace vendora

#pragma once

#include <QString>

#include <chrono>

namespace vendora {

/// How a screen or overlay comes or goes. Slides are named for the direction of travel.
struct Transition {
    enum class Effect { None, Fade, ZoomFade, SlideLeft, SlideRight, SlideUp, SlideDown };

    Effect effect = Effect::None;
    std::chrono::milliseconds duration{0};
};

using Effect = Transition::Effect;

struct NoParameters {};

/// The name of a screen or overlay, tied to the type of its parameters.
template <typename Parameters = NoParameters>
struct Route {
    const char* id;

    QString name() const { return QString::fromLatin1(id); }
    bool operator==(const QString& other) const { return other == QLatin1StringView(id); }
};

} // namespace vendora

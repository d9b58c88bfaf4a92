#pragma once

#include <QString>

#include <chrono>

namespace vendora {

// Every text and duration in the app is written with these: u"Cesta"_s, 250ms.
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

} // namespace vendora

#pragma once

#include "core/screens/app_screen.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `contacto` and `consultas`: a page that is only read, and left for the home screen.
class InformationScreen : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")

public:
    using AppScreen::AppScreen;

    Q_INVOKABLE void goHome();
};

} // namespace vendora

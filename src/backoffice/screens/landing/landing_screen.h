#pragma once

#include "core/screens/app_screen.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `identify`: the company's logo, over which the login overlay opens a second later.
class LandingScreen : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QString company READ company CONSTANT)
    Q_PROPERTY(QString logo READ logo CONSTANT)
    Q_PROPERTY(LogoStyle logoStyle READ logoStyle CONSTANT)

public:
    enum class LogoStyle { NameOnly, Stretched, Small, Fitted };
    Q_ENUM(LogoStyle)

    using AppScreen::AppScreen;

    QString company() const { return myapp.settings.nomEmpresa; }
    QString logo() const { return myapp.settings.logoEmpresa; }
    LogoStyle logoStyle() const;

protected:
    void onDidShow() override;
    void onWillHide() override;

private:
    std::unique_ptr<Timer> m_loginDelay;
};

} // namespace vendora

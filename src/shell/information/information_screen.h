#pragma once

#include "core/screens/app_screen.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vendora {

/// The address of one of the company's own pages, such as "contacto.html", which each edition
/// brings among the app's resources.
QUrl companyPage(const Settings& settings, const QString& page);

/// `contacto` and `consultas`: a page that is only read, and left for the home screen.
class InformationScreen : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QUrl contactPage READ contactPage CONSTANT)

public:
    using AppScreen::AppScreen;

    QUrl contactPage() const { return companyPage(myapp.settings, u"contacto.html"_s); }

    Q_INVOKABLE void goHome();
};

} // namespace vendora

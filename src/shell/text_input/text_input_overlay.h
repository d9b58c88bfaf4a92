#pragma once

#include "core/screens/app_screen.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `popupText`: asks for one line of text and hands it, as typed, to the screen beneath.
class TextInputOverlay : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString labelbutton READ labelbutton CONSTANT)
    Q_PROPERTY(QString valor READ valor CONSTANT)

public:
    using AppScreen::AppScreen;

    QString label() const { return m_parameters.label; }
    QString labelbutton() const { return m_parameters.labelbutton; }
    QString valor() const { return m_parameters.valor; }

    Q_INVOKABLE void accept(const QString& text);
    Q_INVOKABLE void dismiss();

protected:
    void onCreate() override;
    void onWillHide() override;

private:
    TextInputParameters m_parameters;
    std::optional<resultatText> m_result;
};

} // namespace vendora

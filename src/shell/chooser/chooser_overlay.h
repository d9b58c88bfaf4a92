#pragma once

#include "core/screens/app_screen.h"
#include "shell/chooser/choice_model.h"

namespace vendora {

/// `popup`: lets the user pick one thing from a menu or a list, and tells the screen beneath.
class ChooserOverlay : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(Form form READ form CONSTANT)
    Q_PROPERTY(QPointF anchor READ anchor CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString firstHeading READ firstHeading CONSTANT)
    Q_PROPERTY(QString secondHeading READ secondHeading CONSTANT)
    Q_PROPERTY(vendora::ChoiceModel* choices READ choices CONSTANT)

public:
    /// How a mode is laid out.
    enum Form { BarMenu, RowMenu, PromotionMenu, CentredList, TopList, Table, Favourites };
    Q_ENUM(Form)

    using AppScreen::AppScreen;

    Form form() const;
    QPointF anchor() const { return m_parameters.anchor; }
    QString title() const { return m_title; }
    QString firstHeading() const { return m_headings.label; }
    QString secondHeading() const { return m_headings.secondColumn; }
    ChoiceModel* choices() { return &m_choices; }

    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void dismiss();

    /// Adds a favourites list; false when the name is refused.
    Q_INVOKABLE bool createList(const QString& name);
    Q_INVOKABLE void deleteList(int row);

protected:
    void onCreate() override;
    void onWillShow() override;
    void onWillHide() override;

private:
    void reload();
    void finish(resultatSeleccio result);

    ChooserParameters m_parameters;
    QString m_title;
    Choice m_headings;
    ChoiceModel m_choices;
    std::optional<resultatSeleccio> m_result;
};

} // namespace vendora

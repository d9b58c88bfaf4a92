/*
 * Joins the view of the hub to the app's state: the view reads the properties and calls the
 * invokable methods, and overlays hand their results back through the overridden callbacks. The
 * carousel, the tiles and the first run are members given out by address, so these pointers stay
 * the same while their contents change. Values worked out from the app's state have no signal of
 * their own; the view reads them again when `refreshed` is emitted.
 */
#pragma once

#include "core/screens/app_screen.h"
#include "shell/home/carousel.h"
#include "shell/home/first_run.h"

namespace vendora {

/// `menu`: the hub of the app, with its toolbar, the highlights and the featured tiles.
class HomeScreen : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QString company READ company CONSTANT)
    Q_PROPERTY(vendora::Carousel* carousel READ carousel CONSTANT)
    Q_PROPERTY(vendora::FeatureModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(vendora::FirstRun* firstRun READ firstRun CONSTANT)
    Q_PROPERTY(int columns READ columns NOTIFY refreshed)
    Q_PROPERTY(int cartCount READ cartCount NOTIFY refreshed)
    Q_PROPERTY(bool hasDocuments READ hasDocuments NOTIFY refreshed)

public:
    explicit HomeScreen(MyApp& myapp);

    QString company() const { return myapp.settings.nomEmpresa; }
    Carousel* carousel() { return &m_carousel; }
    FeatureModel* tiles() { return &m_tiles; }
    FirstRun* firstRun() { return &m_firstRun; }
    int columns() const;
    int cartCount() const;
    bool hasDocuments() const { return myapp.hihaDocCom; }

    Q_INVOKABLE void search();
    Q_INVOKABLE void showUsualProducts();
    Q_INVOKABLE void showFavourites();
    Q_INVOKABLE void showCart();
    Q_INVOKABLE void showDocuments();
    Q_INVOKABLE void showSideMenu();
    Q_INVOKABLE void openHighlight(int page);
    Q_INVOKABLE void openTile(int position);

    void validateUser(const std::optional<resultatValidacio>& result) override;
    void popupSelect(const std::optional<resultatSeleccio>& result) override;
    void resumeSearch(const resultatCerca& result) override;
    // Defined in home_side_menu.cpp, with the actions it starts.
    void resumeSettings(const std::optional<resultatOpcio>& result) override;
    void onRecordsReloaded() override { Refresh(); }

signals:
    // Announces `columns`, `cartCount` and `hasDocuments` together, so a change to one of them
    // reaches the view only after a `Refresh`.
    void refreshed();

protected:
    void onCreate() override;
    void onWillShow() override;
    void onDidShow() override;
    void onRotate() override;
    void onOverlayWillHide() override;

private:
    static constexpr Transition kForward{Effect::SlideLeft, 150ms};

    /// Reads the pictures, the cart and the documents flag again.
    void Refresh();

    /// As `claimPopup`, for the search panel and the side menu.
    bool claimPanel();
    void askToLogIn();
    /// False for a guest, who is asked to log in.
    bool requireLogin();
    void follow(const Feature& feature);
    void openCategory(const QString& category);
    // Needs `selectedCategoria` to be set first.
    void browseSelectedCategory();
    void carryOut(const resultatOpcio& choice);
    void showQueryAnswer(const QString& answer);

    Carousel m_carousel;
    FeatureModel m_tiles;
    FirstRun m_firstRun;
    // Set when the search panel or the side menu is asked for; cleared by their result, by an
    // overlay that starts to hide, or by a second `claimPanel`.
    bool m_panelOpen = false;
};

} // namespace vendora

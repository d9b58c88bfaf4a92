#pragma once

#include "catalogue/browse/catalogue_model.h"
#include "catalogue/browse/row_sales.h"
#include "core/screens/app_screen.h"
#include "pricing/cart_figures.h"

namespace vendora {

/// `catalogo`: the articles as a list, a grid of pictures or a replenishment list, narrowed by one
/// filter at a time. Rows name their article by its code.
class CatalogueScreen : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(vendora::CatalogueModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool showsStock READ showsStock NOTIFY changed)
    Q_PROPERTY(bool loggedIn READ loggedIn NOTIFY changed)
    Q_PROPERTY(int cartLines READ cartLines NOTIFY changed)
    Q_PROPERTY(bool filterBarShown READ filterBarShown NOTIFY changed)

public:
    CatalogueScreen(MyApp& myapp, SearchIndex& index);

    CatalogueModel* rows() { return &m_rows; }
    bool showsStock() const { return !myapp.settings.TipoStock.isEmpty(); }
    bool loggedIn() const { return myapp.isLoggedIn(); }
    int cartLines() const { return cartBadgeCount(myapp); }
    bool filterBarShown() const { return m_filterBarShown; }

    // The bars.
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void search();
    Q_INVOKABLE void showUsualProducts();
    Q_INVOKABLE void chooseFavourites();
    Q_INVOKABLE void openCart();
    Q_INVOKABLE void chooseLayout();
    Q_INVOKABLE void removeFilter();

    // The rows.
    Q_INVOKABLE void openSheet(const QString& code);
    Q_INVOKABLE void tapPicture(const QString& code);
    Q_INVOKABLE void increase(const QString& code) { step(code, StepDirection::Up); }
    Q_INVOKABLE void decrease(const QString& code) { step(code, StepDirection::Down); }
    Q_INVOKABLE void addToCart(const QString& code);
    /// `anchor` is where a menu of several promotions has its corner, in window coordinates.
    Q_INVOKABLE void onClickPromoButton(const QString& code, QPointF anchor);

    /// Keeps the list's offset at a turn of the device, for the next unfiltered catalogue.
    Q_INVOKABLE void rememberPosition(double offset) { myapp.tableViewPosition = -offset; }

    void validateUser(const std::optional<resultatValidacio>& result) override;
    void popupSelect(const std::optional<resultatSeleccio>& result) override;
    void popupVenta(const std::optional<resultatVenta>& result) override;
    void resumeSearch(const resultatCerca& result) override;
    void onRecordsReloaded() override { redraw(); }

signals:
    void changed();

protected:
    void onWillShow() override;
    void onWillHide() override { m_thumbnails.stop(); }

private:
    void openFiltered(const CatalogueParameters& given);
    void showFavourites(const QString& list);
    void applyFilter(CatalogueFilter kind = CatalogueFilter::None, const QString& value = {});
    void clearFilter();

    void step(const QString& code, StepDirection direction);
    void openSale(const QString& code);
    void redraw();

    ArticleList m_articles;
    ThumbnailLoader m_thumbnails;
    CatalogueModel m_rows;
    bool m_filterBarShown = false;
    bool m_shownBefore = false;
    bool m_wentToSheet = false;
};

} // namespace vendora

#pragma once

#include "catalogue/media/media_model.h"
#include "catalogue/sheet/product_sheet.h"
#include "core/screens/app_screen.h"

namespace vendora {

/// `fichaproducto`: one article in full. It lives for one opening, and goes back to its opener.
class ProductScreen : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(vendora::ProductSheet sheet READ sheet NOTIFY changed)
    Q_PROPERTY(vendora::MediaModel* media READ media CONSTANT)
    Q_PROPERTY(bool shareable READ shareable NOTIFY changed)

public:
    using AppScreen::AppScreen;

    ProductSheet sheet() const { return m_sheet; }
    MediaModel* media() { return &m_media; }
    bool shareable() const { return myapp.settings.shareInfo; }

    Q_INVOKABLE void goBack();
    Q_INVOKABLE void showOptions();
    Q_INVOKABLE void showTiers();
    Q_INVOKABLE void chooseFavourites();
    Q_INVOKABLE void addToCart();
    Q_INVOKABLE void refreshStock();
    /// Adds one of the sheet's `promotionChoices` or, without a choice, its only promotion.
    Q_INVOKABLE void addPromotion(int choice = -1);
    /// Opens the image viewer on a file of the strip, or else on the main picture.
    Q_INVOKABLE void viewPicture(const QString& file = {});
    Q_INVOKABLE void openMedia(const QString& name);

    void validateUser(const std::optional<resultatValidacio>& result) override;
    void popupSelect(const std::optional<resultatSeleccio>& result) override;
    void popupVenta(const std::optional<resultatVenta>& result) override;
    void onRecordsReloaded() override { redraw(); }

signals:
    void changed();

protected:
    void onWillShow() override;
    void onRotate() override;
    void onWillHide() override;

private:
    /// `claimPopup` for what only customers get; a guest is asked to log in.
    bool claimCustomerPopup();
    void share();
    void redraw();

    ProductParameters m_given;
    QString m_opener;
    ProductSheet m_sheet;
    MediaModel m_media;
};

} // namespace vendora

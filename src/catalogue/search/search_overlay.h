#pragma once

#include "catalogue/search/code_scanner.h"
#include "catalogue/search/search_entry_model.h"
#include "catalogue/search/search_items.h"
#include "core/screens/app_screen.h"

namespace vendora {

/// `searchmenu`: searching by text, category, brand, barcode or kind of document. It filters
/// nothing itself: the screen beneath acts on the choice.
class SearchOverlay : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(bool opensKeyboard READ opensKeyboard CONSTANT)
    Q_PROPERTY(bool offersScanner READ offersScanner CONSTANT)
    Q_PROPERTY(bool offersBrands READ offersBrands CONSTANT)
    Q_PROPERTY(bool showsBrands READ showsBrands NOTIFY filled)
    Q_PROPERTY(bool listsNothing READ listsNothing NOTIFY filled)
    Q_PROPERTY(bool tiled MEMBER m_tiled NOTIFY styleChanged)
    Q_PROPERTY(vendora::SearchEntryModel* entries READ entries CONSTANT)
    Q_PROPERTY(vendora::CodeScanner* scanner READ scanner CONSTANT)

public:
    explicit SearchOverlay(MyApp& myapp);

    bool opensKeyboard() const { return myapp.settings.isObradorNiveo(); }
    bool offersScanner() const { return myapp.settings.QRScanner; }
    bool offersBrands() const;
    bool showsBrands() const;
    /// Whether categories or brands are due, and there are none.
    bool listsNothing() const;
    SearchEntryModel* entries() { return &m_entries; }
    CodeScanner* scanner() { return &m_scanner; }

    Q_INVOKABLE void searchText();
    Q_INVOKABLE void activate(int row);
    /// Filters by the category whose subcategories are on show.
    Q_INVOKABLE void applyCurrent();
    Q_INVOKABLE void toggleBrands();
    Q_INVOKABLE void dismiss();

signals:
    void textChanged();
    void styleChanged();
    /// The entries have been replaced, and `topRow` should be the first in sight.
    void filled(int topRow);

protected:
    void onCreate() override;
    void onRotate() override;
    void onWillHide() override;

private:
    bool showsCategories() const;
    bool wantsTiles() const;
    SearchItems loadItems() const;
    SearchEntryModel::Entry entryOf(const SearchItem& item) const;
    /// Lists the subcategories of `category` ("" for none), with the entry of `top` in sight.
    void fill(const QString& category, const QString& top = {});

    void activateCategory(const QString& code);
    void chooseCategory(const QString& code);
    void chooseSearch(resultatCerca::Kind kind, const QString& valor);
    void chooseBarcode(const QString& barcode);
    void finish(resultatCerca result);

    QString m_text;
    QString m_current; ///< the category whose subcategories are on show
    bool m_tiled = false;
    SearchEntryModel m_entries;
    CodeScanner m_scanner;
    std::optional<resultatCerca> m_result;
};

} // namespace vendora

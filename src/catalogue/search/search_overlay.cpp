/*
 * Turns a typed text, a tapped entry or a scanned barcode into one `resultatCerca` and hands it to
 * the screen beneath. What is listed follows `myapp.tipoSearch`, which belongs to the application
 * and so outlasts the overlay, and `m_current`, the open category; `fill` rebuilds the entries
 * from both. A choice ends in `finish`, which stores the result and starts the closing. The result
 * is delivered in `onWillHide`, so that closing without a choice leaves the screen beneath as it
 * was.
 */
#include "catalogue/search/search_overlay.h"

#include "core/diagnostics/usage.h"
#include "core/helpers/lookups.h"
#include "core/helpers/pictures.h"

namespace vendora {

namespace {

// The values of `tipoSearch`.
constexpr auto kCategories = "producte"_L1;
constexpr auto kBrands = "marcas"_L1;
constexpr auto kReceipts = "cob"_L1;
constexpr auto kDocuments = "doc"_L1;

/// A search for products resumes with the brands when it was left there.
QString modeFor(SearchScope scope, const QString& lastMode)
{
    // A last mode of receipts or documents, left by an earlier opening with another scope, falls
    // back to categories here.
    if (scope == SearchScope::producte) {
        return lastMode == kBrands ? kBrands : kCategories;
    }
    return scope == SearchScope::cob ? kReceipts : kDocuments;
}

} // namespace

SearchOverlay::SearchOverlay(MyApp& myapp) : AppScreen(myapp), m_scanner(myapp.platform)
{
    connect(&m_scanner, &CodeScanner::codeRead, this, &SearchOverlay::chooseBarcode);
}

bool SearchOverlay::offersBrands() const
{
    return myapp.settings.showMarcas && anyRow(myapp, "MARCAS");
}

bool SearchOverlay::showsBrands() const
{
    return myapp.tipoSearch == kBrands;
}

bool SearchOverlay::listsNothing() const
{
    // Receipts are left out because `loadItems` has no entries for them, so an empty list is their
    // normal state.
    return (showsCategories() || showsBrands()) && m_entries.rowCount() == 0;
}

void SearchOverlay::searchText()
{
    // The overlay may be closed during the delay, hence the check. `m_text` is read when the delay
    // ends, so text that arrives in the meantime still counts.
    after(150ms, [this] {
        if (isShown()) {
            chooseSearch(resultatCerca::Kind::buscar, m_text);
        }
    });
}

void SearchOverlay::activate(int row)
{
    // The entry is held by value because its code is passed by reference down to `fill`, which
    // replaces the model's entries while the code is still in use.
    const SearchEntryModel::Entry entry = m_entries.at(row);
    // The two extra tiles are told by their kind before the mode is looked at, since they carry no
    // code of their own.
    if (entry.kind == SearchEntryModel::BackTile) {
        fill({});
    } else if (entry.kind == SearchEntryModel::FilterTile) {
        applyCurrent();
    } else if (showsCategories()) {
        activateCategory(entry.codigo);
    } else if (showsBrands()) {
        chooseSearch(resultatCerca::Kind::marca, entry.codigo);
    } else {
        finish({.tipofiltro = resultatCerca::Kind::taula, .valor = entry.codigo});
    }
}

void SearchOverlay::applyCurrent()
{
    UserStat(myapp, UsageEvent::Category, m_current);
    chooseCategory(m_current);
}

void SearchOverlay::toggleBrands()
{
    // Switching between categories and brands leaves `m_tiled` valid, because `wantsTiles` treats
    // the two alike. The `fill` below also clears the open category, without which tiled brands
    // would get the back and filter tiles.
    myapp.tipoSearch = showsBrands() ? kCategories : kBrands;
    fill({});
}

void SearchOverlay::dismiss()
{
    close({Effect::SlideLeft, 500ms});
}

void SearchOverlay::onCreate()
{
    const auto given = parameters(routes::searchmenu).value_or(SearchParameters{});
    // The mode must be settled before `wantsTiles` and `fill`, which both read it, and `m_tiled`
    // before `fill`, which builds the entries by it.
    myapp.tipoSearch = modeFor(given.tipo, myapp.tipoSearch);
    m_text = myapp.valorSearch;
    m_tiled = wantsTiles();
    fill(given.categoria);
}

void SearchOverlay::onRotate()
{
    // Pictures and the extra tiles are put in while the entries are built, so a change of style
    // means listing the same category again.
    if (m_tiled != wantsTiles()) {
        m_tiled = wantsTiles();
        emit styleChanged();
        fill(m_current);
    }
}

void SearchOverlay::onWillHide()
{
    m_scanner.close();
    // Set by `finish` alone; a plain `dismiss` leaves it empty.
    if (m_result) {
        beneath().resumeSearch(*m_result);
    }
}

bool SearchOverlay::showsCategories() const
{
    return myapp.tipoSearch == kCategories;
}

bool SearchOverlay::wantsTiles() const
{
    return myapp.settings.tipusCategoria == 1 && (showsCategories() || showsBrands());
}

SearchItems SearchOverlay::loadItems() const
{
    if (showsCategories()) {
        return myapp.settings.tipusCategoria == 1 ? categoryLevel(myapp, m_current)
                                                  : categoryTree(myapp, m_current);
    }
    if (showsBrands()) {
        return carriedBrands(myapp);
    }
    return myapp.tipoSearch == kDocuments ? documentKinds() : SearchItems{};
}

SearchEntryModel::Entry SearchOverlay::entryOf(const SearchItem& item) const
{
    SearchEntryModel::Entry entry{.codigo = item.codigo, .label = item.descripcion};
    // Tiles show one level at a time, so the marks for subcategories and for the expanded category
    // are needed in the list style alone.
    if (m_tiled) {
        entry.picture = findPicture(myapp.dataPath(u"categorias"_s), item.codigo).value_or(QUrl());
    } else if (!item.proviene.isEmpty()) {
        entry.kind = SearchEntryModel::Subcategory;
    } else if (showsCategories() && !m_current.isEmpty() && item.codigo == m_current) {
        entry.kind = SearchEntryModel::Expanded;
    }
    return entry;
}

void SearchOverlay::fill(const QString& category, const QString& top)
{
    // Assigned before the loop because `loadItems` and `entryOf` read it.
    m_current = category;
    std::vector<SearchEntryModel::Entry> entries;
    for (const SearchItem& item : loadItems()) {
        entries.push_back(entryOf(item));
    }
    // An open category with three subcategories thus gives five tiles, the way back first and the
    // filter last. The top level gets neither.
    if (m_tiled && !m_current.isEmpty()) {
        entries.insert(entries.begin(), {.kind = SearchEntryModel::BackTile, .label = u"Volver"_s});
        entries.push_back({.kind = SearchEntryModel::FilterTile, .label = u"Filtrar"_s});
    }
    m_entries.setEntries(std::move(entries));
    // Emitted after the model has its new entries, since the row refers to them. A negative row
    // from `rowOf` becomes 0, the top of the list.
    emit filled(top.isEmpty() ? 0 : std::max(0, m_entries.rowOf(top)));
}

void SearchOverlay::activateCategory(const QString& code)
{
    // In the list style a tap on the expanded category closes it: with "A" open, tapping "A" gives
    // an empty category, which lists the top level alone. Tiles have no such toggle.
    const bool collapses = !m_tiled && code == m_current;
    const QString category = collapses ? QString() : code;
    UserStat(myapp, UsageEvent::Category, category);
    // A category with nothing below it is a final choice and filters at once.
    if (!hasSubcategories(myapp, category)) {
        chooseCategory(category);
        return;
    }
    if (m_tiled) {
        myapp.selectedCategoria = category;
    }
    // The tapped `code` is what stays in sight, not `category`, which is empty after a collapse
    // although the tapped entry is still listed.
    fill(category, code);
}

void SearchOverlay::chooseCategory(const QString& code)
{
    // The category travels in `myapp.filtreCategoria`, and the result carries just the kind. The
    // old search text is cleared so that it does not linger beside the new filter; `chooseSearch`
    // clears the category in its turn.
    myapp.valorSearch.clear();
    myapp.filtreCategoria = code;
    finish({.tipofiltro = resultatCerca::Kind::categoria});
}

void SearchOverlay::chooseSearch(resultatCerca::Kind kind, const QString& valor)
{
    UserStat(myapp, UsageEvent::Search, valor);
    myapp.filtreCategoria.clear();
    finish({.tipofiltro = kind, .valor = valor});
}

void SearchOverlay::chooseBarcode(const QString& barcode)
{
    UserStat(myapp, UsageEvent::Search, barcode);
    const QString article = articleOfBarcode(myapp, barcode);
    // Without a match nothing is finished, so the overlay stays open for another attempt.
    if (article.isEmpty()) {
        myapp.ui.alert({.title = u"Captura de código"_s,
                        .message = u"No se encontraron coincidencias"_s,
                        .buttons = {u"OK"_s}});
        return;
    }
    // The result carries the article's code, whereas the usage record above keeps the barcode as
    // it was read.
    finish({.tipofiltro = resultatCerca::Kind::buscar, .valor = article});
}

void SearchOverlay::finish(resultatCerca result)
{
    // Stored before the closing starts, because `onWillHide` looks for it.
    m_result = std::move(result);
    dismiss();
}

} // namespace vendora

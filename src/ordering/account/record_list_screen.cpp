/*
 * Runs the filter, the popups and the row menu for lists whose records a subclass supplies. Each
 * change of the filter ends in `applyFilter`, which asks `select` for new rows and then tells QML.
 * A tap goes to `choose` first, and the menu's answer returns through `popupSelect` to `act`.
 */
#include "ordering/account/record_list_screen.h"

namespace vendora {
namespace {

constexpr int kFromOption = 1;

/// The search panel names the kinds of document by their rows, from 1.
QString documentKind(const QString& row)
{
    static const QStringList kKinds{u"P"_s, u"A"_s, u"F"_s};
    // Row "2" gives "A". Text that is no number, or a row outside the list, gives "", which means
    // no condition on the kind.
    return kKinds.value(row.toInt() - 1);
}

} // namespace

RecordListScreen::RecordListScreen(MyApp& myapp, Subject subject)
    : AppScreen(myapp), m_subject(std::move(subject)), m_picker(myapp.platform.clock)
{
}

QString RecordListScreen::emptyText() const
{
    return m_filterBarShown ? u"Nada coincide con el filtro"_s : m_subject.emptyText;
}

void RecordListScreen::goBack()
{
    myapp.ui.gotoScreen(routes::menu, {Effect::SlideRight, 150ms});
}

void RecordListScreen::search()
{
    if (claimPopup()) {
        openSearch({.tipo = m_subject.scope});
    }
}

void RecordListScreen::chooseDates()
{
    if (claimPopup()) {
        openChooser({.tipo = ChooserMode::dates});
    }
}

void RecordListScreen::removeFilter()
{
    after(100ms, [this] {
        m_filter = {};
        applyFilter(false);
    });
}

void RecordListScreen::tapRow(int row, QPointF corner)
{
    // The order matters: the range is checked before `choose` indexes its records, and the popup
    // is claimed only once the record is known to have a menu.
    if (row >= 0 && row < m_rows.rowCount({}) && choose(row) && claimPopup()) {
        openChooser({.tipo = m_subject.rowMenu, .anchor = corner});
    }
}

void RecordListScreen::popupSelect(const std::optional<resultatSeleccio>& result)
{
    // Reset before the result is looked at, since a popup closed without a choice also ends here.
    hihaPopup = false;
    if (result && result->tipo == ChooserMode::dates) {
        pickBound(result->option == kFromOption ? m_filter.from : m_filter.to);
    } else if (result && result->tipo == m_subject.rowMenu) {
        act(result->option);
    }
}

void RecordListScreen::resumeSearch(const resultatCerca& result)
{
    hihaPopup = false;
    if (m_subject.scope == SearchScope::doc) {
        m_filter.text.clear();
    }
    if (result.tipofiltro == resultatCerca::Kind::buscar) {
        m_filter.text = result.valor;
        applyFilter(true);
    } else if (result.tipofiltro == resultatCerca::Kind::taula) {
        m_filter.kind = documentKind(result.valor);
        // Picking no kind does not bring up the filter bar by itself, but leaves it if it is
        // already there.
        applyFilter(m_filterBarShown || !m_filter.kind.isEmpty());
    }
}

void RecordListScreen::onRotate()
{
    myapp.ui.hideOverlay({Effect::SlideDown, 200ms});
    m_picker.restart();
}

void RecordListScreen::refill()
{
    m_rows.setRows(select(m_filter));
}

void RecordListScreen::pickBound(QString& bound)
{
    // The callback runs after this method has returned and writes through the reference, so
    // `bound` must be a member of `m_filter`, not a local.
    m_picker.open(bound, [this, &bound](const QString& date) {
        bound = date;
        applyFilter(true);
    });
}

void RecordListScreen::applyFilter(bool barShown)
{
    m_filterBarShown = barShown;
    refill();
    emit filterChanged();
}

} // namespace vendora

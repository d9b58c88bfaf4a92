/*
 * Runs the popup from its parameters to the answer for the screen beneath. onCreate reads the
 * parameters and loads the rows; choose acts on a tap by the form of the mode, and finish stores
 * the result and closes. onWillHide then hands over whatever m_result holds, which after a plain
 * dismissal is empty except for addresses.
 */
#include "shell/chooser/chooser_overlay.h"

#include "core/favourites/favourites.h"
#include "pricing/sales.h"

namespace vendora {

ChooserOverlay::Form ChooserOverlay::form() const
{
    switch (m_parameters.tipo) {
    case ChooserMode::opcionslinia:
    case ChooserMode::opcionsdoc:
    case ChooserMode::opcionsrec:
        return RowMenu;
    case ChooserMode::filtresPromo:
        return PromotionMenu;
    case ChooserMode::um:
        return CentredList;
    case ChooserMode::infopreus:
    case ChooserMode::Addresses:
        return TopList;
    case ChooserMode::query:
        return Table;
    case ChooserMode::Favourites:
        return Favourites;
    default:
        return BarMenu;
    }
}

void ChooserOverlay::choose(int row)
{
    if (!isShown()) {
        return;
    }
    // Copied, because reload() replaces the rows that at() refers to.
    const Choice choice = m_choices.at(row);
    const ChooserMode tipo = m_parameters.tipo;
    if (form() == BarMenu || form() == RowMenu) {
        // Options count from 1: the top row, row 0, is option 1.
        finish({.tipo = tipo, .option = row + 1});
    } else if (form() == PromotionMenu) {
        // The promotion is added here, so the result tells the screen beneath the mode alone.
        reportPromotion(myapp, AfegeixPromocio(myapp, m_parameters.filtro1, choice.value));
        finish({.tipo = tipo});
    } else if (choice.marked) {
        // Only favourites rows are ever marked. The overlay stays open, and reloading brings the
        // marks up to date.
        removeFromFavourites(myapp, choice.value, m_parameters.filtro1);
        reload();
    } else {
        finish({.tipo = tipo, .value = choice.value, .nom = choice.nom});
    }
}

void ChooserOverlay::dismiss()
{
    close({Effect::Fade, 200ms});
}

bool ChooserOverlay::createList(const QString& name)
{
    const bool created = createFavouritesList(myapp, name);
    reload();
    return created;
}

void ChooserOverlay::deleteList(int row)
{
    // The name has to be read from the row before reload() replaces the rows.
    deleteFavouritesList(myapp, m_choices.at(row).value);
    reload();
}

void ChooserOverlay::onCreate()
{
    m_parameters = parameters(routes::popup).value_or(ChooserParameters{});
    // The cart must hear even of a dismissal, since it then reopens the delivery overlay.
    if (m_parameters.tipo == ChooserMode::Addresses) {
        m_result = resultatSeleccio{.tipo = ChooserMode::Addresses};
    }
    reload();
}

void ChooserOverlay::onWillShow()
{
    if (form() == Favourites && m_choices.rowCount() == 0) {
        myapp.ui.alert({.title = u"Favoritos"_s,
                        .message = u"Cree listas de favoritos para agrupar sus productos"_s});
    }
}

void ChooserOverlay::onWillHide()
{
    beneath().popupSelect(m_result);
}

void ChooserOverlay::reload()
{
    const ChoiceList list = loadChoices(myapp, m_parameters);
    m_title = list.title;
    m_headings = list.headings;
    m_choices.setChoices(list.rows);
}

void ChooserOverlay::finish(resultatSeleccio result)
{
    // Must precede close(), since onWillHide reads m_result.
    m_result = std::move(result);
    close({Effect::Fade, 300ms});
}

} // namespace vendora

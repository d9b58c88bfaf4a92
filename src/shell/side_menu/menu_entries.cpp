/*
 * Builds the side menu's rows and offers them to the view as a list model. Each row carries the
 * choice it stands for, so the overlay needs only the row number to find what was chosen. Two
 * destinations are fixed; the settings and the stored queries decide the others, and a network
 * appears only with a link.
 */
#include "shell/side_menu/menu_entries.h"

#include "core/myapp.h"
#include "shell/side_menu/links.h"

namespace vendora {

using enum resultatOpcio::Kind;

std::vector<MenuEntry> menuDestinations(MyApp& myapp)
{
    const Settings& settings = myapp.settings;
    std::vector<MenuEntry> entries{
        {{about}, u"Información"_s, u"images/info.png"_s},
        {{misdatos}, u"Mi perfil"_s, u"images/user.png"_s, true},
    };
    const auto addIf = [&entries](bool offered, MenuEntry entry) {
        if (offered) {
            entries.push_back(std::move(entry));
        }
    };
    addIf(settings.ShowHistorico, {{docshistory}, u"Mis documentos"_s, u"images/document.png"_s});
    addIf(settings.ShowCopyLastDoc, {{copiar}, u"Copiar último documento"_s, u"images/copy.png"_s});
    addIf(settings.ShowPagos, {{cobros}, u"Mis pagos pendientes"_s, u"images/card.png"_s});
    addIf(settings.ShowConsultas, {{consultas}, u"Consultas"_s, u"images/comment.png"_s});
    addIf(settings.ShowContacto, {{contacto}, u"Contacto"_s, u"images/phone.png"_s});
    // Each stored query becomes a row, with its code travelling in the choice to
    // `sendConfiguredQuery` and its name as the label.
    myapp.dbConn.forEach(
        "SELECT CODE, NAME FROM QUERY WHERE TYPE_QUERY = 'Vendora'", {},
        [&entries](const SqlRow& row) {
            entries.push_back({{query, row.text(0)}, row.text(1), u"images/list.png"_s});
        });
    addIf(!settings.URLmanual.isEmpty(), {{manual}, u"Ayuda"_s, u"images/help.png"_s});
    addIf(!settings.URLcatalogo.isEmpty(),
          {{catalogo}, u"Descarga nuestro catálogo"_s, u"images/download.png"_s});
    return entries;
}

std::vector<MenuEntry> menuNetworks(const MyApp& myapp)
{
    std::vector<MenuEntry> entries{
        {{facebook}, u"Facebook"_s, u"images/facebook.png"_s},
        {{twitter}, u"Twitter"_s, u"images/twitter.png"_s},
        {{youtube}, u"YouTube"_s, u"images/youtube.png"_s},
        {{instagram}, u"Instagram"_s, u"images/instagram.png"_s},
        {{linkedin}, u"LinkedIn"_s, u"images/linkedin.png"_s},
    };
    std::erase_if(entries, [&myapp](const MenuEntry& entry) {
        return linkOf(myapp.settings, entry.choice.tipo).isEmpty();
    });
    return entries;
}

int MenuEntryModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: Qt asks with a valid parent for the children of a row, and there are none.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

// For the three roles the index must name an existing row, because `at` checks the range and
// throws outside it.
QVariant MenuEntryModel::data(const QModelIndex& index, int role) const
{
    switch (role) {
    case Label:
        return at(index.row()).label;
    case Symbol:
        return at(index.row()).icon;
    case Accented:
        return at(index.row()).accented;
    default:
        return {};
    }
}

QHash<int, QByteArray> MenuEntryModel::roleNames() const
{
    // The view binds to these names, so a rename here has to be made in the QML too.
    return {{Label, "label"}, {Symbol, "symbol"}, {Accented, "accented"}};
}

} // namespace vendora

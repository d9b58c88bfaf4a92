/*
 * Maps the side menu's link choices to the addresses in the settings. An empty result hides a
 * network from the menu, so a new network needs its case here to be shown.
 */
#include "shell/side_menu/links.h"

#include "core/settings/settings.h"

namespace vendora {

QString linkOf(const Settings& settings, resultatOpcio::Kind choice)
{
    using enum resultatOpcio::Kind;
    switch (choice) {
    case manual:
        return settings.URLmanual;
    case catalogo:
        return settings.URLcatalogo;
    case facebook:
        return settings.URLfacebook;
    case twitter:
        return settings.URLtwitter;
    case youtube:
        return settings.URLyoutube;
    case instagram:
        return settings.URLinstagram;
    case linkedin:
        return settings.URLlinkedin;
    default:
        return {};
    }
}

} // namespace vendora

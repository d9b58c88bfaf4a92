#pragma once

#include "core/records/requests.h"
#include "core/screens/parameters.h"

namespace vendora {

/// A login has completed and its session has started.
struct resultatValidacio {};

/// A choice in the chooser.
struct resultatSeleccio {
    ChooserMode tipo = ChooserMode::Layouts;
    int option = 0; ///< the row of an option menu, from 1
    QString value;  ///< the code or name chosen in a list
    QString nom;
};

/// A choice in the search panel.
struct resultatCerca {
    enum class Kind { buscar, categoria, marca, taula };

    Kind tipofiltro = Kind::buscar;
    QString valor; ///< for `taula`: "1" orders, "2" delivery notes, "3" invoices
};

/// A choice in the side menu.
struct resultatOpcio {
    enum class Kind {
        about,
        misdatos,
        docshistory,
        copiar,
        cobros,
        consultas,
        contacto,
        query,
        manual,
        catalogo,
        facebook,
        twitter,
        youtube,
        instagram,
        linkedin,
        newsletter,
        identify,
        exit,
    };

    Kind tipo = Kind::about;
    QString codi; ///< of a query
};

struct resultatCalcul {
    QString cantidad; ///< "" unless accepted with OK
    bool nuevalinea = false;
};

struct resultatText {
    QString value;
};

} // namespace vendora

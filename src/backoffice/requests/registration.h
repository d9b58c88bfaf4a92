#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace vendora {

struct Settings;

/// What someone who wants to become a customer fills in.
struct Registration {
    QString nom;
    QString empresa;
    QString nif;
    QString email;
    QString telefono;
    QString direccion;
    QString ciutat;
    QString cp;
    QString provincia;
    bool chkterminos = false; ///< the terms and the privacy policy are accepted
    bool chkofertas = false;  ///< offers are wanted: only a tick of the customer's own is consent
};

struct RegistrationField {
    QString Registration::*value;
    QString label;
    QString whenMissing;
    bool requiredByEdition;

    /// The answer goes by e-mail, so no edition can do without that.
    bool isRequired() const { return requiredByEdition || value == &Registration::email; }
};

/// The text fields, in the order in which they are shown and checked.
std::vector<RegistrationField> registrationFields(const Settings& settings);

/// What to tell the user about the first thing that is wrong; nothing when it can be sent.
std::optional<QString> registrationProblem(const Settings& settings, const Registration& form);

} // namespace vendora

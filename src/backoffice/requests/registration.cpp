#include "backoffice/requests/registration.h"

#include "core/settings/settings.h"
#include "platform/literals.h"

#include <QRegularExpression>

namespace vendora {
namespace {

bool holdsAnAddress(const QString& email)
{
    static const QRegularExpression kAddress(
        uR"([A-Za-z0-9.%+-]@[A-Za-z0-9.%+-]+\.[A-Za-z0-9]{2})"_s);
    return email.contains(kAddress);
}

} // namespace

std::vector<RegistrationField> registrationFields(const Settings& settings)
{
    const auto field = [&settings](QString Registration::*value, const QString& label,
                                   const QString& whenMissing, bool required) {
        return RegistrationField{.value = value,
                                 .label = label,
                                 .whenMissing = whenMissing,
                                 .requiredByEdition = required || settings.B2C};
    };
    return {
        field(&Registration::email, u"Email"_s, u"Indique un correo"_s, settings.emailObligatorio),
        field(&Registration::empresa, u"Empresa"_s, u"Indique una empresa"_s,
              settings.empresaObligatorio),
        field(&Registration::nom, u"Nombre"_s, u"Indique un nombre"_s, settings.nombreObligatorio),
        field(&Registration::nif, u"NIF"_s, u"Indique un nif"_s, settings.nifObligatorio),
        field(&Registration::telefono, u"Teléfono"_s, u"Indique un número de teléfono"_s,
              settings.telefonoObligatorio),
        field(&Registration::direccion, u"Domicilio"_s, u"Indique un domicilio"_s,
              settings.domicilioObligatorio),
        field(&Registration::ciutat, u"Localidad"_s, u"Indique una localidad"_s,
              settings.localidadObligatorio),
        field(&Registration::cp, u"Código postal"_s, u"Indique un código postal"_s,
              settings.cpObligatorio),
        field(&Registration::provincia, u"Provincia"_s, u"Indique una provincia"_s,
              settings.provinciaObligatorio),
    };
}

std::optional<QString> registrationProblem(const Settings& settings, const Registration& form)
{
    if (!form.email.isEmpty() && !holdsAnAddress(form.email)) {
        return u"Email no válido"_s;
    }
    for (const RegistrationField& field : registrationFields(settings)) {
        if (field.isRequired() && (form.*field.value).isEmpty()) {
            return field.whenMissing;
        }
    }
    if (!form.chkterminos) {
        return u"Debe aceptar los términos y condiciones"_s;
    }
    return std::nullopt;
}

} // namespace vendora

#include "backoffice/screens/login/registration_form.h"

#include "platform/literals.h"

namespace vendora {

RegistrationForm::RegistrationForm(const Settings& settings)
    : m_fields(registrationFields(settings))
{
}

int RegistrationForm::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_fields.size());
}

QVariant RegistrationForm::data(const QModelIndex& index, int role) const
{
    const RegistrationField& field = m_fields.at(static_cast<size_t>(index.row()));
    switch (role) {
    case Caption:
        return field.isRequired() ? QString(field.label + u" (*)"_s) : field.label;
    case Value:
        return m_values.*field.value;
    case Highlighted:
        return field.requiredByEdition;
    default:
        return {};
    }
}

QHash<int, QByteArray> RegistrationForm::roleNames() const
{
    return {{Caption, "caption"}, {Value, "value"}, {Highlighted, "highlighted"}};
}

void RegistrationForm::edit(int row, const QString& text)
{
    m_values.*m_fields.at(static_cast<size_t>(row)).value = text;
    emit dataChanged(index(row), index(row), {Value});
}

void RegistrationForm::toggleTerms()
{
    m_values.chkterminos = !m_values.chkterminos;
    emit checksChanged();
}

void RegistrationForm::toggleOffers()
{
    m_values.chkofertas = !m_values.chkofertas;
    emit checksChanged();
}

void RegistrationForm::clear()
{
    m_values = {};
    emit dataChanged(index(0), index(rowCount() - 1), {Value});
    emit checksChanged();
}

} // namespace vendora

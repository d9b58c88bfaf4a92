#include "backoffice/screens/profile/profile_rows.h"

#include "platform/literals.h"

namespace vendora {

std::vector<ProfileRows::Row> ProfileRows::rowsOf(const Customer& customer)
{
    const bool elsewhere = !customer.dom_entrega.isEmpty();
    return {
        {.label = u"Datos generales"_s, .kind = Heading},
        {u"Código"_s, customer.codic_client},
        {u"Nombre comercial"_s, customer.nom_comercial},
        {u"Nombre fiscal"_s, customer.nom_client},
        {u"NIF"_s, customer.nif},
        {u"Domicilio"_s, customer.domicili},
        {u"Población"_s, customer.ciutat},
        {u"Provincia"_s, customer.provincia},
        {u"Código Postal"_s, customer.cp},
        {u"Teléfono"_s, customer.telefon},
        {u"Email"_s, customer.email},
        {u"Persona de contacto"_s, customer.pers_contacto},
        {.label = u"Datos de entrega"_s, .kind = DeliveryHeading},
        {u"Entrega"_s, {}},
        {u"Dirección"_s, elsewhere ? customer.dom_entrega : customer.domicili},
        {u"población"_s, elsewhere ? customer.pob_entrega : customer.ciutat},
        {u"código postal"_s, elsewhere ? customer.cp_ent : customer.cp},
        {u"Provincia"_s, elsewhere ? customer.pro_entrega : customer.provincia},
        {u"Teléfono"_s, elsewhere ? customer.tel_entrega : customer.telefon},
        {u"Horario de entrega"_s, customer.HORARI_ENTREGA},
        {.label = u"Datos del comercial"_s, .kind = Heading},
        {u"Nombre"_s, customer.CampoLibre1},
        {u"Teléfono"_s, customer.CampoLibre2},
    };
}

void ProfileRows::show(const Customer& customer)
{
    m_rows = rowsOf(customer);
    emit dataChanged(index(0), index(rowCount() - 1), {ValueRole});
}

int ProfileRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ProfileRows::data(const QModelIndex& index, int role) const
{
    const Row& row = m_rows.at(static_cast<size_t>(index.row()));
    switch (role) {
    case LabelRole:
        return row.label;
    case ValueRole:
        return row.value;
    case KindRole:
        return static_cast<int>(row.kind);
    default:
        return {};
    }
}

QHash<int, QByteArray> ProfileRows::roleNames() const
{
    return {{LabelRole, "label"}, {ValueRole, "value"}, {KindRole, "kind"}};
}

} // namespace vendora

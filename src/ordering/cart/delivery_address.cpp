/*
 * Fills the two addresses in the open order's header: the working one (`domicili` and its
 * neighbours) and the one for delivery (`dom_entrega` and its neighbours). Defaults and the user's
 * choice draw on the same three sources: the customer's delivery address, the listed addresses and
 * the fiscal address. deliverTo() writes both sets, setWorkingAddress() just the first. The header
 * in `myapp` is changed in place, and the listed addresses are read from the database at each
 * call.
 */
#include "ordering/cart/delivery_address.h"

#include "core/device/order_outbox.h"
#include "core/myapp.h"

namespace vendora {

namespace {

// The form to which all three sources are brought. It is filled by position, so a new or moved
// field means changing each of the initialisers below.
struct Address {
    QString street;
    QString town;
    QString postcode;
    QString province;
    QString phone;
};

/// A row of `DireccionEnvioClients`.
struct ListedAddress {
    Address address;
    QString nom_entrega;
    // Empty when the column is NULL, which keeps a missing code apart from a code 0.
    std::optional<qint64> codigo;
    QString observacions;
};

Address fiscalAddress(const Customer& customer)
{
    return {customer.domicili, customer.ciutat, customer.cp, customer.provincia, customer.telefon};
}

Address deliveryAddress(const Customer& customer)
{
    return {customer.dom_entrega, customer.pob_entrega, customer.cp_ent, customer.pro_entrega,
            customer.tel_entrega};
}

std::vector<ListedAddress> listedAddresses(MyApp& myapp)
{
    // The columns are read by position, so their order here and the numbers below must change
    // together. The fixed order by rowid also settles which address is the last, and that one wins
    // wherever several fit.
    return myapp.dbConn.select(
        "SELECT dom_entrega, pob_entrega, cp_entrega, pro_entrega, tel_entrega, nom_entrega, "
        "codigo, observacions FROM DireccionEnvioClients WHERE codic_client = ? ORDER BY rowid",
        {myapp.dbCliente.codic_client}, [](const SqlRow& row) {
            return ListedAddress{
                .address = {row.text(0), row.text(1), row.text(2), row.text(3), row.text(4)},
                .nom_entrega = row.text(5),
                .codigo = row.isNull(6) ? std::nullopt : std::optional(row.integer(6)),
                .observacions = row.text(7)};
        });
}

void setWorkingAddress(cabeceraPedido& header, const Address& address)
{
    header.domicili = address.street;
    header.ciutat = address.town;
    header.cp = address.postcode;
    header.provincia = address.province;
    header.telefon = address.phone;
}

void deliverTo(cabeceraPedido& header, const Address& address, const QString& name)
{
    setWorkingAddress(header, address);
    header.nom_entrega = name;
    header.dom_entrega = address.street;
    header.pob_entrega = address.town;
    header.cp_entrega = address.postcode;
    header.pro_entrega = address.province;
    header.tel_entrega = address.phone;
}

void deliverTo(cabeceraPedido& header, const ListedAddress& listed)
{
    deliverTo(header, listed.address, listed.nom_entrega);
    header.codigo_entrega = listed.codigo;
    // An empty remark does not wipe out one that is already in the header.
    if (!listed.observacions.isEmpty()) {
        header.observacions = listed.observacions;
    }
}

QString nameAt(const std::vector<ListedAddress>& addresses, const QString& street)
{
    QString name;
    for (const ListedAddress& listed : addresses) {
        // No early exit: of several addresses with the same street, the name of the last one is
        // returned, in line with chooseDeliveryAddress().
        if (listed.address.street == street) {
            name = listed.nom_entrega;
        }
    }
    return name;
}

} // namespace

void applyDeliveryDefaults(MyApp& myapp)
{
    cabeceraPedido& header = myapp.dbCabecera;
    // An order kept as it went keeps the data with which it went.
    if (!header.domicili.isEmpty() ||
        undeliveredOrder(myapp, myapp.num_Pedido, myapp.usuario).has_value()) {
        return;
    }
    const Customer& customer = myapp.dbCliente;
    const std::vector<ListedAddress> addresses = listedAddresses(myapp);
    if (!customer.dom_entrega.isEmpty()) {
        deliverTo(header, deliveryAddress(customer), customer.nom_entrega);
    } else {
        // Each address overwrites the one before, so with streets A, B and C the order ends up
        // with C.
        for (const ListedAddress& listed : addresses) {
            deliverTo(header, listed);
        }
    }
    // Reached with an empty street when neither source gave one. The delivery fields stay
    // untouched, so the fiscal address is not recorded as a chosen place of delivery.
    if (header.domicili.isEmpty()) {
        setWorkingAddress(header, fiscalAddress(customer));
    }

    // The name is completed in two steps, each only if it is still empty: first from the customer,
    // then from a listed address with the same street as the working one.
    if (header.nom_entrega.isEmpty()) {
        header.nom_entrega = customer.nom_entrega;
    }
    if (header.nom_entrega.isEmpty() && !header.domicili.isEmpty()) {
        header.nom_entrega = nameAt(addresses, header.domicili);
    }
}

void chooseDeliveryAddress(MyApp& myapp, const QString& choice)
{
    if (choice == u"fiscal") {
        deliverTo(myapp.dbCabecera, fiscalAddress(myapp.dbCliente), myapp.dbCliente.nom_entrega);
    } else if (!choice.isEmpty()) {
        for (const ListedAddress& listed : listedAddresses(myapp)) {
            // The street serves as the key. An answer that matches no listed street leaves the
            // header as it is.
            if (listed.address.street == choice) {
                deliverTo(myapp.dbCabecera, listed);
            }
        }
    }
}

} // namespace vendora

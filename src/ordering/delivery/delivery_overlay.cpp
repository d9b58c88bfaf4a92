/*
 * Edits the delivery data directly in the order header, through a table that ties each form row to
 * its header members. Confirming copies the working values to the confirmed ones and sets the
 * result; leaving in another way keeps the edits but leaves the result empty. Either way the
 * screen beneath gets its answer when the overlay hides. The date goes through the picker, which
 * asks back here whether a day is acceptable.
 */
#include "ordering/delivery/delivery_overlay.h"

#include "core/helpers/dates.h"
#include "core/helpers/lookups.h"
#include "ordering/delivery/delivery_date.h"

#include <array>

namespace vendora {
namespace {

// One row of the form. The member pointers let the same code read, write and confirm whichever
// value the row stands for.
struct Field {
    QStringView label;
    QString cabeceraPedido::*working;
    QString cabeceraPedido::*confirmed;
    int limit; ///< the width of its column in the back office
    bool required;
};

using Header = cabeceraPedido;
// The order is that of the labels, and the view addresses a field by its position here. The
// remarks name the same member twice, so confirming leaves them as they are.
constexpr std::array<Field, 6> kFields{{
    {u"Dirección", &Header::domicili, &Header::dom_entrega, 100, true},
    {u"Población", &Header::ciutat, &Header::pob_entrega, 50, true},
    {u"Código postal", &Header::cp, &Header::cp_entrega, 10, true},
    {u"Provincia", &Header::provincia, &Header::pro_entrega, 50, true},
    {u"Teléfono", &Header::telefon, &Header::tel_entrega, 20, false},
    {u"Observaciones", &Header::observacions, &Header::observacions, 250, false},
}};

bool isComplete(const Header& header)
{
    return std::ranges::none_of(kFields, [&](const Field& field) {
        // The literal word "text" counts as not filled in, just like an empty value.
        const QString& value = header.*field.working;
        return field.required && (value.isEmpty() || value == u"text");
    });
}

} // namespace

DeliveryOverlay::DeliveryOverlay(MyApp& myapp, Form form)
    : AppScreen(myapp), m_form(form), m_picker(myapp.platform.clock)
{
}

void DeliveryOverlay::onCreate()
{
    showDate();
}

void DeliveryOverlay::onRotate()
{
    m_picker.close();
}

void DeliveryOverlay::onWillHide()
{
    // The picker belongs to this overlay and must not stay open once it hides.
    m_picker.close();
    beneath().popupSelect(m_result);
}

bool DeliveryOverlay::isDateEditable() const
{
    // The card form can always change the date; the panel needs the setting.
    return m_form == Form::Card || myapp.settings.dataEntrega == u"MOSTRAREDITAR";
}

QStringList DeliveryOverlay::labels()
{
    QStringList labels;
    for (const Field& field : kFields) {
        labels.append(field.label.toString());
    }
    return labels;
}

bool DeliveryOverlay::areRemarksEditable() const
{
    return isAddressEditable() || (m_form == Form::Panel && myapp.settings.editObservacions);
}

bool DeliveryOverlay::offersAddresses() const
{
    return (m_form == Form::Card || myapp.settings.configurarDirecciones) &&
           anyRow(myapp, "DireccionEnvioClients");
}

QString DeliveryOverlay::value(int field) const
{
    return myapp.dbCabecera.*kFields.at(field).working;
}

int DeliveryOverlay::limit(int field) const
{
    // Only the panel limits the length; the card reports 0, which means no limit.
    return m_form == Form::Panel ? kFields.at(field).limit : 0;
}

void DeliveryOverlay::edit(int field, const QString& text)
{
    myapp.dbCabecera.*kFields.at(field).working = text;
}

void DeliveryOverlay::pickDate()
{
    const auto store = [this](const QString& date) {
        myapp.dbCabecera.fecha_envio = date;
        showDate();
    };
    m_picker.open(myapp.dbCabecera.fecha_envio, store,
                  [this](QDate day) { return acceptsDate(day); });
}

void DeliveryOverlay::chooseAddress()
{
    openChooser({.tipo = ChooserMode::Addresses});
}

void DeliveryOverlay::confirm()
{
    Header& header = myapp.dbCabecera;
    // Without the right to edit the address the customer could not complete it, so gaps do not
    // stop the order then.
    if (isAddressEditable() && !isComplete(header)) {
        myapp.ui.alert({myapp.settings.nomEmpresa, u"Rellene todos los datos de entrega"_s});
        return;
    }
    for (const Field& field : kFields) {
        header.*field.confirmed = header.*field.working;
    }
    // Set before closing, because hiding hands on whatever is here.
    m_result = {.tipo = ChooserMode::fin};
    dismiss();
}

void DeliveryOverlay::dismiss()
{
    close({m_form == Form::Panel ? Effect::SlideLeft : Effect::ZoomFade, 200ms});
}

void DeliveryOverlay::showDate()
{
    if (m_form == Form::Card || myapp.settings.dataEntrega != u"OCULTAR") {
        // Settling also gives the order a date if it has none. A panel that hides the date skips
        // this, and so leaves the header's date alone.
        m_date = RetornaData(settleDeliveryDate(myapp));
        emit dateChanged();
    }
}

// Refusing returns false, which keeps the picker open for another choice. The two forms differ
// only in the wording of the alert.
bool DeliveryOverlay::acceptsDate(QDate day)
{
    if (isDeliverable(myapp.platform.clock, day)) {
        return true;
    }
    if (m_form == Form::Panel) {
        myapp.ui.alert({u"Fecha de entrega incorrecta"_s,
                        u"La fecha no puede ser inferior a la fecha de entrega mínima."_s,
                        {u"OK"_s}});
    } else {
        myapp.ui.alert({u"Fecha"_s,
                        u"Fecha de entrega incorrecta, no puede ser anterior a hoy."_s,
                        {u"OK"_s}});
    }
    return false;
}

} // namespace vendora

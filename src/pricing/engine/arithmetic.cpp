/*
 * Turns a unit price and percentages into a line's amounts, and the lines' amounts into the
 * header's texts. `computeLine` keeps its amounts as unrounded doubles; `computeTotals` adds those
 * up and rounds when it formats, except that tax is rounded for each rate before it is summed. The
 * lines must therefore be computed before the totals. The two also share the header's
 * `TPC_descCIAL`, which `computeLine` reads and fills in when it is unset.
 */
#include "pricing/engine/arithmetic.h"

#include "core/helpers/format_number.h"
#include "core/myapp.h"
#include "platform/numbers.h"

#include <algorithm>

namespace vendora {

namespace {

/// Tax is rounded once for each rate.
class TaxByRate {
public:
    void ColocaImpostos(double rate, double amount)
    {
        // Rates are compared exactly, so lines share an entry only when their rate is the same
        // double.
        const auto entry = std::ranges::find(m_entries, rate, &Entry::rate);
        if (entry == m_entries.end()) {
            m_entries.push_back({.rate = rate, .amount = amount});
        } else {
            entry->amount += amount;
        }
    }

    double total(const MyApp& myapp) const
    {
        double sum = 0;
        for (const Entry& entry : m_entries) {
            // Formatting and parsing back is what rounds. Two lines with 0.104 of tax at one rate
            // give 0.208, hence 0.21; rounding each line would give 0.20.
            sum += amountOf(FormatNumber(myapp, NumberKind::Total, entry.amount));
        }
        return sum;
    }

private:
    struct Entry {
        double rate = 0;
        double amount = 0;
    };

    std::vector<Entry> m_entries;
};

/// The lines that count, in the order in which they were added. A restored cart is listed in
/// another order, and summing in that one could move its total by a cent.
std::vector<const liniaCarrito*> summands(const std::vector<liniaCarrito>& lines)
{
    std::vector<const liniaCarrito*> counted;
    for (const liniaCarrito& line : lines) {
        // Returns, with their negative quantity, do count and lower the totals.
        if (line.Cantidad != 0) {
            counted.push_back(&line);
        }
    }
    std::ranges::sort(counted, {}, &liniaCarrito::idlinea);
    return counted;
}

} // namespace

double amountOf(const QString& text)
{
    // Text that is no number also counts as 0.
    return parseNumber(text).value_or(0);
}

void computeLine(MyApp& myapp, liniaCarrito& line, double price)
{
    const double tpcdtoPP = myapp.tpcdtoPP;
    // The header's percentage wins over the customer's. Storing it back means that the first line
    // computed after a clear fixes it for the lines that follow.
    const double TPC_descCIAL = myapp.dbCabecera.TPC_descCIAL.value_or(myapp.dbCliente.dto_Cial);
    myapp.dbCabecera.TPC_descCIAL = TPC_descCIAL;
    myapp.stockRevisado = false;

    // Each discount applies to what the one before has left. Price 10, quantity 2, discounts 10
    // and 5, prompt payment 2, commercial 5: gross 20, discount 2 + 0.9 = 2.9, `Importe` 17.1,
    // prompt payment 0.342, commercial 0.8379, taxable 15.9201; tax at 21 is 3.343221.
    const double gross = price * line.Cantidad;
    // Times 100 and divided by 100 is not always the same number, and a free line must be free.
    double discount = line.Tpc_DtoCliProd == 100 ? gross : gross * line.Tpc_DtoCliProd / 100;
    discount += (gross - discount) * line.Tpc_DtoCliProd2 / 100;
    const double promptPayment = (gross - discount) * tpcdtoPP / 100;
    const double commercial = (gross - discount - promptPayment) * TPC_descCIAL / 100;
    const double taxable = gross - discount - commercial - promptPayment;

    line.Precio_unitario = FormatNumber(myapp, NumberKind::Total, price);
    line.TPC_DtoCom = TPC_descCIAL;
    line.TPC_DtoPP = tpcdtoPP;
    line.Importe = gross - discount;
    line.Importe_DtoCliPro = discount;
    line.Importe_DtoPP = promptPayment;
    line.importe_dtocom = commercial;
    line.Importe_impost1 = taxable * line.Tpc_impost1 / 100;
    line.Importe_impost2 = taxable * line.Tpc_impost2 / 100;
    line.importe_descuento = 0;
}

double computeTotals(MyApp& myapp)
{
    double amount = 0;
    double promptPayment = 0;
    double commercial = 0;
    TaxByRate vatByRate;
    TaxByRate surchargeByRate;
    for (const liniaCarrito* line : summands(myapp.dbLineas)) {
        amount += line->Importe;
        promptPayment += line->Importe_DtoPP;
        commercial += line->importe_dtocom;
        // A line whose first rate is 0 adds no surcharge either, whatever its second rate.
        if (line->Tpc_impost1 > 0) {
            vatByRate.ColocaImpostos(line->Tpc_impost1, line->Importe_impost1);
            // The surcharge is grouped by its own rate, so lines with different first rates can
            // share an entry.
            surchargeByRate.ColocaImpostos(line->Tpc_impost2, line->Importe_impost2);
        }
    }
    const double vat = vatByRate.total(myapp);
    const double surcharge = surchargeByRate.total(myapp);

    const auto text = [&](double value) { return FormatNumber(myapp, NumberKind::Total, value); };
    cabeceraPedido& header = myapp.dbCabecera;
    header.base = text(amount);
    header.total_descPP = text(promptPayment);
    header.total_descCIAL = text(commercial);
    // The differences are taken on the unrounded sums, not on the texts written above, so they can
    // differ by a cent from a subtraction of those texts.
    header.total = text(amount - promptPayment - commercial);
    header.Importe_Impost1 = text(vat);
    header.Importe_Impost2 = text(surcharge);
    header.total_iva = text(vat + surcharge);
    header.Importe_total = text(amount + vat + surcharge - promptPayment - commercial);
    // `settleTotals` compares this sum with the threshold of the order-amount discount: 99.996
    // does not reach 100.
    return amount;
}

} // namespace vendora

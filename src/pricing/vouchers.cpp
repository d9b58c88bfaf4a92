/*
 * Applies a typed voucher to the open cart. Checks that change nothing come first, each with its
 * own outcome and a percentage of 0. After them the lines that are no gift are marked and
 * recalculated inside one CartEdit, whose commit decides between Applied and NotSaved.
 */
#include "pricing/vouchers.h"

#include "core/helpers/texts.h"
#include "core/myapp.h"
#include "pricing/engine/lines.h"
#include "pricing/paid_mark.h"

namespace vendora {

VoucherResult applyVoucher(MyApp& myapp, const QString& typedCode)
{
    using Outcome = VoucherResult::Outcome;

    if (orderHold(myapp) != OrderHold::None) {
        return {.outcome = Outcome::Final};
    }
    // SQLite's upper() folds only ASCII letters by default, so the typed code is folded the same
    // way; turning ñ into Ñ here would miss the stored code.
    const QString code = asciiUpper(typedCode);
    const double percentage = myapp.dbConn
                                  .value("SELECT DESCRIPCION FROM VALORES "
                                         "WHERE TIPO = 'VALE' AND upper(CODIGO) = ? ORDER BY rowid",
                                         {code})
                                  .toNumber();
    if (percentage == 0 || code.isEmpty()) {
        return {.outcome = Outcome::NotFound};
    }
    if (myapp.dbLineas.empty()) {
        return {.outcome = Outcome::EmptyCart};
    }
    // One marked line is enough to refuse a second voucher; the mark is the code that the loop
    // below writes.
    if (std::ranges::any_of(myapp.dbLineas,
                            [](const liniaCarrito& line) { return !line.CampoLibre9.isEmpty(); })) {
        return {.outcome = Outcome::AlreadyApplied};
    }

    CartEdit edit(myapp);
    for (liniaCarrito& line : myapp.dbLineas) {
        if (!line.es_promocion) {
            line.CampoLibre9 = code;
            line.voucherShare = percentage;
            line.Tpc_DtoCliProd = withVoucher(line.Tpc_DtoCliProd, percentage);
            RecalculaLinea(edit, line, Repricing::Never);
        }
    }
    return {.outcome = edit.commit() == CartResult::Done ? Outcome::Applied : Outcome::NotSaved,
            .percentage = percentage};
}

} // namespace vendora

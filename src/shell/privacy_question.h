#pragma once

#include "platform/literals.h"
#include "ui/contract/presenter.h"

namespace vendora {

/// Asks for the privacy policy to be accepted: the first button reads it, the second accepts it.
inline Alert privacyQuestion()
{
    return {u"Políticas"_s,
            u"¿Has leído y aceptas las políticas de privacidad y condiciones de compra?"_s,
            {u"LEER"_s, u"SI"_s}};
}

} // namespace vendora

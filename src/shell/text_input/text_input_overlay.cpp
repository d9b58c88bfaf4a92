/*
 * Stores the accepted text before it closes, because `onWillHide` does the reporting; `dismiss`
 * stores nothing, so the screen beneath then gets an empty result.
 */
#include "shell/text_input/text_input_overlay.h"

namespace vendora {

void TextInputOverlay::accept(const QString& text)
{
    m_result = resultatText{.value = text};
    close({Effect::Fade, 300ms});
}

void TextInputOverlay::dismiss()
{
    close({Effect::ZoomFade, 300ms});
}

void TextInputOverlay::onCreate()
{
    m_parameters = parameters(routes::popupText).value_or(TextInputParameters{});
}

void TextInputOverlay::onWillHide()
{
    beneath().popupTextSelect(m_result);
}

} // namespace vendora

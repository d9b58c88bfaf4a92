/*
 * Opens the text popup over a listener and checks what each way of closing it reports: the button
 * hands over the text with its spaces, a tap outside hands over nothing.
 */
#include "support/rig/overlay_test.h"

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Optional;

using TextInputTest = OverlayTest;

TEST_F(TextInputTest, OnlyTheButtonHandsOverTheTextAsTyped)
{
    startOnListener();
    const QString label = u"Introduzca un código de descuento"_s;
    myapp().ui.showOverlay(routes::popupText, {}, {.label = label, .labelbutton = u"APLICAR"_s});
    type(label, u" Vale 5 "_s);
    // Return must not submit: a report from it would come on top of the three expected.
    pressKey(Qt::Key_Return);
    screenshot(u"text-input"_s);
    tap(u"APLICAR"_s);
    settle();

    // No button label is given, so the popup shows GUARDAR.
    myapp().ui.showOverlay(routes::popupText, {}, {.label = label, .valor = u"previo"_s});
    tap(u"GUARDAR"_s);
    settle();

    myapp().ui.showOverlay(routes::popupText, {}, {.label = label, .valor = u"previo"_s});
    expectOverlay(routes::popupText);
    tapAt({2, 2});

    EXPECT_THAT(reports.texts, ElementsAre(Optional(Field(&resultatText::value, u" Vale 5 "_s)),
                                           Optional(Field(&resultatText::value, u"previo"_s)),
                                           testing::Eq(std::nullopt)));
}

} // namespace
} // namespace vendora

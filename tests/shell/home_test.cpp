#include "support/rig/app_test.h"

namespace vendora {
namespace {

using HomeTest = AppTest;

TEST_F(HomeTest, Loads)
{
    start();
    myapp().ui.gotoScreen(routes::menu, {});
    answer(u"Políticas"_s,
           u"¿Has leído y aceptas las políticas de privacidad y condiciones de compra?"_s, u"SI"_s);
    answer(u"Iniciar sesión"_s, u"¿Quiere iniciar sesión?"_s, u"MÁS TARDE"_s);
    tap(u"Siguiente"_s);
}

} // namespace
} // namespace vendora

#include "app/theme/gui_colors.h"

#include "base/ini_key_list.h"

namespace {

// The precision vec4fIO writes with; reading, the only use here, ignores it.
constexpr int colorDecimals = 4;

}  // namespace

TGuiColors::TGuiColors() { setDefaults(); }

void TGuiColors::setDefaults()
{
#define VORNIK_GUI_COLOR(name, r, g, b, a, readsAlpha) name = TVec4f{r, g, b, a};
#include "app/theme/gui_color_list.h"
#undef VORNIK_GUI_COLOR
}

void TGuiColors::configIO(TIniKeyList& keys)
{
    // The value in force is the default of each component, so a bad word
    // changes nothing but its own channel.
#define VORNIK_GUI_COLOR(name, r, g, b, a, readsAlpha)                                                        \
    keys.vec4fIO(true, TWideString(#name), name, nullptr, readsAlpha, colorDecimals, true, true);
#include "app/theme/gui_color_list.h"
#undef VORNIK_GUI_COLOR
}

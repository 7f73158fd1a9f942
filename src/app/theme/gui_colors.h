#pragma once
// TGuiColors: the 216 named colours of the GUI theme, one field per key of the
// "colors" group of main.gui, named like its key. Windows read the fields
// directly while they draw; the names exist only as keys of the file.
#include "base/vec4f.h"

class TIniKeyList;

struct TGuiColors {
    // The built-in defaults are in force from construction.
    TGuiColors();

    // Every colour gets its built-in default.
    void setDefaults();
    // Reads every colour under its key: three blank-separated numbers R G B
    // (four with A for the colours whose alpha comes from the file). A missing
    // key, a missing word or a word that is no number keeps the component in
    // force; values are used as read, nothing clamps them.
    void configIO(TIniKeyList& keys);

#define VORNIK_GUI_COLOR(name, r, g, b, a, readsAlpha) TVec4f name;
#include "app/theme/gui_color_list.h"
#undef VORNIK_GUI_COLOR
};

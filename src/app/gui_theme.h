#pragma once
// TGuiTheme: the look of every OpenGL-drawn window. Windows read its colours and
// font roles directly as named fields while they draw; the names are the keys of
// "main.gui", and the built-in defaults stay in force for every key the file
// does not give.
#include <map>
#include <string>
#include <vector>

#include "base/vec4f.h"
#include "base/wide_string.h"

class TFontFace;

// The named colours (R, G, B, A), one field per key of the "colors" group.
struct TGuiColors {
    // Axis colours of snap information, flexible parts, grids and markers.
    TVec4f xAxis{1.0f, 0.0f, 0.0f, 1.0f};
    TVec4f yAxis{0.0f, 1.0f, 0.0f, 1.0f};
    TVec4f zAxis{0.0f, 0.0f, 1.0f, 1.0f};
    // Frame and scale handles of markers.
    TVec4f marker_frameStat{0.4f, 0.0f, 0.4f, 1.0f};
    TVec4f marker_frameTemp{0.0f, 0.4f, 0.4f, 1.0f};
    TVec4f marker_xScale{0.8f, 0.0f, 0.0f, 1.0f};
    TVec4f marker_yScale{0.0f, 0.8f, 0.0f, 1.0f};
    TVec4f marker_zScale{0.0f, 0.0f, 0.8f, 1.0f};
    TVec4f marker_xScaleAll{0.6f, 0.0f, 0.0f, 1.0f};
    TVec4f marker_yScaleAll{0.0f, 0.6f, 0.0f, 1.0f};
    TVec4f marker_zScaleAll{0.0f, 0.0f, 0.6f, 1.0f};
    // Hot and selected items of the edit views.
    TVec4f editor_partHot{1.0f, 0.0f, 1.0f, 1.0f};
    TVec4f editor_partSel{0.0f, 1.0f, 1.0f, 1.0f};
    // Markers drawn in place of sub-files that are loading, being prepared,
    // missing, failed to load or failed to prepare.
    TVec4f LDraw_altRenObjLoading{0.3f, 0.3f, 1.0f, 1.0f};
    TVec4f LDraw_altRenObjPrepping{1.0f, 0.8f, 0.0f, 1.0f};
    TVec4f LDraw_altRenObjMissing{1.0f, 0.0f, 0.0f, 1.0f};
    TVec4f LDraw_altRenObjLoadFail{1.0f, 0.5f, 0.0f, 1.0f};
    TVec4f LDraw_altRenObjPrepFail{0.8f, 0.0f, 0.8f, 1.0f};
    // The 3D frame of windows: outer bottom-left, outer top-right, inner
    // bottom-left, inner top-right.
    TVec4f bevel0{0.35f, 0.35f, 0.35f, 1.0f};
    TVec4f bevel1{0.85f, 0.85f, 0.85f, 1.0f};
    TVec4f bevel2{0.5f, 0.5f, 0.5f, 1.0f};
    TVec4f bevel3{0.7f, 0.7f, 0.7f, 1.0f};
    // Title bar and frame of floating panels.
    TVec4f dockWinCap_BG{0.25f, 0.3f, 0.4f, 1.0f};
    TVec4f dockWinCap_Details{0.6f, 0.65f, 0.75f, 1.0f};
    TVec4f dockWinCap_CloseBtn{0.8f, 0.8f, 0.8f, 1.0f};
    TVec4f dockWinCap_CloseBtnHot{1.0f, 0.4f, 0.3f, 1.0f};
    TVec4f dockWin_Frame{0.1f, 0.1f, 0.1f, 1.0f};
};

// A font role: the family key naming the face list its face is chosen from,
// its pixel size (at least 4) and the face the font manager prepared for it.
struct TGuiFontDef {
    const char* name;
    const char* familyKey;
    int size;
    TFontFace* face = nullptr;   // not owned; null until first used
    // Every face prepared at the role's size, the placeholder face included,
    // puts its lines 4 pixels further apart than the size.
    int lineHeight() const { return size + 4; }
};

// The font roles, one field per role name (each also named in
// TGuiTheme::forgetFontFaces).
struct TGuiFonts {
    TGuiFontDef docInfoPanel_cap{"docInfoPanel_cap", "defBase", 18};
    TGuiFontDef docInfoPanel_text{"docInfoPanel_text", "defBase", 14};
};

class TGuiTheme {
public:
    TGuiTheme() = default;
    TGuiTheme(const TGuiTheme&) = delete;
    TGuiTheme& operator=(const TGuiTheme&) = delete;
    virtual ~TGuiTheme() = default;

    // The role's face, prepared by the font manager on first use; null while
    // no font manager exists.
    TFontFace* prepGuiFont(TGuiFontDef& role);
    // Every role forgets its face (the font manager frees its faces).
    void forgetFontFaces();

    TGuiColors colors;
    TGuiFonts fonts;
    // "fontNames": family key -> face names (font file names without
    // extension), tried in order.
    std::map<std::string, std::vector<TWideString>> fontNames{{"defBase", {"DejaVuSans", "LiberationSans"}}};
    // Font files are looked for in the current template's folder first, then
    // in the "default" template's folder (empty when it is the current one).
    TWideString templateFolder;
    TWideString defaultTemplateFolder;
};

// The process-wide GUI theme; null while none exists.
extern TGuiTheme* guiTheme;

// The theme's colours, or the built-in defaults while no theme exists.
const TGuiColors& currentGuiColors();
// The theme's font roles, or the built-in ones while no theme exists.
const TGuiFonts& currentGuiFonts();

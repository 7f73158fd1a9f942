#pragma once
// TGuiTheme: the look of every OpenGL-drawn window: the named colours, the
// face lists and font roles, and the folders of the GUI template in use, from
// which main.gui and the GUI images are taken. Windows read colours and roles
// directly as named fields while they draw. main.gui is read once at start-up
// and its colours again on request or after an outside change; it is never
// written.
#include <cstdint>

#include "app/theme/gui_colors.h"
#include "app/theme/gui_fonts.h"
#include "base/event_listener.h"
#include "base/file_utils.h"
#include "base/wide_string.h"

class TFontFace;
class TWideStringList;

// The faces of an edit view compass cube, by face index.
constexpr int compassCubeFaceCount = 6;
extern const char* const cubeFaceNames[compassCubeFaceCount];

class TGuiTheme : public TEventListener {
public:
    // Built-in colours and fonts, no file stamp yet; listens for the end of
    // start-up (to watch main.gui's folder) and for outside changes.
    TGuiTheme();
    TGuiTheme(const TGuiTheme&) = delete;
    TGuiTheme& operator=(const TGuiTheme&) = delete;
    ~TGuiTheme() override = default;

    // Start-up complete: watches main.gui's folder. Outside change of main.gui
    // whose time differs from the last read: offers a colour re-read.
    void onEvent(TEvent* event) override;

    // ---- Fonts ----
    // The role's face, prepared by the font manager on first use; null while
    // no font manager exists.
    TFontFace* prepGuiFont(TGuiFontDef& role);
    // Every role forgets its face (the font manager frees its faces).
    void forgetFontFaces();

    // ---- Template file ----
    // Sets the template folders from the environment's "gui" folder and
    // template name and reads main.gui completely; a failed read keeps the
    // values in force.
    void loadTemplate();
    // Reads only the colours of main.gui again; on success posts the theme
    // applied notification and answers true.
    bool reloadColors();
    // Reads main.gui at the path: the colours, and unless colorsOnly the face
    // lists and roles. False, nothing changed, when the file cannot be read.
    bool fileIO(const TWideString& path, bool colorsOnly);
    // Sets the two folders for the "gui" folder (ending in "/") and template.
    void setTemplateFolders(const TWideString& guiFolder, const TWideString& templateName);

    // ---- Files of the template ----
    // The template's own file when it exists, else the "default" template's
    // file (unchecked), else empty. The name may contain sub folders.
    TWideString findFile(const TWideString& name) const;
    // Appends the template folder, then the "default" one when there is one.
    void addTemplateFolders(TWideStringList& list) const;
    TWideString getCompassCubeFile(int face) const;
    TWideString getAniIconFile(const TWideString& name) const;
    TWideString getMenuBarIconFile(const TWideString& name) const;
    TWideString getMissingMenuBarIconFile() const;
    // The item kind's own image, else "partBinItems/default.png".
    TWideString getPartBinItemImageFile(const TWideString& name) const;
    TWideString getMenuHomeFile() const { return findFile(TWideString("menu_home.png")); }
    TWideString getMenuUpFile() const { return findFile(TWideString("menu_up.png")); }
    TWideString getMenuPinDownFile() const { return findFile(TWideString("menu_pinDown.png")); }
    TWideString getMenuPinUpFile() const { return findFile(TWideString("menu_pinUp.png")); }
    TWideString getMenuCloseFile() const { return findFile(TWideString("menu_close.png")); }
    TWideString getColorBinWheelUpFile() const { return findFile(TWideString("colorBin_wheel_up.png")); }
    TWideString getColorBinWheelPrevFile() const { return findFile(TWideString("colorBin_wheel_prev.png")); }
    TWideString getColorBinWheelNextFile() const { return findFile(TWideString("colorBin_wheel_next.png")); }
    TWideString getSrcWinExpandedNodeFile() const { return findFile(TWideString("srcWin_expandedNode.png")); }
    TWideString getSrcWinCollapsedNodeFile() const { return findFile(TWideString("srcWin_collapsedNode.png")); }
    TWideString getPartBinUpFile() const { return findFile(TWideString("partBin_up.png")); }
    TWideString getPartBinEditFile() const { return findFile(TWideString("partBin_edit.png")); }
    TWideString getPartBinGrpFile() const { return findFile(TWideString("partBin_grp.png")); }
    TWideString getPartBinDisplayFilterFile() const { return findFile(TWideString("partBin_displayFilter.png")); }
    TWideString getPartBinDisplayFilterClearFile() const
    {
        return findFile(TWideString("partBin_displayFilterClear.png"));
    }
    TWideString getCompassMoveVFile() const { return findFile(TWideString("editor_compass_moveV.png")); }
    TWideString getCompassMoveHFile() const { return findFile(TWideString("editor_compass_moveH.png")); }
    TWideString getCompassMoveVHFile() const { return findFile(TWideString("editor_compass_moveVH.png")); }
    TWideString getDocInfoFile() const { return findFile(TWideString("editor_docInfo.png")); }
    TWideString getEditPinRotateFile() const { return findFile(TWideString("editor_editPin_rotate.png")); }
    TWideString getEditPinMoveFile() const { return findFile(TWideString("editor_editPin_move.png")); }
    TWideString getEditPinCenMoveFile() const { return findFile(TWideString("editor_editPin_cenMove.png")); }

    TWideString templateDir;   // folder of the template in use, ending in "/"
    TWideString fallbackDir;   // the "default" template's folder; empty when that is in use
    TGuiColors colors;
    TGuiFonts fonts;
    TFileStamp fileStamp;      // main.gui as it was when last read; empty before
};

// The process-wide GUI theme; null while none exists.
extern TGuiTheme* guiTheme;

// The theme's colours, or the built-in defaults while no theme exists.
const TGuiColors& currentGuiColors();
// The theme's font roles, or the built-in ones while no theme exists.
const TGuiFonts& currentGuiFonts();

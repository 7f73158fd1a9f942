#pragma once
// TPartInfoPanel: the lines of information about the current part or meta
// line, drawn over an edit view. A click opens the property dialog of the
// session's main selected item.
#include <vector>

#include "base/vec3d.h"
#include "ldraw/lines/info_line_sink.h"
#include "render/gl_text.h"
#include "view/view_info_box.h"

// The sizes of the panel's font, as the edit manager's part information font
// size setting stores them ("small", "medium", "normal").
enum TPartInfoFontSize : int { pifSmall = 0, pifMedium = 1, pifNormal = 2 };

class TLDLine;
struct TGuiFontDef;
struct TGuiFonts;

// The theme's font role for a panel font size: small takes the smallest.
TGuiFontDef TGuiFonts::*partInfoFontRole(int size);

class TPartInfoPanel : public TViewInfoBox, public TInfoLineSink {
public:
    static constexpr int hotId = 5000;
    static constexpr int defaultLineHeight = 16;
    static constexpr int lineGap = 4;
    static constexpr int anchorOffsetX = 100;
    static constexpr int anchorOffsetY = 50;

    using TViewInfoBox::TViewInfoBox;
    void layout() override;
    void draw(bool hot) override;
    bool onClick() override;
    void getHint(TWideString& text) const override;
    bool isActive() const override { return true; }
    int getHotId() const override { return hotId; }
    // The editing menu.
    TMenuItem* getContextMenu() override;

    // Sets line index (appending up to it) to the text; the lines in use
    // become index + 1.
    void addLine(int index, const TWideString& text);
    // The text as the line after the lines in use.
    void addLine(const TWideString& text) override { addLine(linesInUse, text); }
    // Takes the font of the size for every line; a new layout follows.
    void refreshFont(int size);
    // Three lines "X=", "Y=" and "Z=" of the position with up to 3 decimals,
    // each after indent - 1 blanks.
    void addVectorLines(int indent, const TVec3d& pos) override;
    // The line's information text, or the grid position's three lines
    // without a line or for a line that tells only its placement; then shown
    // and laid out anew.
    void refill(TLDLine* line, const TVec3d& gridPos);
    // Hidden, when shown.
    void hide();

    std::vector<TGLText> lines;
    int linesInUse = 0;
    int lineHeight = defaultLineHeight;
    TFontFace* face = nullptr;   // not owned
};

#pragma once
// TPartInfoPanel: the lines of information about the current part or meta
// line, drawn over an edit view. A click opens the property dialog of the
// session's main selected item.
#include <vector>

#include "render/gl_text.h"
#include "view/view_info_box.h"

// The sizes of the panel's font (the edit manager's part information font size).
enum TPartInfoFontSize : int { pifLarge = 0, pifMedium = 1, pifSmall = 2 };

class TPartInfoPanel : public TViewInfoBox {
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

    // Sets line index (appending up to it) to the text; the lines in use
    // become index + 1.
    void addLine(int index, const TWideString& text);
    // Takes the font of the size for every line; a new layout follows.
    void refreshFont(int size);

    std::vector<TGLText> lines;
    int linesInUse = 0;
    int lineHeight = defaultLineHeight;
    TFontFace* face = nullptr;   // not owned
};

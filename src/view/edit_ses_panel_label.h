#pragma once
// TEditSesPanelLabel: a session panel item that is a box with one or two
// right-aligned text lines, placed at an anchor of the edit area, with a hot
// frame, a hint and an optional click and context menu.
#include "base/wide_string.h"
#include "render/gl_text.h"
#include "view/edit_ses_panel_item.h"

class TFontFace;
class TMenuItem;

// Where a label stands in the edit area.
enum TSesPanelAnchor : int {
    spaTopLeft = 0,
    spaTopRight = 1,
    spaTopRightLower = 2,
    spaBottomCentre = 3,
    spaBottomRight = 4,
    spaBottomCentreFlush = 5,
    spaNotice = 6,
    spaLoading = 7
};

// The distance of anchored items from the edges of the edit area.
constexpr int sesPanelEdgeGap = 10;

class TEditSesPanelLabel : public TEditSesPanelItem {
public:
    static constexpr int maxLines = 2;

    // Without a face the label uses the theme's guiLabel_defCap face.
    TEditSesPanelLabel(const TRect& area, int anchor, TFontFace* face = nullptr);

    void layout() override;
    void draw() override;
    void onMouse(TInputState& event, int localX, int localY) override;
    void onPointerLeft() override;

    virtual int getLineCount() const;
    virtual void getLine(TWideString& out, int index) = 0;
    virtual void getHint(TWideString& out);
    virtual bool isActive() const;
    virtual bool hasHint() const;
    virtual bool onClick(TInputState& event);
    // The menu a right press opens, or null.
    virtual TMenuItem* getContextMenu();

    // Sets the local x and y from the anchor; unknown anchors leave them.
    void placeByAnchor(int anchorCode);

    int anchor;
    TGLText lines[maxLines];
    int lineTops[maxLines] = {};
    int lineOffsets[maxLines] = {};
    int lineCount = 0;
    bool hot = false;

private:
    TFontFace* getFace();
    void setHot(bool value);

    TFontFace* face;   // not owned
};

// Places a box of the item's size at an anchor of an area of width x height.
void placeAtAnchor(TRect& local, int anchor, int width, int height);

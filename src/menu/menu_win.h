#pragma once
// TMenuWin: the OpenGL-drawn window that shows the children of one menu item
// as rows under a caption bar with four buttons (main menu, one level up,
// pin, close). It lies above every other window, can be moved by its caption
// bar, pinned so that it stays open, and scrolled when the menu has more rows
// than it may show. Menus are never modal: any number can be open.
//
// The window never keeps a pointer to a row: rows are found by index in the
// item's current children at the moment they are drawn or clicked, so a
// dynamic menu may delete rows while the window shows it.
#include <array>
#include <cstdint>
#include <vector>

#include "app/gl/gl_scroll_bar.h"
#include "app/gl/gl_win.h"
#include "base/rect.h"
#include "render/gl_text.h"

class TFontFace;
class TGLTexture;
class TMenuItem;

// The caption bar buttons, in the order of their hit areas.
enum TMenuWinButton : int { mwbHome = 0, mwbUp = 1, mwbPin = 2, mwbClose = 3, mwbCount = 4 };

// The hot values of the scroll bar parts: the complement of the part number.
constexpr int menuHotThumb = ~sbpThumb;
constexpr int menuHotTrackBefore = ~sbpTrackBefore;
constexpr int menuHotTrackAfter = ~sbpTrackAfter;

// Geometry of a menu window, in window pixels.
constexpr int menuCaptionHeight = 32;
constexpr int menuScrollBarWidth = 16;
constexpr int menuScrollBarGap = 21;   // the bar and its spacing, taken from the rows

class TMenuWin : public TGLWin {
public:
    // Registers with the item and the menu manager and applies the fonts.
    explicit TMenuWin(TMenuItem* item);
    // Leaves the item's and the menu manager's lists.
    ~TMenuWin() override;

    void releaseGL() override;
    void paint() override;
    // Draws the scroll bar, the caption bar and the rows, then the hot outline.
    void render() override;
    void mouseInput(TInputState& event, int x, int y) override;
    void keyInput(TInputEvent& event) override;
    // The layout: the window takes the size its rows and caption need, with
    // its top edge kept.
    void fitRect(TRect& newRect) override;
    void pointerLeave() override;
    // A new canvas size may leave room for more rows or for fewer.
    void canvasResized() override;
    int getLayer() const override;

    // The hot value of a window-local point (y downward).
    int hitTest(int x, int y);
    // The row child shown by an area index, or null for other areas.
    TMenuItem* itemAtElement(int index);
    // Whether an area may become hot: rows only when their child is selectable.
    bool isElementSelectable(int index);
    // A press on an area; false when nothing happened.
    bool onElementClick(int index, TInputState& event);
    void getElementHint(int index, TInputState& event);
    // The fonts again, then the current rect again (which lays out).
    void relayout();
    // One of the scroll bar's navigation actions; true when the rows moved.
    bool scrollAction(int action);
    // The item is being deleted: the window closes and forgets it.
    void forgetItem();

    TMenuItem* item;          // not owned; null once the item is gone
    bool pinned = false;
    bool moving = false;
    int grabX = 0;
    int grabY = 0;
    uint32_t frameList = 0;
    bool frameListDirty = true;
    TRect captionBarRect;
    TRect contentRect;
    TRect rowsRect;
    std::vector<TRect> areas;  // the four buttons, then one per visible row
    int firstRowArea = mwbCount;
    TFontFace* captionFont = nullptr;
    TFontFace* itemFont = nullptr;
    TGLText captionText;
    int hot = 0;               // 0 none; area index + 1; a scroll bar part's hot value
    TGLScrollBar scrollBar;
    uint32_t scrollList = 0;
    bool scrollListDirty = true;
    int visibleRows = 0;
    int rowHeight = 0;         // the item font's height
    int listedEntries = -1;    // the menu's entries at the last layout; -1 before the first

private:
    void applyFonts();
    void measureContent(int& width, int& height);
    void layoutContent();
    void buildFrameList();
    void buildScrollList();
    void loadIcons();
    void drawCaptionBar();
    void drawRows();
    void drawHot();
    // Scroll bar input: activation, thumb drags, track presses and the wheel.
    void handleScroll(TInputState& event, int lx, int ly);
    void onButtonClick(int button);
    // The most rows a window can show without growing taller than the canvas.
    int rowsThatFit() const;
    int rowWidth() const;
    bool needsScrollBar() const;

    std::array<TGLTexture*, 5> icons{};   // home, up, pin down, pin up, close; not owned
    bool iconsLoaded = false;
};

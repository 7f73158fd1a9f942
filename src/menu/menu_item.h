#pragma once
// TMenuItem: one node of the menu tree that the menu manager owns. A node
// with children is a menu (its children are the rows of the menu windows
// that show it); a leaf runs an action, selects a value or only shows a
// label. The windows ask each row to measure and draw itself, for its
// colour, enabled state, hot key and hint, and to react to a click.
//
// A menu measures its rows once per change of its contents (or of the menu
// font); relayouts that only recolour rows, such as a change of the current
// building step, reuse the measured width.
#include <memory>
#include <vector>

#include "base/rect.h"
#include "base/vec4f.h"
#include "base/wide_string.h"
#include "render/gl_text.h"

class TFontFace;
class TMenuWin;

// Item kinds; the menu code only tests against mkSubMenu.
enum TMenuItemKind : int {
    mkSubMenu = 0,
    mkHeading = 1,
    mkSeparator = 2,
    mkValue = 4,
    mkAction = 6,
    mkRecentFile = 7,
    mkExampleFile = 8,
    mkStep = 9,
    mkGroupingLayer = 10,
    mkScriptReload = 11,
    mkScriptOpen = 12,
    mkScriptMacro = 13,
    mkScriptAnimation = 14,
    mkLDConfigFile = 15,
};

// The most rows a menu window shows before it scrolls, unless the menu says
// otherwise.
constexpr int defaultMenuMaxRows = 20;

class TMenuItem {
public:
    TMenuItem(int kind, TMenuItem* parent) : kind(kind), parent(parent) {}
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;
    virtual ~TMenuItem();

    // A menu answering false is rebuilt when a notification asks for it.
    virtual bool isStatic() const;
    // Fills children.
    virtual void build();
    virtual int getMaxRows();
    virtual const TVec4f& getTextColor();
    // Draws the row into the rect (window-local, y downward).
    virtual void draw(const TRect& r);
    // Lays out the caption and hot key labels in the item font; their widths.
    virtual void measure(TFontFace* font, int& captionWidth, int& hotKeyWidth);
    virtual bool isEnabled();
    // Whether choosing the entry closes an unpinned menu window.
    virtual bool closesMenu() const;
    virtual int getHotKey() const;
    virtual TWideString getCaption() const = 0;
    // A row that is not selectable never becomes hot and cannot be chosen.
    virtual bool isSelectable() const;
    virtual bool activate();
    // A new window showing this item's children.
    virtual std::unique_ptr<TMenuWin> createWin();
    // A left click on the row; true when something happened.
    virtual bool choose(TMenuWin* win);
    // A right click on the row.
    virtual bool chooseAlt(TMenuWin* win);
    virtual TWideString getDisplayCaption() const;
    virtual TWideString getHint() const;

    // Builds the children when dirty and clears the flag.
    void buildIfDirty();
    // With rebuild and a dynamic menu the children are built again at the
    // next use; the open windows lay themselves out again and redraw.
    // remeasure makes them measure the rows again (captions changed).
    void invalidateAndRelayout(bool rebuild, bool remeasure = true);
    // Deletes the children from the index on.
    void clearChildren(int from);
    // Appends an owned child; answers it.
    TMenuItem* addChild(std::unique_ptr<TMenuItem> child);
    int childCount() const { return static_cast<int>(children.size()); }
    TMenuItem* child(int index) const { return children[static_cast<size_t>(index)].get(); }
    void addWin(TMenuWin* win);
    void removeWin(TMenuWin* win);
    // The width of the widest row (caption, and hot key plus the gap when the
    // row has one), measured once per change of the children or of the font.
    int measureRows(TFontFace* font);

    int kind;
    bool dirty = true;
    TMenuItem* parent;        // not owned; null for the main menu
    TGLText captionLabel;
    TGLText hotKeyLabel;
    std::vector<TMenuWin*> windows;   // not owned; kept by the windows
    std::vector<std::unique_ptr<TMenuItem>> children;

private:
    bool rowsMeasured = false;
    TFontFace* rowsFont = nullptr;
    int rowsWidth = 0;
};

// The item font of the current size: the small one with the menu setting.
TFontFace* menuItemFont();

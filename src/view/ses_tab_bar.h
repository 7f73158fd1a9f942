#pragma once
// TSesTabBar: the session panel's bar in the top right corner of the edit
// area. Collapsed it names the current session's sub-file; with the pointer
// over it, it expands into the interaction mode tabs with "Close", the mode's
// context (insertion target, grouping layer, current animation) and the
// session's option toggles. A click runs the command bound to the cell or
// opens a menu.
#include <memory>
#include <vector>

#include "base/vec4f.h"
#include "render/gl_text.h"
#include "view/edit_ses_panel_item.h"

class TAction;
class TMenuItem;

// What a cell of the bar does; every cell maps to one role.
enum TSesTabRole : int {
    strSessionName = 0,
    strModeFirst = 1,        // 1..4: the interaction mode tabs
    strClose = 5,
    strInsertTarget = 6,     // 6..14: the role cells of the edit modes
    strGroupingLayer = 7,
    strEditToggleFirst = 8,  // PIN
    strAniCurrent = 15,      // 15..20: the role cells of animation mode
    strAniSpeed = 16,
    strAniLength = 17,
    strNone = 21
};
constexpr int sesTabRoleCount = 21;
constexpr int sesTabRoleCellCount = 9;
constexpr int sesTabModeCount = 4;

// One cell: its text with its own face, its rect (panel-local, y downward)
// and its colour.
struct TSesTabCell {
    TGLText text;
    TRect rect;
    const TVec4f* colour = nullptr;   // a theme colour; not owned
};

class TSesTabBar : public TEditSesPanelItem {
public:
    // Hidden until a session is current.
    explicit TSesTabBar(const TRect& area);
    ~TSesTabBar() override;

    void onEvent(TEvent* event) override;
    void layout() override;
    void draw() override;
    void onMouse(TInputState& event, int localX, int localY) override;
    void onPointerLeft() override;

    // The role of a cell; strNone for no cell, a tab of an unavailable mode
    // and every cell after "Close" outside the edit and animation modes.
    int cellRole(int cell) const;
    // The cell whose rect holds the point, or -1.
    int cellAt(int x, int y) const;
    static bool isClickable(int role);
    // The role's hint into the event: the bound action's hint with its key,
    // else the built-in hint.
    void showHint(int role, TInputState& event);
    // Runs the bound action or the built-in menu; whether anything ran.
    bool clickRole(int role, TInputState& event);
    // Collapses and forgets the hot cell, with a redraw.
    void collapse();

    std::vector<TSesTabCell> cells;
    // The loop vertices (x, y, 0) first, then the separator segments.
    static constexpr int maxOutlineVertices = 20;
    float outline[maxOutlineVertices * 3] = {};
    int loopCount = 0;
    int lineCount = 0;
    int hotCell = -1;
    bool expanded = false;
    // The cell of each role cell of the current mode; -1 absent (-2 for an
    // absent "DYNHP").
    int roleCells[sesTabRoleCellCount] = {};
    // The command of each role, filled from the registered actions on the
    // first use that finds no mode command; null for the built-in roles.
    TAction* commands[sesTabRoleCount] = {};

private:
    // Appends a cell at (x, y) relative to the bar's origin.
    int setCell(const TWideString& text, TFontFace* face, int x, int y, const TVec4f* colour);
    // An option toggle; x advances past it and the gap.
    int addOptionCell(const char* name, int& x, int y, TFontFace* face, const TVec4f* colour);
    void layoutTabs(int top, int barWidth);
    int layoutEditRows(int top, int mode);
    int layoutAniRow(int top);
    void buildOutline(int barWidth, int barHeight, int mode);
    void bindActions();
    // Tells the log what the bar shows when that changed.
    void logCells();

    std::unique_ptr<TMenuItem> sessionList;   // the session list menu, made on first use
    int tabTop = 0;
    int tabBottom = 0;
    TWideString loggedCells;
};

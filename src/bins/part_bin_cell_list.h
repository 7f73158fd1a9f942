#pragma once
// TPartBinCellList: one level of a part bin view tab, the cells of one group
// laid out on the window's grid. It finds its group through the part bin
// manager's list by serial number on every use, so a group the manager
// removed is never reached: the list then reports it lost and the view tab
// drops the level. The cells are rebuilt whenever the group's change count
// moved, before any cell is touched.
//
// Every level but the first shows an up cell in slot 0 that leads back to
// the parent level. Hit codes: 0 the up cell, 1 + 10 i + s the visible cell i
// hit on its sub-part s, -1 nothing.
//
// The slots fill the grid line by line from its first visible line; a line
// is a row of the grid (left to right) in the window's portrait arrangement
// and a column (top to bottom) in its landscape arrangement.
//
// While the group counts down the parts the current model uses (and the
// window has the countdown on), every change of that usage runs the filter
// pass again, which has each cell look its uses up.
#include <memory>
#include <vector>

#include "base/event_listener.h"
#include "base/rect.h"
#include "base/wide_string.h"
#include "bins/part_bin_cell.h"
#include "bins/part_bin_filter_level.h"

class TGLTexture;
class TPartBinGroup;
class TPartBinItem;
class TPartBinViewFilter;
class TPartBinViewState;

constexpr int partBinUpHit = 0;
constexpr int partBinNoHit = -1;
constexpr int partBinHitStride = 10;

class TPartBinCellList : public TPartBinFilterLevel, public TEventListener {
public:
    TPartBinCellList(TPartBinViewState* viewState, TPartBinGroup* group, bool firstLevel);
    TPartBinCellList(const TPartBinCellList&) = delete;
    TPartBinCellList& operator=(const TPartBinCellList&) = delete;
    ~TPartBinCellList() override;

    // The level's display filter.
    const TPartBinDisplayFilterOverrides* filterOverrides() const override;
    void filterChanged() override;
    // Every level of the window's tabs takes the record.
    void applyToLevels(const TPartBinDisplayFilter& record, bool allWindows) override;

    // Usage changes, the window's switches and undo steps, while the list
    // is the shown level of its window's current tab.
    void onEvent(TEvent* event) override;

    // The group while the manager still has it; null once it was removed.
    TPartBinGroup* group() const;
    // Cells, filter pass and layout brought up to date; false when the group is gone.
    bool update();
    // Whether the level's display filter lets the item through; the default
    // while its text is empty.
    bool displayFilterPasses(TPartBinItem& item, bool defaultVisible) const;
    // Whether a cell shows while the filter text is empty.
    virtual bool defaultVisible() const { return true; }

    // The passes over the visible window of the grid.
    void render3D(bool landscape, bool& redraw);
    void paint2D(bool landscape, int hotHit);
    bool clickHit(int hit, bool insert);
    bool activateHit(int hit);
    // The hit code at the window point in grid column and row.
    int hitTest(int x, int y, int column, int row, bool landscape);
    // The grid column and row of a hit code, relative to the first visible line.
    bool hitToGridPos(int hit, bool landscape, int& column, int& row);
    void getHitHint(int hit, TWideString& out);
    bool scrollToCell(TPartBinCell* cell);

    int visibleCount() const { return allVisible ? int(cells.size()) : int(visibleCells.size()); }
    TPartBinCell* cellAt(int visibleIndex) const;
    int indexOfCell(const TPartBinCell* cell) const;
    TPartBinCell* cellOfItem(const TPartBinItem* item);
    bool showsUpCell() const { return !firstLevel; }
    // The number of grid lines the level needs.
    int lineCount() const;

    // The window stops or starts showing the level.
    void setActive(bool on);
    // Drops every cell's scene renderer (GL context gone, files closing).
    void releaseGL();
    void invalidateLayout() { layoutPending = true; }
    void forceRebuild() { groupChangeSeen = -1; }

    TPartBinViewState* viewState;   // not owned
    const int groupSerial;
    const bool firstLevel;
    std::unique_ptr<TPartBinViewFilter> filter;
    std::vector<std::unique_ptr<TPartBinCell>> cells;
    std::vector<TPartBinCell*> visibleCells;   // used only while not allVisible
    TGLTexture* upImage = nullptr;              // the render manager's
    int groupChangeSeen = -1;
    int filterChangeSeen = -1;
    int scrollPosToRestore = -1;
    int cellsPerLine = 1;
    int shownCount = 0;
    bool active = false;
    bool allVisible = true;
    bool layoutPending = true;

private:
    // The last level of the window's current tab (nothing is dropped here,
    // unlike the tab's shownLevel, so an event never deletes its listener).
    bool isShownLevel() const;
    // Whether the group counts down and the window has the countdown on.
    bool countsDown();
    void rebuildCells(TPartBinGroup& group);
    void filterPass();
    void layout();
    // The first visible line and the slot range of the visible window.
    int firstLine() const;
    // The cell in a slot of the visible window (null for the up cell or empty).
    TPartBinCell* cellInSlot(int slot, int first) const;
    // Window rect (y down) and canvas rect (y up) of the slot; false past the visible lines.
    bool slotRect(int slot, int first, bool landscape, TRect& rect, bool canvas) const;
};

#pragma once
// TPartBinViewState: one of the six view tabs of a part bin window: a stack
// of opened groups, each a cell list, and the orientation all its previews
// share. The orientation's version rises whenever it turns, which makes
// every cell fit its camera again once.
#include <memory>
#include <vector>

#include "base/wide_string.h"
#include "render/ball_rot_ctrl.h"

class TLDSubFile;
class TMatrix;
class TPartBinCell;
class TPartBinCellList;
class TPartBinGroup;
class TPartBinView;

class TPartBinViewState {
public:
    explicit TPartBinViewState(TPartBinView* view);
    ~TPartBinViewState();

    // Opens the group as a new last level; nothing for null.
    void pushGroup(TPartBinGroup* group);
    // Keeps depth levels; a negative depth drops that many from the end.
    void setDepth(int depth);
    int depth() const { return int(levels.size()); }
    // The level the window shows: the last one whose group still exists
    // (the levels after a removed group go with it); null without levels.
    TPartBinCellList* shownLevel();
    // Starts a tab without levels at the root, or at the group of the root's
    // only item when it holds one.
    void ensureStart(TPartBinGroup* root);
    // "?sysRoot?" for a tab at the root; else the bin's name followed by ":"
    // and the name of every further level's group.
    TWideString getPathText() const;
    // Rebuilds the levels from a path text; parts that name nothing end it
    // at the last level found, and a first part that names nothing shows the
    // root's first linked group.
    void setPathText(const TWideString& text, TPartBinGroup* root);
    // The orientation the previews are drawn in.
    const TMatrix& orientation();
    void setOrientation(const TMatrix& ori);
    // Turns the orientation by degrees about the axis (0 x, 1 y).
    void rotate(double degrees, int axis);
    void beginRotateDrag(int x, int y, const TRect& viewport);
    void rotateDrag(int x, int y);
    // Opens the group that holds the sub-file, searching the trees of the
    // levels from the shown one up, and makes the sub-file the work part;
    // the cell that shows it, null when no tree holds it.
    TPartBinCell* locate(TLDSubFile* subFile);

    TPartBinView* view;   // not owned: the window owns its tabs
    std::vector<std::unique_ptr<TPartBinCellList>> levels;
    TBallRotCtrl rotCtrl;
    int oriVersion = 0;
    int changeCount = 0;
};

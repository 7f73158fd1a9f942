#pragma once
// TPartBinCell: the square of a part bin window that shows one item of the
// group a cell list shows. The cell list owns its cells and draws them in two
// passes: renderPreview (3D, the cell's own viewport) and paint (2D overlays,
// window pixels with y downwards). A cell reaches its item only while the cell
// list has not seen the group change: the list rebuilds its cells first.
#include <memory>

#include "base/rect.h"
#include "base/wide_string.h"

class TGLTexture;
class TMatrix;
class TPartBinCellList;
class TPartBinItem;

// The sub-parts of a cell a point can hit.
enum TPartBinCellPart : int { pbcpBody = 0, pbcpEditButton = 1, pbcpHelp = 2 };

class TPartBinCell {
public:
    TPartBinCell(TPartBinCellList* cellList, TPartBinItem* item) : cellList(cellList), item(item) {}
    TPartBinCell(const TPartBinCell&) = delete;
    TPartBinCell& operator=(const TPartBinCell&) = delete;
    virtual ~TPartBinCell() = default;

    virtual bool hasGLResources() const { return false; }
    // Drops what holds GL objects or points into library files (the scene
    // renderer); the next 3D pass makes it again.
    virtual void releaseGL() {}
    // Whether the cell passes the level's display filter (the default while
    // the level has no filter text); stored as visible.
    virtual bool applyFilter(bool defaultVisible);
    // Whether the cell stays visible while its group counts down the parts
    // the current model uses; the filter pass asks only then.
    virtual bool countdownVisible() { return true; }
    // Forgets the uses the countdown found.
    virtual void resetUsage() {}
    // The sub-part under the point (window pixels, y down) inside the rect.
    virtual int hitTest(int x, int y, const TRect& rect) { return pbcpBody; }
    // A press (insert false) or a double click (insert true) on the sub-part.
    virtual bool click(int subPart, bool insert) = 0;
    // Inserts the cell's part at the insertion point in the work colour.
    virtual bool activate() { return false; }
    virtual void getHint(int subPart, TWideString& out);
    // The 3D preview into the cell's viewport (canvas pixels, y up); redraw
    // is set while something is still loading.
    virtual void renderPreview(const TRect& canvasRect, const TMatrix* extraOri, bool& redraw) {}
    // The 2D overlays over the rect (window pixels, y down).
    virtual void paint(const TRect& rect, bool withLabels, bool hot) {}
    virtual void paintHot(const TRect& rect, int subPart);
    // Whether the cell shows the editor's work part (framed).
    virtual bool isWorkPart() const { return false; }

    TPartBinCellList* cellList;   // not owned
    TPartBinItem* item;           // not owned: the group owns it
    bool visible = true;
};

// The rect shrunk by the margin on every side.
inline TRect partBinInset(const TRect& r, int margin)
{
    return TRect(r.x + margin, r.y + margin, r.width - 2 * margin, r.height - 2 * margin);
}

// A group's picture or a tool's icon over the cell: fitted into the rect
// (window pixels) a little inside its edges, enlarged to at most twice its size.
void paintPartBinPicture(TGLTexture& picture, const TRect& rect);

// The cell that fits the item's kind, for the cell list.
std::unique_ptr<TPartBinCell> newPartBinCell(TPartBinCellList* cellList, TPartBinItem* item);

#pragma once
// TPartBinToolPreviewCell: the cell of a tool item whose template line has a
// shape of its own in space (a marker, for one). Over the tool's label it
// draws the template line in the window's preview orientation, fitted to the
// line's box; the camera is fitted again only when the orientation turned.
#include "base/matrix.h"
#include "bins/part_bin_tool_cell.h"

class TLDLine;

class TPartBinToolPreviewCell : public TPartBinToolCell {
public:
    TPartBinToolPreviewCell(TPartBinCellList* cellList, TPartBinToolItem* toolItem);

    void renderPreview(const TRect& canvasRect, const TMatrix* extraOri, bool& redraw) override;
    // The line itself shows what the kind is: only its name goes over it.
    void paint(const TRect& rect, bool withLabels, bool hot) override;

    // Whether the line has a shape to draw in space: it can be placed in a
    // model and measures a box.
    static bool hasOwnGeometry(TLDLine* line);

    TMatrix projection;
    TMatrix modelView;
    int oriVersionSeen = -1;
    TRect sizeSeen;   // the cell size the camera was fitted to
};

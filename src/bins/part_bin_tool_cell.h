#pragma once
// TPartBinToolCell: the cell of a tool item (a line kind that is inserted as a
// new line of that kind). It shows the kind's icon; the hint names the kind.
#include "bins/part_bin_cell.h"
#include "render/gl_text.h"

class TGLTexture;
class TPartBinToolItem;

class TPartBinToolCell : public TPartBinCell {
public:
    TPartBinToolCell(TPartBinCellList* cellList, TPartBinToolItem* toolItem);

    bool click(int subPart, bool insert) override;
    bool activate() override;
    void getHint(int subPart, TWideString& out) override;
    void releaseGL() override;
    void paint(const TRect& rect, bool withLabels, bool hot) override;

    TPartBinToolItem* toolItem;   // the item, as its kind
    TGLTexture* icon = nullptr;   // the render manager's; fetched on the first paint
    TGLText label;

protected:
    // The kind's code name, centred in the rect.
    void paintLabel(const TRect& rect);
};

#pragma once
// TPartBinGroupCell: the cell of a link to a child group. It shows the
// group's picture when the group names one, else the group's mascot through a
// cell of the mascot item, with the group icon over it. The content follows
// its group: it is derived again whenever the group changed, was removed or
// chose another mascot, so the mascot cell never shows an item its group has
// freed.
#include <memory>

#include "bins/part_bin_cell.h"

class TGLTexture;
class TPartBinGroup;
class TPartBinGroupItem;

class TPartBinGroupCell : public TPartBinCell {
public:
    TPartBinGroupCell(TPartBinCellList* cellList, TPartBinGroupItem* groupItem);
    ~TPartBinGroupCell() override;

    bool hasGLResources() const override { return mascotCell && mascotCell->hasGLResources(); }
    void releaseGL() override;
    // A link that hides when empty is left out while its group has nothing to show.
    bool applyFilter(bool defaultVisible) override;
    bool click(int subPart, bool insert) override;
    void getHint(int subPart, TWideString& out) override;
    void renderPreview(const TRect& canvasRect, const TMatrix* extraOri, bool& redraw) override;
    void paint(const TRect& rect, bool withLabels, bool hot) override;

    // Derives the picture or the mascot cell again when the linked group moved on.
    void updateContent();

    // What the cell shows under the group icon.
    enum TContentKind : int { ckNothing = 0, ckPicture = 2, ckMascot = 3 };

    TPartBinGroupItem* groupItem;   // the item, as its kind
    int contentKind = ckNothing;
    std::unique_ptr<TPartBinCell> mascotCell;   // ckMascot only
    TGLTexture* picture = nullptr;              // ckPicture only; the render manager's
    TGLTexture* groupIcon = nullptr;   // the render manager's
    int groupSerialSeen = 0;
    int groupChangeSeen = -1;
    int refreshCountSeen = -1;

private:
    // The group's picture file beside its group file; a placeholder when it is missing.
    void takePicture(const TPartBinGroup& group);
    void paintGroupIcon(const TRect& rect);
};

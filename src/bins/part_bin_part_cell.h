#pragma once
// TPartBinPartCell: the cell of a part item. It shows the part as a small
// perspective view with the editor's scene renderer and the item's count.
// The camera is fitted once per key (sub-file, orientation version, library
// change count) and reused frame after frame.
#include <memory>

#include "base/matrix.h"
#include "bins/part_bin_cell.h"
#include "render/gl_text.h"

class TGLTexture;
class TLDSubFile;
class TLDSubFileRenderHelper;
class TPartBinPartItem;

class TPartBinPartCell : public TPartBinCell {
public:
    TPartBinPartCell(TPartBinCellList* cellList, TPartBinPartItem* partItem);
    ~TPartBinPartCell() override;

    bool hasGLResources() const override { return sceneRenderer != nullptr; }
    void releaseGL() override;
    bool click(int subPart, bool insert) override;
    bool activate() override;
    void getHint(int subPart, TWideString& out) override;
    void renderPreview(const TRect& canvasRect, const TMatrix* extraOri, bool& redraw) override;
    int hitTest(int x, int y, const TRect& rect) override;
    void paint(const TRect& rect, bool withLabels, bool hot) override;
    void paintHot(const TRect& rect, int subPart) override;
    // The edit button's rect in the cell's rect (window pixels, y down).
    static TRect editButtonRect(const TRect& rect);
    bool isWorkPart() const override;
    // Looks up how many of the part in the item's colour the current model
    // uses; hidden with the window's hide-zero switch once none are left.
    bool countdownVisible() override;
    void resetUsage() override { usedCount = 0; }

    // The camera of the cell's current key, for a cell of that size.
    void computeCamera(TLDSubFile* subFile, const TRect& canvasRect, const TMatrix* extraOri);

    TPartBinPartItem* partItem;   // the item, as its kind
    std::unique_ptr<TLDSubFileRenderHelper> sceneRenderer;
    TLDSubFile* cachedFor = nullptr;   // key only: never dereferenced
    int oriVersionSeen = -1;
    int libChangeSeen = -1;
    TMatrix projection;
    std::unique_ptr<TGLText> countText;
    std::unique_ptr<TGLText> labelText;   // only while a label is shown
    TGLTexture* editButton = nullptr;   // the render manager's
    int usedCount = 0;

private:
    // The renderer shows the sub-file; made for the cell's window on first use.
    void prepareRenderer(TLDSubFile* subFile);
    // "unOff" over an unofficial part while the window flags them.
    void paintLabel(const TRect& rect, TLDSubFile* subFile);
    // Switches to the part's editing session, opening one when there is none.
    bool editPart(TLDSubFile* subFile);
};

#pragma once
// TPartBinPartCell: the cell of a part item. It shows the part as a small
// perspective view with the editor's scene renderer (an image sub-file as its
// picture), the item's count, a label for unofficial parts and templates and
// a help label that shows the part's help when clicked.
// The camera is fitted once per key (sub-file, orientation version, library
// change count) and reused frame after frame.
#include <memory>
#include <optional>

#include "base/matrix.h"
#include "base/vec4f.h"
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
    // The label over the top right corner under the window's switches: "unOff"
    // for an unofficial part, else the template label of an item from the
    // templates; false when none is shown.
    bool chooseLabel(TLDSubFile* subFile, TWideString& text, TVec4f& colour) const;

    TPartBinPartItem* partItem;   // the item, as its kind
    std::unique_ptr<TLDSubFileRenderHelper> sceneRenderer;
    TLDSubFile* cachedFor = nullptr;   // key only: never dereferenced
    int oriVersionSeen = -1;
    int libChangeSeen = -1;
    TMatrix projection;
    std::unique_ptr<TGLText> countText;
    std::unique_ptr<TGLText> labelText;   // only while a label is shown
    std::unique_ptr<TGLText> helpText;    // only while the help label is shown
    std::optional<TRect> helpRect;        // where "HLP" was last drawn (window pixels)
    // The picture of an image sub-file, shared with the library's texture
    // cache, and the cache's release count it was fetched at.
    std::shared_ptr<TGLTexture> dataTexture;
    int texturesReleasedSeen = -1;
    TGLTexture* editButton = nullptr;   // the render manager's
    int usedCount = 0;

private:
    // The renderer shows the sub-file; made for the cell's window on first use.
    void prepareRenderer(TLDSubFile* subFile);
    // The unofficial or template label while the window flags them.
    void paintLabel(const TRect& rect, TLDSubFile* subFile);
    // "HLP" over the top left corner of a part with help text.
    void paintHelp(const TRect& rect, TLDSubFile* subFile);
    // Fetches the picture of an image sub-file again when the cache released textures.
    void prepareDataTexture(TLDSubFile* subFile);
    void paintDataTexture(const TRect& rect);
    // Switches to the part's editing session, opening one when there is none.
    bool editPart(TLDSubFile* subFile);
};

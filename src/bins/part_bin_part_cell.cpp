/*
 * Draws a part item in two passes and answers the mouse over it. renderPreview draws the scene, or
 * only fetches the picture of an image sub-file; paint then lays that picture, the edit button,
 * the labels and the count over the cell in 2D. While a part is loading, renderPreview just asks
 * for another frame and paint leaves out what depends on the sub-file. paintHelp records the rect
 * that hitTest and paintHot read, so hits follow what was last drawn. click and activate hand the
 * part to the edit manager.
 */
#include "bins/part_bin_part_cell.h"

#include <GL/glew.h>

#include <cmath>
#include <cstring>

#include "app/shell/env_manager.h"
#include "app/theme/gui_colors.h"
#include "app/theme/gui_fonts.h"
#include "app/theme/gui_theme.h"
#include "base/bounding_box.h"
#include "base/frustum.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_preview_camera.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"
#include "bins/part_bin_vocabulary.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/ld_sub_file_render_helper.h"
#include "edit/part_drag_object.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "render/font_face.h"
#include "render/gl_colour.h"
#include "render/gl_texture.h"
#include "render/render_manager.h"
#include "view/ses_panel_gl.h"

namespace {

// Cells narrower than this take the small fonts.
constexpr int smallCellWidth = 100;
constexpr int textInset = 8;
// The edit button covers three tenths of the cell, 15 pixels in from its top right corner.
constexpr double editButtonShare = 0.3;
constexpr int editButtonInset = 15;
constexpr int editButtonPlaceholder = 48;
constexpr int buttonHotMargin = 2;
// The picture of an image sub-file keeps this much room to the cell's edges.
constexpr int dataTextureInset = 4;
// The question before an official template is edited.
constexpr int officialTemplateNag = 0;

}  // namespace

TPartBinPartCell::TPartBinPartCell(TPartBinCellList* cellList, TPartBinPartItem* partItem)
    : TPartBinCell(cellList, partItem), partItem(partItem)
{
}

// Defined here because the header only forward declares TLDSubFileRenderHelper, and unique_ptr
// needs the complete type to delete it.
TPartBinPartCell::~TPartBinPartCell() = default;

void TPartBinPartCell::releaseGL()
{
    sceneRenderer.reset();
    // Only the pointer is forgotten, as the render manager owns the texture; paint asks for it
    // again when it finds null.
    editButton = nullptr;
    // The next renderer starts without the fitted view matrix.
    oriVersionSeen = -1;
}

// Keeps one renderer per cell and switches it when the item resolves to another sub-file. The
// camera needs no reset here, because cachedFor then differs and renderPreview fits it again.
void TPartBinPartCell::prepareRenderer(TLDSubFile* subFile)
{
    if (sceneRenderer) {
        if (sceneRenderer->subFile == subFile) return;
        sceneRenderer->setSubFile(subFile);
        sceneRenderer->reset();
        return;
    }
    sceneRenderer = std::make_unique<TLDSubFileRenderHelper>(cellList->viewState->view, subFile, false, false, false);
    sceneRenderer->binCell = true;
}

// Needs sceneRenderer, so prepareRenderer has to run first. The part's own bin orientation, the
// caller's extra one and the view's are multiplied in that order; matrix products do not commute,
// so swapping them turns the part differently.
void TPartBinPartCell::computeCamera(TLDSubFile* subFile, const TRect& canvasRect, const TMatrix* extraOri)
{
    TMatrix ori;
    subFile->getBinOrientation(ori);
    if (extraOri) ori.setMul(ori, *extraOri);
    ori.setMul(ori, cellList->viewState->orientation());
    const int edgeDistance = libMan ? libMan->calcEdgeMaxVisDist(canvasRect.width, true) : 0;
    TBoundingBox box;
    // Decides only whether the key is stored below; the fit runs either way, so this frame has a
    // camera too.
    const bool measured = subFile->calcBoundingBox(box, nullptr) && box.valid;
    TMatrix view;
    TFrustum frustum;
    fitPartBinPreview(box, ori, canvasRect, view, projection, frustum);
    // The sixteen doubles are compared bit by bit, so an unchanged view leaves the renderer's
    // dirty flags alone and spares the work they cause. Equal values with different bits, such as
    // 0.0 and -0.0, merely set the flags once more.
    if (std::memcmp(&sceneRenderer->viewMatrix[0], &view[0], sizeof(double) * 16) != 0) {
        sceneRenderer->viewMatrix = view;
        sceneRenderer->itemsDirty = true;
        sceneRenderer->transOrderDirty = true;
    }
    // Set outside the comparison, as the canvas width and the projection can change while the view
    // matrix stays equal.
    sceneRenderer->edgeCutOff = edgeDistance;
    sceneRenderer->setViewTransform(projection, frustum.near);
    if (measured) {
        cachedFor = subFile;
        oriVersionSeen = cellList->viewState->oriVersion;
        // Without a library manager the 0 stored here equals the 0 renderPreview compares with, so
        // the key still matches.
        libChangeSeen = libMan ? libMan->changeCount.load() : 0;
    } else {
        // Measured once the part is loaded and prepared.
        oriVersionSeen = -1;
    }
}

// The picture is kept while the library's release count stands where it was at the last fetch. A
// fetch that gave null is tried again on the next call.
void TPartBinPartCell::prepareDataTexture(TLDSubFile* subFile)
{
    if (!libMan) return;
    // Read before the fetch: a release that happens meanwhile then shows up as a difference at the
    // next call, where reading it afterwards would hide it.
    const int released = libMan->texturesReleased.load();
    if (dataTexture && released == texturesReleasedSeen) return;
    texturesReleasedSeen = released;
    dataTexture = libMan->getDataTexture(subFile, false, false);
}

// The order of the tests matters: a sub-file must be resolved, then past loading, before isData or
// anything else of it is read. Each early return leaves the scene undrawn.
void TPartBinPartCell::renderPreview(const TRect& canvasRect, const TMatrix* extraOri, bool& redraw)
{
    TLDSubFile* subFile = partItem->resolveSubFile(true);
    if (!subFile) return;
    // A part still being read belongs to its worker: nothing of it is read
    // here, not its header's orientation nor its extent, until it is loaded.
    if (subFile->state <= sfLoading) {
        redraw = true;
        return;
    }
    if (subFile->isData) {
        // An image is painted over the cell in the 2D pass, never as a scene.
        prepareDataTexture(subFile);
        return;
    }
    // paint draws whatever picture is held, so one left from an earlier image sub-file would cover
    // the scene.
    dataTexture.reset();
    prepareRenderer(subFile);
    glViewport(canvasRect.x, canvasRect.y, canvasRect.width, canvasRect.height);
    const int libChange = libMan ? libMan->changeCount.load() : 0;
    if (cachedFor != subFile || oriVersionSeen != cellList->viewState->oriVersion || libChangeSeen != libChange) {
        computeCamera(subFile, canvasRect, extraOri);
    }
    // The projection is loaded at every frame, even with a cached camera, because the matrix is GL
    // state that other drawing can replace.
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(&projection[0]);
    glMatrixMode(GL_MODELVIEW);
    // Assigned at every frame, so that null also removes an override set while the item had a
    // colour.
    sceneRenderer->overrideColour =
        partItem->hasColor() && libMan ? libMan->getColor(int(partItem->colorCode), false) : nullptr;
    if (!sceneRenderer->render(nullptr, nullptr, nullptr)) redraw = true;
}

// Sizes are rounded up. For a cell of 128 by 128 at 0, 0 the side is 0.3 * 128 = 38.4, so 39; x is
// 128 - 39 - 15 = 74 and y is 15.
TRect TPartBinPartCell::editButtonRect(const TRect& rect)
{
    const int w = int(std::ceil(editButtonShare * rect.width));
    const int h = int(std::ceil(editButtonShare * rect.height));
    return TRect(rect.x + rect.width - w - editButtonInset, rect.y + editButtonInset, w, h);
}

namespace {

// The left and top edges belong to the rect, the right and bottom ones do not, so two rects that
// touch never both claim a pixel.
bool rectHolds(const TRect& r, int x, int y)
{
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

}  // namespace

int TPartBinPartCell::hitTest(int x, int y, const TRect& rect)
{
    // The help label lies over the edit button where the two meet.
    if (helpRect && rectHolds(*helpRect, x, y)) return pbcpHelp;
    // Until a sub-file is held and known to be editable, everything outside the help label counts
    // as the body.
    TLDSubFile* subFile = partItem->cachedSubFile();
    if (!subFile || !subFile->isEditable()) return pbcpBody;
    return rectHolds(editButtonRect(rect), x, y) ? pbcpEditButton : pbcpBody;
}

void TPartBinPartCell::paintHot(const TRect& rect, int subPart)
{
    // helpRect is tested again since the label may have gone after the hit test, and it is
    // dereferenced below.
    if (subPart == pbcpEditButton || (subPart == pbcpHelp && helpRect)) {
        setSesPanelTexturing(false);
        glColour(sesPanelColours().partBin_btnHot);
        const TRect framed = subPart == pbcpHelp ? *helpRect : editButtonRect(rect);
        outlineSesPanelRect(partBinInset(framed, -buttonHotMargin));
    }
    TPartBinCell::paintHot(rect, subPart);
}

// The caller must have checked dataTexture. The ratio is width over height, so 200 by 100 gives
// 2.0; a height below 1 falls back to 1.0 instead of dividing by zero.
void TPartBinPartCell::paintDataTexture(const TRect& rect)
{
    const float ratio = dataTexture->imageHeight < 1
                            ? 1.0f
                            : float(dataTexture->imageWidth) / float(dataTexture->imageHeight);
    TRect fitted;
    fitted.setGrownFitted(rect, -dataTextureInset, ratio);
    setSesPanelTexturing(true);
    // White keeps the picture's own colours; a colour left by earlier drawing could tint it.
    glColour(TVec4f(1.0f, 1.0f, 1.0f, 1.0f));
    dataTexture->drawRect(true, fitted, false, 0.0f);
    setSesPanelTexturing(false);
}

void TPartBinPartCell::paint(const TRect& rect, bool withLabels, bool hot)
{
    // A group cell paints its mascot's picture without the labels.
    if (dataTexture) paintDataTexture(rect);
    if (!withLabels) return;
    TLDSubFile* subFile = partItem->cachedSubFile();
    // Whether it can be edited, and its labels, wait until it is loaded.
    if (subFile && subFile->state <= sfLoading) subFile = nullptr;
    // With hot tracking the edit button appears only in the cell under the mouse, without it in
    // every editable cell.
    const bool tracking = renMan && renMan->partBinHotTracking();
    if (subFile && subFile->isEditable() && (hot || !tracking) && renMan && guiTheme) {
        if (!editButton) {
            editButton = renMan->getResourceTexture(guiTheme->getPartBinEditFile(), false, true, editButtonPlaceholder);
        }
        setSesPanelTexturing(true);
        glColour(TVec4f(1.0f, 1.0f, 1.0f, 1.0f));
        if (editButton) editButton->drawRect(true, editButtonRect(rect), false, 0.0f);
        setSesPanelTexturing(false);
    }
    // A null sub-file is passed on purpose while the part loads: both calls then drop the texts
    // they hold.
    paintLabel(rect, subFile);
    paintHelp(rect, subFile);
    if (partItem->count < 1) return;
    auto role = rect.width < smallCellWidth ? &TGuiFonts::partBin_partCntS2 : &TGuiFonts::partBin_partCntS1;
    if (!countText) countText = std::make_unique<TGLText>();
    TWideString text;
    // Shows what is left: a count of 10 with 4 used gives 6. usedCount comes from
    // countdownVisible, and more uses than the count give a negative number.
    text.addInt(partItem->count - usedCount);
    countText->setTextFont(text, sesPanelFont(role));
    countText->measure();
    setSesPanelTexturing(true);
    glColour(sesPanelColours().partBin_partCnt);
    countText->draw(float(rect.x + rect.width - countText->width - textInset),
                    float(rect.y + rect.height - countText->height - textInset), false);
    setSesPanelTexturing(false);
}

// The unofficial label wins: with both switches on, an unofficial template shows "unOff". Being in
// an MPD file changes only the colour of that label.
bool TPartBinPartCell::chooseLabel(TLDSubFile* subFile, TWideString& text, TVec4f& colour) const
{
    if (!subFile) return false;
    const TPartBinView* view = cellList->viewState->view;
    if (view->showUnOffLbl && subFile->isUnofficial()) {
        const bool inMPD = subFile->file && subFile->file->isMPD;
        text = TWideString("unOff");
        colour = inMPD ? sesPanelColours().partBin_unOffMPDItem : sesPanelColours().partBin_unOffItem;
        return true;
    }
    if (view->showTemplLbl && partItem->sourceInv == pbsiTemplates) {
        // Empty until the template is loaded: drawn as nothing.
        text = partItem->getTemplateLabel();
        colour = sesPanelColours().partBin_templItem;
        return true;
    }
    return false;
}

namespace {

TFontFace* labelFont(const TRect& rect)
{
    return sesPanelFont(rect.width < smallCellWidth ? &TGuiFonts::partBin_itemKindS2 : &TGuiFonts::partBin_itemKindS1);
}

void drawLabel(TGLText& label, const TVec4f& colour, float x, float y)
{
    setSesPanelTexturing(true);
    glColour(colour);
    label.draw(x, y, false);
    setSesPanelTexturing(false);
}

// Whether the sub-file's header has active help lines; a sub-file still
// loading belongs to its worker and is not read.
bool hasHelpText(TLDSubFile* subFile)
{
    // The state has to be tested before headerInfo is touched. The header test in turn avoids
    // collecting lines for a part that has no help.
    if (!subFile || subFile->state.load() <= sfLoading || !subFile->headerInfo.get(hsHelpFirst)) return false;
    TGrowArray<TLDLine*> lines;
    subFile->getHelpLines(lines, false);
    return lines.count > 0;
}

}  // namespace

void TPartBinPartCell::paintLabel(const TRect& rect, TLDSubFile* subFile)
{
    TWideString text;
    TVec4f colour;
    if (!chooseLabel(subFile, text, colour)) {
        labelText.reset();
        return;
    }
    if (!labelText) labelText = std::make_unique<TGLText>();
    labelText->setTextFont(text, labelFont(rect));
    labelText->measure();
    drawLabel(*labelText, colour, float(rect.x + rect.width - labelText->width - textInset), float(rect.y + textInset));
}

void TPartBinPartCell::paintHelp(const TRect& rect, TLDSubFile* subFile)
{
    if (!cellList->viewState->view->showHelp || !hasHelpText(subFile)) {
        helpText.reset();
        // hitTest takes any rect held here for a visible label, so a leftover one would keep
        // catching clicks meant for the part.
        helpRect.reset();
        return;
    }
    if (!helpText) helpText = std::make_unique<TGLText>();
    helpText->setTextFont(TWideString("HLP"), labelFont(rect));
    helpText->measure();
    helpRect = TRect(rect.x + textInset, rect.y + textInset, int(helpText->width), int(helpText->height));
    drawLabel(*helpText, sesPanelColours().partBin_helpIcon, float(helpRect->x), float(helpRect->y));
}

bool TPartBinPartCell::isWorkPart() const
{
    TLDSubFile* subFile = partItem->cachedSubFile();
    return subFile && editMan && editMan->workPart.refersToSubfile(subFile);
}

void TPartBinPartCell::getHint(int subPart, TWideString& out)
{
    if (subPart == pbcpHelp) {
        out = TWideString("This part contains help text.");
        return;
    }
    // Without a sub-file this falls through to the list label, so the button still gets a hint.
    if (subPart == pbcpEditButton) {
        if (TLDSubFile* subFile = partItem->resolveSubFile(false)) {
            subFile->getEditCaption(out);
            return;
        }
    }
    partItem->getListLabel(out);
}

// The caller must have checked editMan. A part with a session is only made current; the question
// comes up just before a session is opened on an official template, and a refusal opens nothing
// and returns false.
bool TPartBinPartCell::editPart(TLDSubFile* subFile)
{
    if (subFile->session) {
        editMan->setCurSession(subFile->session, false);
        return true;
    }
    if (subFile->file && subFile->file->locationKind == lkDefTemplate && envMan &&
        !envMan->runNagMsg(officialTemplateNag)) {
        return false;
    }
    return editMan->newSession(subFile, false) != nullptr;
}

// insert tells the two uses apart: false starts a drag or presses a button, true puts the part
// into the model. The result says whether the click was taken.
bool TPartBinPartCell::click(int subPart, bool insert)
{
    if (!editMan) return false;
    TLDSubFile* subFile = partItem->resolveSubFile(true);
    if (!subFile) return false;
    if (subPart == pbcpEditButton) return !insert && editPart(subFile);
    if (subPart == pbcpHelp) {
        // The press shows the help; the double click that may follow it is
        // taken without showing it twice.
        if (!insert) subFile->showHelp();
        return true;
    }
    if (subPart != pbcpBody) return false;
    // The work part is set before the split, so a plain press that starts a drag selects the part
    // as well.
    editMan->setWorkPartSubfile(subFile, false);
    TLDrawColor* itemColour =
        partItem->hasColor() && libMan ? libMan->getColor(int(partItem->colorCode), false) : nullptr;
    // An item without its own colour leaves the current work colour as it is.
    if (itemColour) editMan->adoptWorkColor(itemColour);
    TWorkPart part;
    part.setSubfile(subFile);
    if (insert) {
        // Over a selection the part takes the place of the selected parts
        // (where they are, in their colours unless the item has its own);
        // the session refuses what cannot be given to them.
        TEditManagerSession* session = editMan->curSession;
        if (!session || !session->hasSelection()) return editMan->insertPart(part);
        session->replaceSel(&part, itemColour);
        return true;
    }
    if (!envMan) return false;
    envMan->startDrag(std::make_unique<TPartDragObject>(cellList->viewState->view, part));
    return true;
}

// Inserts directly: unlike click, it neither changes the work part and colour nor replaces a
// selection.
bool TPartBinPartCell::activate()
{
    TLDSubFile* subFile = partItem->resolveSubFile(true);
    if (!subFile || !editMan) return false;
    TWorkPart part;
    part.setSubfile(subFile);
    return editMan->insertPart(part);
}

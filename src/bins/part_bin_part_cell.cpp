#include "bins/part_bin_part_cell.h"

#include <GL/glew.h>

#include <cmath>
#include <cstring>

#include "app/gui_colors.h"
#include "app/env_manager.h"
#include "app/gui_fonts.h"
#include "app/gui_theme.h"
#include "base/bounding_box.h"
#include "base/frustum.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/ld_sub_file_render_helper.h"
#include "edit/part_drag_object.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "render/font_face.h"
#include "render/gl_texture.h"
#include "render/render_manager.h"
#include "view/ses_panel_gl.h"

namespace {

// A 45 degree horizontal field of view, and a tenth of room around the part.
constexpr double fitHalfAngle = M_PI / 8.0;
constexpr double fitMargin = 1.1;
// Cells narrower than this take the small fonts.
constexpr int smallCellWidth = 100;
constexpr int textInset = 8;
// The edit button covers three tenths of the cell, 15 pixels in from its top right corner.
constexpr double editButtonShare = 0.3;
constexpr int editButtonInset = 15;
constexpr int editButtonPlaceholder = 48;
constexpr int buttonHotMargin = 2;
// The question before an official template is edited.
constexpr int officialTemplateNag = 0;

}  // namespace

TPartBinPartCell::TPartBinPartCell(TPartBinCellList* cellList, TPartBinPartItem* partItem)
    : TPartBinCell(cellList, partItem), partItem(partItem)
{
}

TPartBinPartCell::~TPartBinPartCell() = default;

void TPartBinPartCell::releaseGL()
{
    sceneRenderer.reset();
    editButton = nullptr;
    // The next renderer starts without the fitted view matrix.
    oriVersionSeen = -1;
}

void TPartBinPartCell::prepareRenderer(TLDSubFile* subFile)
{
    if (sceneRenderer) {
        if (sceneRenderer->subFile == subFile) return;
        sceneRenderer->setSubFile(subFile);
        sceneRenderer->reset();
        return;
    }
    sceneRenderer = std::make_unique<TLDSubFileRenderHelper>(cellList->viewState->view, subFile, false, false, false);
}

void TPartBinPartCell::computeCamera(TLDSubFile* subFile, const TRect& canvasRect, const TMatrix* extraOri)
{
    TMatrix ori;
    subFile->getBinOrientation(ori);
    if (extraOri) ori.setMul(ori, *extraOri);
    ori.setMul(ori, cellList->viewState->orientation());
    const int edgeDistance = libMan ? libMan->calcEdgeMaxVisDist(canvasRect.width, true) : 0;
    const double aspect = double(float(canvasRect.width) / float(std::max(1, canvasRect.height)));
    TBoundingBox box;
    const bool measured = subFile->calcBoundingBox(box, nullptr) && box.valid;
    const TVec3d centre = (box.min + box.max) * 0.5;
    TMatrix view;
    view.mulTranslateAB(-centre.x, -centre.y, -centre.z);
    view.setMul(view, ori);
    TBoundingBox eyeBox;
    eyeBox.transformFrom(box, view);
    TFrustum frustum;
    TVec3f offset;
    eyeBox.calcFitDistance(nullptr, &frustum, &offset, fitHalfAngle, std::atan(std::tan(fitHalfAngle) / aspect),
                           aspect, fitMargin);
    view.mulTranslateAB(-offset.x, -offset.y, -offset.z);
    frustum.getPerspective(projection);
    if (std::memcmp(&sceneRenderer->viewMatrix[0], &view[0], sizeof(double) * 16) != 0) {
        sceneRenderer->viewMatrix = view;
        sceneRenderer->itemsDirty = true;
        sceneRenderer->transOrderDirty = true;
    }
    sceneRenderer->edgeCutOff = edgeDistance;
    sceneRenderer->setViewTransform(projection, frustum.near);
    if (measured) {
        cachedFor = subFile;
        oriVersionSeen = cellList->viewState->oriVersion;
        libChangeSeen = libMan ? libMan->changeCount.load() : 0;
    } else {
        // Measured once the part is loaded and prepared.
        oriVersionSeen = -1;
    }
}

void TPartBinPartCell::renderPreview(const TRect& canvasRect, const TMatrix* extraOri, bool& redraw)
{
    TLDSubFile* subFile = partItem->resolveSubFile(true);
    if (!subFile || subFile->isData) return;
    prepareRenderer(subFile);
    glViewport(canvasRect.x, canvasRect.y, canvasRect.width, canvasRect.height);
    const int libChange = libMan ? libMan->changeCount.load() : 0;
    if (cachedFor != subFile || oriVersionSeen != cellList->viewState->oriVersion || libChangeSeen != libChange) {
        computeCamera(subFile, canvasRect, extraOri);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(&projection[0]);
    glMatrixMode(GL_MODELVIEW);
    sceneRenderer->overrideColour =
        partItem->hasColor() && libMan ? libMan->getColor(int(partItem->colorCode), false) : nullptr;
    if (!sceneRenderer->render(nullptr, nullptr, nullptr)) redraw = true;
}

TRect TPartBinPartCell::editButtonRect(const TRect& rect)
{
    const int w = int(std::ceil(editButtonShare * rect.width));
    const int h = int(std::ceil(editButtonShare * rect.height));
    return TRect(rect.x + rect.width - w - editButtonInset, rect.y + editButtonInset, w, h);
}

int TPartBinPartCell::hitTest(int x, int y, const TRect& rect)
{
    TLDSubFile* subFile = partItem->cachedSubFile();
    if (!subFile || !subFile->isEditable()) return pbcpBody;
    const TRect button = editButtonRect(rect);
    const bool inside = x >= button.x && x < button.x + button.width && y >= button.y && y < button.y + button.height;
    return inside ? pbcpEditButton : pbcpBody;
}

void TPartBinPartCell::paintHot(const TRect& rect, int subPart)
{
    if (subPart == pbcpEditButton) {
        setSesPanelTexturing(false);
        setSesPanelColour(sesPanelColours().partBin_btnHot);
        outlineSesPanelRect(partBinInset(editButtonRect(rect), -buttonHotMargin));
    }
    TPartBinCell::paintHot(rect, subPart);
}

void TPartBinPartCell::paint(const TRect& rect, bool withLabels, bool hot)
{
    if (!withLabels) return;
    TLDSubFile* subFile = partItem->cachedSubFile();
    const bool tracking = renMan && renMan->partBinHotTracking();
    if (subFile && subFile->isEditable() && (hot || !tracking) && renMan && guiTheme) {
        if (!editButton) {
            editButton = renMan->getResourceTexture(guiTheme->getPartBinEditFile(), false, true, editButtonPlaceholder);
        }
        setSesPanelTexturing(true);
        setSesPanelColour(TVec4f(1.0f, 1.0f, 1.0f, 1.0f));
        if (editButton) editButton->drawRect(true, editButtonRect(rect), false, 0.0f);
        setSesPanelTexturing(false);
    }
    paintLabel(rect, subFile);
    if (partItem->count < 1) return;
    auto role = rect.width < smallCellWidth ? &TGuiFonts::partBin_partCntS2 : &TGuiFonts::partBin_partCntS1;
    if (!countText) countText = std::make_unique<TGLText>();
    TWideString text;
    text.addInt(partItem->count - usedCount);
    countText->setTextFont(text, sesPanelFont(role));
    countText->measure();
    setSesPanelTexturing(true);
    setSesPanelColour(sesPanelColours().partBin_partCnt);
    countText->draw(float(rect.x + rect.width - countText->width - textInset),
                    float(rect.y + rect.height - countText->height - textInset), false);
    setSesPanelTexturing(false);
}

void TPartBinPartCell::paintLabel(const TRect& rect, TLDSubFile* subFile)
{
    if (!subFile || !cellList->viewState->view->showUnOffLbl || !subFile->isUnofficial()) {
        labelText.reset();
        return;
    }
    auto role = rect.width < smallCellWidth ? &TGuiFonts::partBin_itemKindS2 : &TGuiFonts::partBin_itemKindS1;
    if (!labelText) labelText = std::make_unique<TGLText>();
    labelText->setTextFont(TWideString("unOff"), sesPanelFont(role));
    labelText->measure();
    const bool inMPD = subFile->file && subFile->file->isMPD;
    setSesPanelTexturing(true);
    setSesPanelColour(inMPD ? sesPanelColours().partBin_unOffMPDItem : sesPanelColours().partBin_unOffItem);
    labelText->draw(float(rect.x + rect.width - labelText->width - textInset), float(rect.y + textInset),
                    false);
    setSesPanelTexturing(false);
}

bool TPartBinPartCell::isWorkPart() const
{
    TLDSubFile* subFile = partItem->cachedSubFile();
    return subFile && editMan && editMan->workPart.refersToSubfile(subFile);
}

void TPartBinPartCell::getHint(int subPart, TWideString& out) { out = partItem->getDescription(); }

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

bool TPartBinPartCell::click(int subPart, bool insert)
{
    if (!editMan) return false;
    TLDSubFile* subFile = partItem->resolveSubFile(true);
    if (!subFile) return false;
    if (subPart == pbcpEditButton) return !insert && editPart(subFile);
    if (subPart != pbcpBody) return false;
    editMan->setWorkPartSubfile(subFile, false);
    if (partItem->hasColor() && libMan) editMan->adoptWorkColor(libMan->getColor(int(partItem->colorCode), false));
    TWorkPart part;
    part.setSubfile(subFile);
    if (insert) return editMan->insertPart(part);
    if (!envMan) return false;
    envMan->startDrag(std::make_unique<TPartDragObject>(cellList->viewState->view, part));
    return true;
}

bool TPartBinPartCell::activate()
{
    TLDSubFile* subFile = partItem->resolveSubFile(true);
    if (!subFile || !editMan) return false;
    TWorkPart part;
    part.setSubfile(subFile);
    return editMan->insertPart(part);
}

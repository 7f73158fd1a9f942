/*
 * Shows text that a line writes about itself: refill hands the panel to the line as a sink, and
 * the line adds its texts one after another. Each change of text or font only sets needsLayout;
 * layout then measures the lines in use and places the box, and draw relies on the lineHeight
 * found there. Texts are kept in a list that grows but does not shrink, so linesInUse, not the
 * list's size, tells what is shown.
 */
#include "view/part_info_panel.h"

#include <algorithm>

#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "app/theme/gui_colors.h"
#include "app/theme/gui_fonts.h"
#include "base/wide_string.h"
#include "edit/edit_manager_session.h"
#include "ldraw/lines/ld_line.h"
#include "render/font_face.h"
#include "render/gl_colour.h"
#include "view/edit_view.h"
#include "view/ses_panel_gl.h"
#include "view/view_info_boxes.h"

void TPartInfoPanel::layout()
{
    int width = 0;
    for (int i = 0; i < linesInUse; i++) {
        lines[size_t(i)].measure();
        width = std::max(width, lines[size_t(i)].width);
    }
    lineHeight = linesInUse > 0 && face ? face->lineHeight : defaultLineHeight;
    // The gap lies only between lines, so one is taken off at the end: three lines of 16 with gaps
    // of 4 are 3 * 20 - 4 = 56 high.
    place(anchorX + anchorOffsetX, anchorY + anchorOffsetY, width, linesInUse * (lineHeight + lineGap) - lineGap);
}

void TPartInfoPanel::draw(bool hot)
{
    drawFrame(hot, nullptr);
    setSesPanelTexturing(true);
    glColour(sesPanelColours().editor_infoPanelText);
    for (int i = 0; i < linesInUse; i++) {
        lines[size_t(i)].draw(float(textX), float(textY + i * (lineHeight + lineGap)), false);
    }
    setSesPanelTexturing(false);
}

bool TPartInfoPanel::onClick()
{
    // As Enter: the main line's dialog, or its group's when it is grouped.
    TEditManagerSession* session = owner && owner->view ? owner->view->session : nullptr;
    // Without an owner, view or session the click answers false.
    return session && session->editMainItemProps();
}

void TPartInfoPanel::getHint(TWideString& text) const
{
    // The panel does what the session's part properties command does.
    const TAction* action = envMan ? envMan->findAction(TWideString("editSes_selPartProps")) : nullptr;
    if (action) {
        action->getHintWithHotKey(text, true);
    } else {
        text = TWideString();
    }
}

void TPartInfoPanel::addLine(int index, const TWideString& text)
{
    if (index < 0) return;
    // Entries skipped over by a high index are created too, with the current face, so no index
    // below linesInUse is missing.
    if (size_t(index) >= lines.size()) lines.resize(size_t(index) + 1, TGLText(face));
    lines[size_t(index)].setTextFont(text, face);
    // Setting an earlier line also drops those after it: index 1 leaves two lines in use, however
    // many there were.
    linesInUse = index + 1;
    needsLayout = true;
}

TGuiFontDef TGuiFonts::*partInfoFontRole(int size)
{
    if (size == pifSmall) return &TGuiFonts::partInfoPanel_textS3;
    if (size == pifMedium) return &TGuiFonts::partInfoPanel_textS2;
    // Any value other than small and medium ends here, so an unknown size still gets a font.
    return &TGuiFonts::partInfoPanel_textS1;
}

void TPartInfoPanel::refreshFont(int size)
{
    face = sesPanelFont(partInfoFontRole(size));
    // This goes over every stored line, also those not in use.
    for (TGLText& line : lines) line.setTextFont(line.text, face);
    needsLayout = true;
}

namespace {

constexpr int vectorDecimals = 3;
constexpr char axisLetters[] = {'X', 'Y', 'Z'};

}  // namespace

void TPartInfoPanel::addVectorLines(int indent, const TVec3d& pos)
{
    const double coords[] = {pos.x, pos.y, pos.z};
    for (int axis = 0; axis < 3; axis++) {
        // An indent of 0 or 1 gives no blanks, an indent of 3 gives two. The max keeps the count
        // from going negative before it becomes a size_t.
        TWideString text(std::string(size_t(std::max(0, indent - 1)), ' ') + axisLetters[axis] + "=", true);
        text.addDouble(coords[axis], vectorDecimals, true, true);
        addLine(linesInUse, text);
    }
}

void TPartInfoPanel::refill(TLDLine* line, const TVec3d& gridPos)
{
    // The stored texts stay and are overwritten from index 0 on.
    linesInUse = 0;
    if (!line || line->infoTextNeedsPlacement()) {
        addVectorLines(0, gridPos);
    } else {
        line->writeInfoText(*this);
    }
    visible = true;
    needsLayout = true;
    if (owner) owner->invalidate();
}

void TPartInfoPanel::hide()
{
    // A repeated call returns here and causes no further redraw.
    if (!visible) return;
    visible = false;
    needsLayout = true;
    if (owner) owner->invalidate();
}

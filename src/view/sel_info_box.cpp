/*
 * Shows one measurement label as a small framed box joined to its anchor by a leader line.
 * setContent copies the label's data and requests a layout, layout sizes the box from the measured
 * text, and draw paints frame, leader and text in that order. A triangle label holds two numbers
 * around a slash, and splitPos divides its text into separately coloured runs.
 */
#include "view/sel_info_box.h"

#include <GL/glew.h>

#include <cmath>

#include "app/shell/env_manager.h"
#include "app/theme/gui_colors.h"
#include "render/font_face.h"
#include "render/gl_colour.h"
#include "view/sel_info.h"
#include "view/ses_panel_gl.h"

void TSelInfoBox::layout()
{
    // The width passed to place is only known after measuring.
    text.measure();
    const int raise = triangleSplit ? 0 : unsplitRaise;
    place(anchorX + anchorOffsetX, anchorY + anchorOffsetY - raise, text.width, text.face ? text.face->lineHeight : 0);
}

void TSelInfoBox::draw(bool hot)
{
    const TGuiColors& colours = sesPanelColours();
    const TVec4f& triangle = secondColour ? colours.editor_selInfoTriAngText2 : colours.editor_selInfoTriAngText1;
    drawFrame(hot, triangleSplit ? &triangle : nullptr);
    glLineWidth(leaderWidth);
    glColour(colours.editor_infoPanelBorder);
    glBegin(GL_LINES);
    glVertex2i(anchorX, anchorY);
    glVertex2i(rect.x, rect.y);
    glEnd();
    glLineWidth(1.0f);
    drawText();
}

void TSelInfoBox::drawText()
{
    const TGuiColors& colours = sesPanelColours();
    setSesPanelTexturing(true);
    const float x = float(textX);
    const float y = float(textY);
    if (!triangleSplit) {
        glColour(isAngle ? colours.editor_selInfoAngText : colours.editor_selInfoLenText);
        text.draw(x, y, false);
    } else {
        float at = x;
        // Both ends of the range are inclusive: a split at 2 draws characters 0 to 1, then the
        // slash at 2, then the rest from 3. Each run starts where the widths so far end.
        if (splitPos > 0) {
            glColour(colours.editor_selInfoTriAngText1);
            at += float(text.draw(at, y, false, 0, splitPos - 1));
        }
        at += float(text.draw(at, y, true, splitPos, splitPos));
        glColour(colours.editor_selInfoTriAngText2);
        text.draw(at, y, false, splitPos + 1);
    }
    setSesPanelTexturing(false);
}

void TSelInfoBox::setContent(const TSelInfoLabel& label, bool second, TFontFace* face)
{
    anchorX = static_cast<int>(std::lround(label.x));
    anchorY = static_cast<int>(std::lround(label.y));
    text.setTextFont(label.text, face);
    copyText = label.detail;
    isAngle = label.isAngle;
    // A triangle label without a slash is drawn as an ordinary one, in a single colour.
    triangleSplit = label.isTriangle && label.slashPos >= 0;
    splitPos = triangleSplit ? label.slashPos : 0;
    secondColour = second;
    visible = true;
    needsLayout = true;
}

bool TSelInfoBox::onClick()
{
    // The click returns true even when there is no environment manager to take the text.
    if (envMan) envMan->setClipboardText(copyText);
    return true;
}

void TSelInfoBox::getHint(TWideString& text) const { text = TWideString("Copy relevant info to the clipboard."); }

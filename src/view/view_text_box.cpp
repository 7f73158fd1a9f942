/*
 * Sizes a box from its one line of text and draws the text over the frame, with texturing on for
 * the text alone.
 */
#include "view/view_text_box.h"

#include "app/theme/gui_colors.h"
#include "render/font_face.h"
#include "render/gl_colour.h"
#include "view/ses_panel_gl.h"

void TViewTextBox::layout()
{
    text.measure();
    // Away from the view's edges, anchor 100 puts the frame at 130 (20 here, 10 in place()) and
    // the text at 135.
    place(anchorX + anchorOffset, anchorY + anchorOffset, text.width, text.face ? text.face->lineHeight : 0);
}

void TViewTextBox::draw(bool hot)
{
    drawFrame(hot, nullptr);
    setSesPanelTexturing(true);
    glColour(sesPanelColours().editor_infoPanelText);
    text.draw(float(textX), float(textY), false);
    setSesPanelTexturing(false);
}

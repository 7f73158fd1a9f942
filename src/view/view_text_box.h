#pragma once
// TViewTextBox: the one-line box near a point of interest of an edit view.
// It is never hit.
#include "render/gl_text.h"
#include "view/view_info_box.h"

class TViewTextBox : public TViewInfoBox {
public:
    // The text stands this far right of and below the anchor.
    static constexpr int anchorOffset = 20;

    using TViewInfoBox::TViewInfoBox;
    void layout() override;
    void draw(bool hot) override;

    TGLText text;
};

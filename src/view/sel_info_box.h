#pragma once
// TSelInfoBox: one measured distance or angle of the selection, drawn over
// an edit view with a leader line to the point it measures. A click puts
// its copy text on the clipboard.
#include "render/gl_text.h"
#include "view/view_info_box.h"

class TFontFace;
struct TSelInfoLabel;

class TSelInfoBox : public TViewInfoBox {
public:
    static constexpr int firstHotId = 5100;
    static constexpr int anchorOffsetX = 25;
    static constexpr int anchorOffsetY = 55;
    // Boxes without a triangle split stand this much higher.
    static constexpr int unsplitRaise = 30;
    static constexpr float leaderWidth = 1.5f;

    TSelInfoBox(TViewInfoBoxes* owner, int number) : TViewInfoBox(owner), number(number) {}
    void layout() override;
    void draw(bool hot) override;
    bool onClick() override;
    void getHint(TWideString& text) const override;
    bool isActive() const override { return !copyText.isEmpty(); }
    int getHotId() const override { return firstHotId + number; }

    // Shows the label's number at its place in the face; a click copies its
    // two-decimal text. secondColour tells the triangle's second joint.
    void setContent(const TSelInfoLabel& label, bool secondColour, TFontFace* face);

    int number;
    bool isAngle = false;
    bool triangleSplit = false;
    int splitPos = 0;            // character index of the split
    bool secondColour = false;   // the triangle's second colour
    TGLText text;
    TWideString copyText;

private:
    // The text in the colours of a triangle split or of its kind.
    void drawText();
};

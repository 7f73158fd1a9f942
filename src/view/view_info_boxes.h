#pragma once
// TViewInfoBoxes: an edit view's boxes over its picture: the text box, the
// part information panel and one selection box per measured distance or
// angle. The view fills their texts and anchors; the container draws them
// and answers which box lies under the pointer.
#include <memory>

#include "base/owning_array.h"
#include "view/part_info_panel.h"
#include "view/sel_info_box.h"
#include "view/view_text_box.h"

class TEditView;

class TViewInfoBoxes {
public:
    explicit TViewInfoBoxes(TEditView* view);
    TViewInfoBoxes(const TViewInfoBoxes&) = delete;
    TViewInfoBoxes& operator=(const TViewInfoBoxes&) = delete;
    ~TViewInfoBoxes();

    // Draws the visible boxes in view pixels (y down), the session's hot box
    // marked; selection boxes only while the selection information is shown
    // and no pick runs.
    void render();
    // The part information panel when visible there, else the first visible
    // selection box there (with the selection information shown and no pick
    // running); null for none. The text box is never hit.
    TViewInfoBox* hitTest(int x, int y);
    // Box n, or a new hidden one when n is the count; null beyond it.
    TSelInfoBox* getSelBox(int n);
    // Removes the boxes from n on.
    void trimSelBoxes(int n);
    // Deletes box n; the session's hot object goes with it when it is the box.
    void removeSelBox(int n);
    // Asks the view's window for a redraw.
    void invalidate();
    // The view's size in pixels, which the boxes stay inside.
    int viewWidth() const;
    int viewHeight() const;

    TEditView* view;   // not owned
    std::unique_ptr<TViewTextBox> textBox;
    std::unique_ptr<TPartInfoPanel> partInfo;
    TOwningArray<TSelInfoBox> selBoxes;

private:
    // Whether the selection boxes are shown and take the pointer.
    bool selBoxesLive() const;
    int sessionHotId() const;
};

#pragma once
// THotWidgetObj: the session's hot object while the pointer is over a part of
// an edit view's pin (perspective) or rectangle (orthographic). Presses and
// drags of the part stay with the view; the object gives the part's hint and
// pointer shape and the widget's context menu.
#include "edit/hot_int_obj.h"

class TEditWidget;

class THotWidgetObj : public THotIntObj {
public:
    // kind is hkEditPin or hkEditRect; hotId names the widget's part.
    THotWidgetObj(TEditManagerSession* session, TEditView* view, TEditWidget* widget, int kind, int hotId);

    void retarget(TLinePath* path, int newHotId, TEditManagerSession* newSession, TEditView* newView) override;
    // A change while the part under the pointer differs from the one last
    // reported.
    bool takeChange() override;
    void describe(TInputState& state) override;
    TMenuItem* getContextMenu() override;
    int getKind() const override { return kind; }
    int getHotId() const override { return hotId; }

    TEditWidget* widget;   // not owned; the view keeps it
    int kind;
    int hotId;
    int lastHotId = 0;
};

#pragma once
// TEditView: the view of one editing session inside one edit window. Hot
// interaction objects start their drags through it.
#include "render/gl_view_transform.h"

class TEditManagerSession;
class TEditWin;
struct TInputState;

class TEditView {
public:
    TEditView(TEditWin* editWin, TEditManagerSession* session) : editWin(editWin), session(session) {}
    TEditView(const TEditView&) = delete;
    TEditView& operator=(const TEditView&) = delete;
    virtual ~TEditView() = default;

    // Starts moving the selection with the pointer when the session allows an
    // edit now (pick mode 4); true when the drag started. tellUser goes to the
    // session's edit check.
    virtual bool beginMoveDrag(TInputState& state, bool tellUser);
    // Asks the edit window for a redraw.
    void requestRedraw();

    TEditWin* editWin;                // not owned
    TEditManagerSession* session;     // not owned
    // What the view is drawn through; handles that are dragged along an axis
    // project the pointer with it.
    TGLViewTransform viewTransform;
};

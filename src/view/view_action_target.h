#pragma once
// What the editing view commands act on: the view that the active edit
// window shows for the current session.
class TEditView;

// Null without an active edit window, a current session or such a view.
TEditView* currentEditView();
// Whether the session of the view is in a pick mode that floats a placement
// (1, 2, 3, 7 or 9).
bool floatsPlacement(const TEditView* view);

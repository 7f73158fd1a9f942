#pragma once
// TGLDropTarget: the canvas's file drop target; dropped names go to envMan.
#include <wx/dnd.h>

class TGLDropTarget : public wxFileDropTarget {
public:
    // What envMan's drop handling answers; false without envMan.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;
};

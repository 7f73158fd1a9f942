// The floor of a start with this toolkit and OpenGL: a bare program that shows
// a frame the size of the program's first main frame, holding only an OpenGL
// canvas with the program's canvas's buffers, clears it once, swaps, and closes
// the frame as the program's smoke run does. No library, no model, no drawing:
// what is left of a start when everything the program does is taken away.
// bench/startup_vs_leocad.sh times its whole process beside the program's.
#include <GL/gl.h>
#include <wx/wx.h>

#include "app/gl/canvas_attributes.h"

namespace {

// The program's main frame on a first start.
constexpr int frameWidth = 800;
constexpr int frameHeight = 600;

class TFloorCanvas : public wxGLCanvas {
public:
    TFloorCanvas(wxWindow* parent, const wxGLAttributes& attributes)
        : wxGLCanvas(parent, attributes), context(this)
    {
        Bind(wxEVT_PAINT, &TFloorCanvas::onPaint, this);
    }

private:
    void onPaint(wxPaintEvent&)
    {
        wxPaintDC paint(this);
        SetCurrent(context);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SwapBuffers();
        glFinish();
        if (closing) return;
        closing = true;
        wxWindow* frame = GetParent();
        frame->CallAfter([frame]() { frame->Close(true); });
    }

    wxGLContext context;
    bool closing = false;
};

class TFloorApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "toolkit start floor", wxDefaultPosition,
                                  wxSize(frameWidth, frameHeight));
        new TFloorCanvas(frame, canvasAttributes());
        frame->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(TFloorApp);

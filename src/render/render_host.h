#pragma once
// What the rendering core asks of the shell that drives it: the canvas's GL
// context and its windows, the environment's folders, the GUI theme, the GUI
// images and the PNG writer. The shell lies above the core; it implements
// this and installs it before anything is drawn. Every answer follows the
// shell's managers as they are at the call: without one, the answer is the
// one the core gives when nothing is installed.
#include <cstdint>
#include <string>

#include "base/vec4f.h"
#include "base/wide_string.h"

class TImage;
class TWideStringList;

class TRenderHost {
public:
    // ---- The canvas and its windows ----
    // Makes the canvas's context current; false without a canvas.
    virtual bool makeGLCurrent() = 0;
    // Draws the windows, all of them or those flagged for redraw.
    virtual void drawWindows(bool redrawAll) = 0;
    // Flags every window for redraw and asks for a frame.
    virtual void refreshWindows() = 0;
    // Every window releases its GL objects (the context goes away).
    virtual void releaseWindowsGL() = 0;
    // Shows the text in a message box.
    virtual void showMessage(const TWideString& text) = 0;

    // ---- The environment's folders ----
    // The folder of the configuration files, with a trailing "/"; empty
    // without an environment.
    virtual TWideString configDir() = 0;
    // The read-only resources folder; false without an environment.
    virtual bool resourcesDir(TWideString& dir) = 0;
    // The font folders in search order; false without an environment.
    virtual bool listFontFolders(TWideStringList& list) = 0;

    // ---- The GUI theme ----
    // The theme lets go of the font faces the font manager is releasing.
    virtual void forgetFontFaces() = 0;
    // The marker colour of a part drawn in place of one not ready
    // (TAltRenObjKind).
    virtual TVec4f altRenObjColour(int kind) = 0;
    // The colour of the box around a selected part (selected set) or around
    // the part under the pointer.
    virtual TVec4f partBoxColour(bool selected) = 0;

    // ---- GUI images and pictures ----
    // The stored GUI image of the file, loaded once; with placeholder a
    // missing one becomes a stored placeholder of width x height. Null without
    // the resource store.
    virtual TImage* guiImage(const TWideString& name, bool colorKey, bool placeholder, int width, int height) = 0;
    // Writes width x height RGB pixels (rows from the top, with one alpha
    // byte per pixel when alpha is not null) as a PNG file.
    virtual bool savePNGFile(const std::string& fileName, int width, int height, const uint8_t* rgb,
                             const uint8_t* alpha) = 0;

protected:
    ~TRenderHost() = default;
};

// Installs the shell's implementation (null: none). The one installed host
// of the process, as the shell's managers are one each.
void setRenderHost(TRenderHost* host);
// The installed host, or null.
TRenderHost* renderHost();

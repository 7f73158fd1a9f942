#pragma once
// TGLDockWin: the base of the panels that are either docked into the window
// layout or float above it (part bin, colour bin, source window). A floating
// panel has a 16-pixel title bar with a move grip and a close button; its
// floating rect survives docking and is saved as "posSize".
#include <cstdint>

#include "app/gl/gl_win.h"
#include "base/rect.h"

// Height of a floating panel's title bar.
constexpr int dockWinTitleHeight = 16;

class TGLDockWin : public TGLWin {
public:
    explicit TGLDockWin(bool docked) : docked(docked) {}

    // Deletes the frame list; window classes call this from their own.
    void releaseGL() override;
    // The frame follows the size; a floating panel remembers where it floats.
    void rectChanged() override;
    // A floating panel is at least a title bar higher than its minimum.
    void fitRect(TRect& newRect) override;
    // A floating panel is fitted into the new canvas again.
    void canvasResized() override;
    // The border (resizing, CTRL moving), then the title bar; panel classes
    // call this first from their own.
    void mouseInput(TInputState& event, int x, int y) override;
    int getLayer() const override;
    void onDock() override;

    // Compiles the frame list (bevel when docked; title bar, grip, close
    // cross and outline when floating) and clears frame dirty. The panel
    // classes call it from render when the frame is dirty, then call the
    // list with y counted downwards from the panel's top edge.
    void buildFrameList();
    // Draws the frame (building its list first when dirty) with y counted
    // downwards from the panel's top edge, the projection its list expects.
    void drawFrame();
    // Title bar handling of a floating panel; x and y are the pointer in the
    // frame's coordinates (y downwards from the panel's top edge).
    void handleFrameMouse(TInputState& event, int x, int y);
    // Reads or writes the floating rect under "posSize".
    void posSizeIO(TIniKeyList& keys, bool load);
    // Takes the panel out of the docking layout and lets it float at its
    // last floating rect.
    void undock();
    // Refused (false) for a docked panel while docking is locked; a docked
    // panel is undocked first. False when closing already.
    bool close();

    uint32_t frameList = 0;   // 0 while there is none
    bool docked;
    bool frameDirty = true;
    bool closeBtnHot = false;
    TRect floatingRect{0, 0, 400, 200};
};

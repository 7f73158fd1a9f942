#pragma once
// TMenuBarWin: the menu bar, a strip 34 pixels high across the top of the
// canvas. On the left one text button per configured menu, on the right one
// image button per configured action; a divider between the two strips can
// be dragged, and each strip scrolls sideways by the wheel, by dragging it
// or by the menu bar navigation keys.
#include "app/gl/gl_win.h"
#include "base/event_listener.h"
#include "menu/menu_bar_strip.h"

constexpr int menuBarWinHeight = 34;

// Hot values: the divider, and the elements of either strip.
constexpr int menuBarHotDivider = 1;
constexpr int menuBarHotMenuBase = 10;    // 10 + i: menu strip element i
constexpr int menuBarHotButtonBase = -10; // -10 - i: button strip element i

class TMenuBarWin : public TGLWin, public TEventListener {
public:
    TMenuBarWin();
    ~TMenuBarWin() override;

    void releaseGL() override;
    void setClearColor() override;
    void render() override;
    void mouseInput(TInputState& event, int x, int y) override;
    void keyInput(TInputEvent& event) override;
    TMenuItem* getContextMenu(int x, int y) override;
    void pointerLeave() override;
    // The bar spans the top of the canvas.
    void canvasResized() override;
    int getLayer() const override;
    int getWinKind() const override;
    // Channel 35: hot tracking changed.
    void onEvent(TEvent* event) override;

    // Both strips again from the menu manager's lists.
    void rebuild();
    // The lists were configured again: rebuilt at the next drawing, scrolled
    // to the start, the divider placed automatically.
    void configChanged();
    void placeStrips();
    void setDivider(int x);
    int hitTest(int x, int y) const;
    // The navigation action on the strip under the pointer at the last key.
    bool scrollStripUnderPointer(int action);

    TMenuBarStrip menuStrip;
    TMenuBarStrip buttonStrip;
    TMenuBarStrip* keyStrip = nullptr;
    bool needsRebuild = true;
    int divider = -1;          // -1: automatic
    bool relayoutPending = false;
    int dragMode = 0;          // 0 none, 1 the divider, 2 a strip by hand
    TMenuBarStrip* dragStrip = nullptr;
    int lastX = 0;
    int hot = 0;

private:
    TMenuBarStrip* stripAt(int barX);
    bool bothFilled() const { return !menuStrip.isEmpty() && !buttonStrip.isEmpty(); }
    void handleIdle(TInputState& event, int lx, int ly);
};

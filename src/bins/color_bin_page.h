#pragma once
// TColorBinPage: the panel that shows one colour bin group inside a colour
// bin window, one per group opened on a tab. It redraws its window when its
// group's entries change.
#include "base/event_listener.h"
#include "base/rect.h"
#include "base/wide_string.h"

class TColorBinGroup;
class TColorBinViewState;
struct TInputEvent;
struct TInputState;

// Kinds of page.
enum TColorBinPageKind : int { cbpkList = 0, cbpkWheel = 1 };

class TColorBinPage : public TEventListener {
public:
    TColorBinPage(int kind, TColorBinViewState* state, TColorBinGroup* group);
    ~TColorBinPage() override;

    void onEvent(TEvent* event) override;
    // The page became, or stopped being, the one shown.
    virtual void onShow() {}
    virtual void onHide() {}
    virtual void releaseGL() {}
    // Draws into the page area (window coordinates, y downwards).
    virtual void paint(const TRect& area) { static_cast<void>(area); }
    // Forgets the hot element; true when a redraw is needed.
    virtual bool mouseLeave() { return false; }
    // x and y are relative to the page area's top left; redraw is set when
    // the page must be drawn again.
    virtual void mouseInput(TInputState& event, int x, int y, bool& redraw)
    {
        static_cast<void>(event), static_cast<void>(x), static_cast<void>(y), static_cast<void>(redraw);
    }
    virtual void keyInput(TInputEvent& event) { static_cast<void>(event); }
    // The caption of the hot element, for the window's colour line.
    virtual TWideString getHotCaption() const { return TWideString(); }
    virtual bool hasHotCaption() const { return false; }

    int kind;
    TColorBinViewState* state;   // the tab the page is on; not owned
    TColorBinGroup* group;       // not owned
};

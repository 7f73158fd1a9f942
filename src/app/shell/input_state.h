#pragma once
// TInputState: one pointer event as the canvas records it and hands it to the
// window under the pointer and on to the hot interaction objects. Handlers
// write back whether they consumed the event, the pointer shape they want and
// the two status texts (hint and position) that the main frame shows.
#include "base/rect.h"
#include "base/wide_string.h"

class TGLWin;

// Pointer event kinds.
enum TPointerKind : int {
    ptrNone = 0,
    ptrLeftDown = 1,
    ptrLeftUp = 2,
    ptrRightDown = 3,
    ptrRightUp = 4,
    ptrMiddleDown = 5,
    ptrMiddleUp = 6,
    ptrMotion = 7,
    ptrWheel = 8,
    ptrDoubleClick = 9
};

// The pointer shape of hot items (the hand).
constexpr int cursorKindHand = 6;

struct TInputState {
    bool handled = false;
    int kind = ptrNone;       // TPointerKind
    int canvasHeight = 0;     // the canvas height when the event was recorded
    int prevX = 0;            // position of the previous event
    int prevY = 0;
    int x = 0;                // canvas pixels, y counted from the bottom
    int y = 0;
    TRect winRect;            // the window the event is given to (bottom-origin)
    // The positions relative to winRect, set with it: from its bottom-left
    // corner (y upward) and from its top-left corner (y downward), each for
    // the previous and the current position.
    int prevWinX = 0;
    int prevWinY = 0;
    int winX = 0;
    int winY = 0;
    int prevTopX = 0;
    int prevTopY = 0;
    int topX = 0;
    int topY = 0;
    bool leftDown = false;
    bool rightDown = false;
    bool middleDown = false;
    bool shiftDown = false;
    bool ctrlDown = false;
    bool altDown = false;
    int wheel = 0;            // -1, 0 or 1: the sign of the wheel rotation, positive away from the user
    int cursorKind = 0;       // pointer shape wanted by the handler; 0 none
    TWideString hint;         // status hint
    TWideString position;     // status position text
    TGLWin* hotWin = nullptr;      // the window under the pointer now
    TGLWin* prevHotWin = nullptr;  // and at the previous event

    // Everything back to 0, empty or null.
    void reset() { *this = TInputState(); }

    // Clears what handlers write back; positions and flags stay.
    void clearOutputs()
    {
        handled = false;
        cursorKind = 0;
        hint = TWideString();
        position = TWideString();
    }

    // Gives the event to the window of the rect: the relative positions follow.
    void setWinRect(const TRect& r)
    {
        winRect = r;
        prevWinX = prevX - r.x;
        prevWinY = prevY - r.y;
        winX = x - r.x;
        winY = y - r.y;
        prevTopX = prevWinX;
        prevTopY = r.y + r.height - prevY;
        topX = winX;
        topY = r.y + r.height - y;
    }

    // The pointer relative to the rect's top-left corner, y downward.
    void relativeTo(const TRect& r, int& relX, int& relY) const
    {
        relX = x - r.x;
        relY = r.y + r.height - y;
    }

    // Lets go of a window that is going away.
    void forgetWin(const TGLWin* win)
    {
        if (hotWin == win) hotWin = nullptr;
        if (prevHotWin == win) prevHotWin = nullptr;
    }

    void clearButtons() { leftDown = rightDown = middleDown = false; }
};

#pragma once
// TInputState: one pointer event as the canvas records it and hands it to the
// window under the pointer and on to the hot interaction objects. Handlers
// write back whether they consumed the event, the pointer shape they want and
// a status hint.
#include "base/wide_string.h"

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
    int kind = ptrNone;     // TPointerKind
    int x = 0;                // canvas pixels, y counted from the bottom
    int y = 0;
    bool leftDown = false;
    bool rightDown = false;
    bool middleDown = false;
    bool shiftDown = false;
    bool ctrlDown = false;
    bool altDown = false;
    int wheelSteps = 0;       // wheel notches of a ptrWheel event, positive away from the user
    int cursorKind = 0;       // pointer shape wanted by the handler; 0 none
    TWideString hint;         // status hint

    // Clears what handlers write back; positions and flags stay.
    void clearOutputs()
    {
        handled = false;
        cursorKind = 0;
        hint = TWideString();
    }
};

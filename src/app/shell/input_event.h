#pragma once
// TInputEvent: one key event as the canvas records it and hands it to the
// window under the pointer, then to the providers' hot keys. Handlers write
// back whether they consumed it.

// Kinds of a key event.
enum TInputEventKind : int { iekNone = 0, iekCharacter = 1, iekKeyDown = 2, iekKeyUp = 3 };

// The hot key code that names no key.
constexpr int noHotKey = 680;
// The named key position of keys outside the name table.
constexpr int unknownSpecialKey = 41;

struct TInputEvent {
    bool handled = false;
    int kind = iekNone;     // TInputEventKind
    int hotKey = noHotKey;  // key index * 8 + modifier combination
    int x = 0;              // pointer position when the key came, y from the top
    int y = 0;
    // Set by the routing: the position with y from the bottom of the canvas,
    // and relative to the window under the pointer (y from its top edge).
    int canvasX = 0;
    int canvasY = 0;
    int winX = 0;
    int winY = 0;
    // The typed character with its full code point (a character event), or
    // the upper-case letter, digit or sign of a key event.
    char32_t character = 0;
    char32_t upperCharacter = 0;  // used for the hot key code
    int specialKey = 0;     // 1 to 40: position in the key name table; 0 none; 41 outside it
    bool shiftDown = false;
    bool ctrlDown = false;
    bool altDown = false;

    // handled false, no kind, no hot key, everything else 0.
    void init() { *this = TInputEvent(); }
    // The hot key code of the event: none for characters; otherwise the key
    // index of the named key or of the upper-case character, times 8, plus
    // the modifier combination.
    int computeHotKey() const;
};

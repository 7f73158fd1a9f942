#pragma once
// TInputEvent: one key event as the canvas records it and hands it to the
// window under the pointer, then to the providers' hot keys. Handlers write
// back whether they consumed it.

// Kinds of a key event.
enum TInputEventKind : int { iekNone = 0, iekCharacter = 1, iekKeyDown = 2, iekKeyUp = 3 };

// The hot key code that names no key.
constexpr int noHotKey = 680;

struct TInputEvent {
    bool handled = false;
    int kind = iekNone;     // TInputEventKind
    int hotKey = noHotKey;  // key index * 8 + modifier combination
};

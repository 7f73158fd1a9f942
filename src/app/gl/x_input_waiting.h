#pragma once
// TXInputWaiting: whether a key or a button press of the user waits on the
// X display of the current OpenGL context, or a window manager's message (a
// close, a ping), or also a move of the pointer, to be answered once the
// frame being drawn gives way. It looks at what the display has queued without
// taking anything from the queue: the toolkit still gets every event.
class TXInputWaiting {
public:
    // True when a key, a button or a touch press or a window manager's
    // message waits, or with movesToo a move of the pointer; false without an
    // X display (an EGL context).
    bool operator()(bool movesToo);

private:
    int inputExtension = -1;   // the XInput extension's major opcode, once asked; 0 without it
};

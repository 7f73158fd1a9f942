#pragma once
// The notices: fixed messages the user may switch off with "Don't ask again"
// (questions) or "Don't show again" (notes). Their show flags and remembered
// answers live in the environment and in main.cfg's "nagMsgState" group.

// Notice ids 0 to 15; nagMsgNone asks for no notice and answers yes at once.
constexpr int nagMsgCount = 16;
constexpr int nagMsgNone = 16;

// What the notice dialog offers.
enum TNagMsgKind : int {
    nmkQuestion = 0,        // "Yes / Proceed" and "Cancel"
    nmkRememberedQuestion = 1,  // "Yes / Proceed" and "No"; the answer is kept when switched off
    nmkNote = 2             // "Ok"
};

// Indexed by notice id: the key in "nagMsgState" (empty: the state lasts only
// while the program runs), the kind and the text.
extern const char* const nagMsgKeys[nagMsgCount];
extern const TNagMsgKind nagMsgKinds[nagMsgCount];
extern const char* const nagMsgTexts[nagMsgCount];

// The three-entry size vocabulary of the editing settings and menus: the keys
// are written to files, the captions shown.
constexpr int sizeNameCount = 3;
extern const char* const sizeKeys[sizeNameCount];
extern const char* const sizeCaptions[sizeNameCount];

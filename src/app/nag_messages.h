#pragma once
// The fixed table of notices the user may switch off: per id its key in the
// configuration (empty: never stored), its kind (TNoticeKind) and its text.
// Id nagMsgNone stands for no notice.
constexpr int nagMsgCount = 16;
constexpr int nagMsgNone = 16;

extern const char* const nagMsgKeys[nagMsgCount];
extern const int nagMsgKinds[nagMsgCount];
extern const char* const nagMsgTexts[nagMsgCount];

#pragma once
// TSrcWinSettings: the options of one source window, stored with its layout.

// How a selection change scrolls the window.
enum TSrcWinFollowSel : int { fsNone = 0, fsOnNew = 1, fsOnChange = 2 };
// Number format of the row texts.
enum TSrcWinTextFormat : int { tfOfficial = 0, tfShort = 1 };

struct TSrcWinSettings {
    int textFormat = tfOfficial;
    bool syncHotLines = true;
    int followSel = fsOnNew;
    bool followStep = false;
    bool showCurStep = true;
    bool scroll2Shadow = true;

    bool operator==(const TSrcWinSettings&) const = default;
};

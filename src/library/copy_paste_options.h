#pragma once
// TCopyPasteOptions: the "CopyPaste" settings record: ten options, each enabled
// or not, with an answer (index into copyPasteAnswerNames).
struct TCopyPasteOption {
    bool enabled = true;
    int mode = 3;   // 0 "yes", 1 "no", 2 "always", 3 "never"
};

class TCopyPasteOptions {
public:
    enum Answer { yes = 0, no = 1, always = 2, never = 3 };

    // Whether an enabled option answers "yes" or "always".
    static bool applies(const TCopyPasteOption& option)
    {
        return option.enabled && (option.mode == yes || option.mode == always);
    }

    TCopyPasteOption copyMoveMainLine;
    TCopyPasteOption copyCorPos;
    TCopyPasteOption copyCorOri;
    TCopyPasteOption copyStripSteps;
    TCopyPasteOption copyStripNonVis;
    TCopyPasteOption pasteIgnoreWrkOri{true, always};
    TCopyPasteOption pasteCorPos;
    TCopyPasteOption pasteCorOri;
    TCopyPasteOption pasteStripSteps;
    TCopyPasteOption pasteStripNonVis;
};

#pragma once
// TCopyPasteOptions: the "CopyPaste" settings record: five copy and five paste
// options, each enabled for the content at hand or not, with the user's answer.
// The defaults are the library manager's.
#include "library/copy_paste_option.h"

class TIniKeyList;
class TLDLine;
class TLineList;
class TMatrix;

class TCopyPasteOptions {
public:
    enum Answer { yes = 0, no = 1, always = 2, never = 3 };

    // Whether an enabled option answers "yes" or "always".
    static bool applies(const TCopyPasteOption& option)
    {
        return option.enabled && (option.mode == yes || option.mode == always);
    }

    // The ten keys of the "CopyPaste" group, in field order.
    void settingsIO(TIniKeyList& keys, bool load);
    // A copy that does not use the user's defaults: the copy options enabled,
    // answered "never".
    void setPlainCopy();
    // A paste that does not use the user's defaults: the working orientation
    // is ignored ("always"), the other paste options are left out ("never").
    void setPlainPaste();
    // Enable the options that matter for copying the lines with that main line.
    void prepareCopy(const TLineList& lines, TLDLine* mainLine);
    // Enable the options that matter for pasting the lines with that main line
    // at the working matrix.
    void preparePaste(const TLineList& lines, TLDLine* mainLine, const TMatrix& workMatrix);
    // Some enabled option answers "yes" or "no": the user is asked first.
    bool anyApplies() const;
    // The enabled flag of the five copy or the five paste options.
    void setCopyEnabled(bool enabled);
    void setPasteEnabled(bool enabled);

    // The library manager's defaults: a copy puts the main line first once
    // the user agrees; a paste ignores the working orientation and drops the
    // main line's position, and asks whether to leave out STEP lines and the
    // lines without a placement. Everything else is left out unasked.
    TCopyPasteOption copyMoveMainLine{true, yes};
    TCopyPasteOption copyCorPos{true, never};
    TCopyPasteOption copyCorOri{true, never};
    TCopyPasteOption copyStripSteps{true, never};
    TCopyPasteOption copyStripNonVis{true, never};
    TCopyPasteOption pasteIgnoreWrkOri{true, always};
    TCopyPasteOption pasteCorPos{true, always};
    TCopyPasteOption pasteCorOri{true, never};
    TCopyPasteOption pasteStripSteps{true, no};
    TCopyPasteOption pasteStripNonVis{true, yes};

private:
    // Enables the two strip options of copying or pasting for the lines.
    static void prepareStrip(const TLineList& lines, TCopyPasteOption& steps, TCopyPasteOption& nonVis);
};

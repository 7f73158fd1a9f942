#pragma once
// TLDLibraryAction: one of the library manager's 23 commands: the dialogs of
// its file lists and search paths, clearing the recent files, the shadow
// library clean-up, and one command per rendering or loading option, which
// changes the option and announces it on channel 27 with its setting number.
#include "app/shell/text_table_action.h"

// The number of library actions; ids are libraryActionBase + index.
constexpr int libraryActionCount = 23;
constexpr int libraryActionBase = 20000;

class TLDLibraryAction : public TTextTableAction {
public:
    explicit TLDLibraryAction(int actionIndex);

    // The command of the index, run on the process-wide library manager.
    bool execute(int step) override;
    // The option commands (indexes above 5) show the option's value.
    bool hasState() const override;
    void getStateText(TWideString& out) const override;
};

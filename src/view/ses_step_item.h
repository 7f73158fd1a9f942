#pragma once
// TSesStepItem: the step label in the top left corner of the edit area,
// "Step 3/5", with the step list menu on a click.
#include "view/edit_ses_panel_label.h"

class TSesStepItem : public TEditSesPanelLabel {
public:
    // Hidden until a model session is current and loaded.
    explicit TSesStepItem(const TRect& area);

    void onEvent(TEvent* event) override;
    void getLine(TWideString& out, int index) override;
    void getHint(TWideString& out) override;
    bool onClick(TInputState& event) override;
    TMenuItem* getContextMenu() override;
};

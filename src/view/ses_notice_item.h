#pragma once
// TSesNoticeItem: a line centred near the top of the edit area with envMan's
// busy text, or the current session's hint, while there is one.
#include "view/edit_ses_panel_label.h"

class TSesNoticeItem : public TEditSesPanelLabel {
public:
    // Hidden until there is a text to show.
    explicit TSesNoticeItem(const TRect& area);

    void onEvent(TEvent* event) override;
    void getLine(TWideString& out, int index) override;
    bool isActive() const override;
    bool hasHint() const override;

    TWideString text;   // the line shown
};

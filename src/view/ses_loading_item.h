#pragma once
// TSesLoadingItem: the notice near the top of the edit area while the current
// session is still loading or being prepared for rendering.
#include "view/edit_ses_panel_label.h"

class TSesLoadingItem : public TEditSesPanelLabel {
public:
    // Hidden until a loading session is current.
    explicit TSesLoadingItem(const TRect& area);

    void onEvent(TEvent* event) override;
    void getLine(TWideString& out, int index) override;
    void getHint(TWideString& out) override;
    // It only informs: no clicks, no hot frame, but a hint.
    bool isActive() const override;
    bool hasHint() const override;
};

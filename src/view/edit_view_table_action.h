#pragma once
// TEditViewTableAction: a table action that acts on the current editing
// view: enabled while there is one, which execute then works on.
#include "app/shell/text_table_action.h"

class TEditView;

class TEditViewTableAction : public TTextTableAction {
public:
    using TTextTableAction::TTextTableAction;

    // Stores the current view.
    bool isEnabled() const override;

    mutable TEditView* view = nullptr;   // found by isEnabled; not owned
};

#pragma once
// TBufExchgPropsDlg: the page of a BUFEXCHG line: whether it saves to or
// retrieves from its buffer ("kind") and which of the 26 buffers ("name").
#include "app/dialogs/items/line_props_dlg.h"

class TLDBufExchgMetaLine;

class TBufExchgPropsDlg : public TLinePropsDlg {
public:
    TBufExchgPropsDlg(wxWindow* parent, TLDBufExchgMetaLine* exchange, TEditManagerSession* session);

protected:
    void loadValues() override;
    void setInitialFocus() override;
    void applyValues() override;

private:
    wxChoice* kindChoice = nullptr;
    wxChoice* nameChoice = nullptr;
};

#pragma once
// TContentOptionsPage: the page a generated part's content offers to the
// header dialog: its caption, the panel it builds on the dialog's notebook,
// and one routine that loads the panel or stores it into the content.
// TPathContentOptionsPage is the "Path" page of a path part, on a record its
// owner filled.
#include <utility>

#include "app/dialogs/flex/path_content_options_record.h"
#include "base/wide_string.h"

class TPathPropsPanel;
class wxWindow;

class TContentOptionsPage {
public:
    virtual ~TContentOptionsPage() = default;
    virtual void getCaption(TWideString& out) const = 0;
    // A new panel whose parent is the notebook; the notebook owns it, the
    // page remembers it.
    virtual wxWindow* createPanel(wxWindow* notebook) = 0;
    // Load fills the panel, store commits it; false keeps the header dialog open.
    virtual bool dataIO(bool load) = 0;
};

class TPathContentOptionsPage : public TContentOptionsPage {
public:
    explicit TPathContentOptionsPage(TPathContentOptionsRecord record) : record(std::move(record)) {}

    void getCaption(TWideString& out) const override { out = TWideString("Path"); }
    wxWindow* createPanel(wxWindow* notebook) override;
    bool dataIO(bool load) override;

    TPathContentOptionsRecord record;

private:
    TPathPropsPanel* panel = nullptr;
};

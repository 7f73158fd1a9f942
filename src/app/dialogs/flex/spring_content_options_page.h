#pragma once
// TSpringContentOptionsPage: the "Spring" page of a spring part's header
// dialog (TSpringPropsPanel), on a record its owner filled.
#include <utility>

#include "app/dialogs/flex/path_content_options_page.h"
#include "app/dialogs/flex/spring_content_options_record.h"

class TSpringPropsPanel;

class TSpringContentOptionsPage : public TContentOptionsPage {
public:
    explicit TSpringContentOptionsPage(TSpringContentOptionsRecord record) : record(std::move(record)) {}

    void getCaption(TWideString& out) const override { out = TWideString("Spring"); }
    wxWindow* createPanel(wxWindow* notebook) override;
    bool dataIO(bool load) override;

    TSpringContentOptionsRecord record;

private:
    TSpringPropsPanel* panel = nullptr;
};

#include "app/dialogs/items/sel_centre_dlg.h"

#include <iterator>
#include <string>
#include <utility>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/dialogs/items/sel_centre_input.h"
#include "app/dialogs/items/transform_dlg_controls.h"
#include "app/dialogs/kit/fields_clip_menu.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/shell/window_icon.h"

namespace {

wxCheckBox* addCheck(wxWindow* parent, wxSizer* sizer, const char* caption, const char* tip)
{
    auto* box = new wxCheckBox(parent, wxID_ANY, wxGetTranslation(caption));
    box->SetToolTip(wxGetTranslation(tip));
    sizer->Add(box, 1, wxALL | wxALIGN_CENTER, transformDlgBorder);
    return box;
}

}  // namespace

bool TSelCenterDlg::execute(wxWindow* parent, TSelCentreInput& input)
{
    wxDialog dialog(parent, wxID_ANY, wxGetTranslation("Selection center"), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id");
    auto* top = new wxFlexGridSizer(4, 1, 0, 0);
    auto* flagPanel = new wxPanel(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* flags = new wxFlexGridSizer(1, 2, 0, 0);
    wxCheckBox* custom = addCheck(flagPanel, flags, "Use custom selection center",
                                  "Use the given selection center instead of the main parts origin");
    wxCheckBox* isStatic = addCheck(flagPanel, flags, "Custom selection center iis static",
                                    "Keep custom selection center between selections");
    flagPanel->SetSizer(flags);
    top->Add(flagPanel, 1, wxALIGN_CENTER_VERTICAL, 0);

    const TDlgChoicePair spaces = addDlgChoicePair(
        &dialog, top, "Pos in model(grid)space", "Display the postion below in modelspace grid coordinates",
        "Pos in mainpart space", "Display the postion below in mainpart space coordinates");
    wxRadioButton* gridSpace = spaces.first;
    wxRadioButton* mainSpace = spaces.second;

    auto* positionRow = new wxFlexGridSizer(1, 7, 0, 0);
    addDlgLabel(&dialog, positionRow, "Position");
    const TVectorCtrls fields = addDlgVectorFields(&dialog, positionRow, {"X Location", "Y Location", "Z Location"});
    top->Add(positionRow, 1, wxALIGN_CENTER, 0);

    auto* buttons = new wxFlexGridSizer(1, 4, 0, 0);
    buttons->AddGrowableCol(2);
    wxButton* accept = addDlgAcceptButton(&dialog, buttons);
    addDlgDiscardButton(&dialog, buttons);
    buttons->AddStretchSpacer();
    auto* useButton = new wxButton(&dialog, wxID_ANY, wxGetTranslation("Use ..."));
    useButton->SetToolTip(wxGetTranslation("Select position from various sources"));
    buttons->Add(useButton, 1, wxALL | wxALIGN_CENTER, transformDlgBorder);
    top->Add(buttons, 1, wxEXPAND, 0);

    wxMenu useMenu;
    static const char* const useCaptions[] = {"Selection absolute center", "Mainpart origin",
                                              "Mainpart absolute center"};
    // The menu lives only inside this dialog, so fixed ids cannot meet others.
    constexpr int firstUseId = wxID_HIGHEST + 1;
    for (int i = 0; i < static_cast<int>(std::size(useCaptions)); i++) {
        useMenu.Append(firstUseId + i, wxGetTranslation(useCaptions[i]));
    }

    // Only the position controls follow the custom flag; the space and the
    // offers stay available.
    auto updateEnabling = [&]() {
        const bool on = custom->GetValue();
        isStatic->Enable(on);
        for (wxSizerItem* item : positionRow->GetChildren()) {
            if (item->GetWindow()) item->GetWindow()->Enable(on);
        }
    };
    auto show = [&]() {
        custom->SetValue(input.useCustom);
        isStatic->SetValue(input.isStatic);
        gridSpace->SetValue(!input.mainPartSpace);
        mainSpace->SetValue(input.mainPartSpace);
        showVectorFields(fields, input.fields);
        updateEnabling();
    };
    auto take = [&]() {
        input.useCustom = custom->GetValue();
        input.isStatic = isStatic->GetValue();
        takeVectorFields(fields, input.fields);
    };
    show();
    custom->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent&) { updateEnabling(); });
    auto spaceChanged = [&](wxCommandEvent&) {
        take();
        input.setMainPartSpace(mainSpace->GetValue());
        show();
    };
    gridSpace->Bind(wxEVT_RADIOBUTTON, spaceChanged);
    mainSpace->Bind(wxEVT_RADIOBUTTON, spaceChanged);
    useButton->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { dialog.PopupMenu(&useMenu); });
    useMenu.Bind(wxEVT_MENU, [&](wxCommandEvent& event) {
        take();
        input.use(event.GetId() - firstUseId);
        show();
    });
    bool accepted = false;
    accept->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        take();
        accepted = true;
        if (dialog.IsModal()) dialog.EndModal(wxID_OK);
    });
    // A pasted or reset position, in the space chosen, is a custom centre.
    TFieldsClipMenu clipMenu(&dialog, pmgItem, {fields.begin(), fields.end()}, input.decimals, TWideString("position"),
                             [&]() {
                                 custom->SetValue(true);
                                 updateEnabling();
                             });
    setWindowIcon(&dialog);
    dialog.SetSizerAndFit(top);
    dialog.Centre(wxBOTH);
    // A scripted answer switches the flags and the space by name, picks the
    // "Use ..." menu's offers and types the position in order.
    const std::pair<const char*, wxWindow*> switches[] = {{"custom", custom}, {"static", isStatic}};
    const char* const useWords[] = {"useSelection", "useOrigin", "useCentre"};
    size_t next = 0;
    const TVectorFields shown = input.fields;
    const auto work = [&](const std::string& word) {
        for (const auto& [name, control] : switches) {
            if (word == name || word == std::string("no") + name) return switchScripted(control, word == name);
        }
        if (word == "grid" || word == "main") return switchScripted(word == "main" ? mainSpace : gridSpace, true);
        for (int i = 0; i < static_cast<int>(std::size(useWords)); i++) {
            if (word != useWords[i]) continue;
            wxCommandEvent pick(wxEVT_MENU, firstUseId + i);
            useMenu.ProcessEvent(pick);
            return true;
        }
        return next < fields.size() && typeScriptedText(fields[next++], word);
    };
    return runPagedDialog(dialog, "Selection center", vectorText(shown), accept, accepted, work);
}

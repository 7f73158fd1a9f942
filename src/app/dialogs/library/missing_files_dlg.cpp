#include "app/dialogs/library/missing_files_dlg.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "base/text_helpers.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/missing_deps_list.h"

namespace {

constexpr int missingBorder = 5;
constexpr int missingListWidth = 480;
constexpr int missingListHeight = 240;
constexpr char missingTitle[] = "Missing files";

struct TMissingRow {
    TLDSubFile* missing;
    TWideString text;
};

// One row a missing file and a user of it, users in the order found.
std::vector<TMissingRow> collectRows(const TMissingDepsList& list)
{
    std::vector<TMissingRow> rows;
    for (int i = 0; i < list.count(); i++) {
        const TMissingDepsList::TEntry& entry = list[i];
        const std::string user = entry.user ? entry.user->name.toUTF8() : std::string();
        for (TLDSubFile* missing : entry.missing) {
            const std::string text = strFormat("%s (used by %s)", missing->name.toUTF8().c_str(), user.c_str());
            rows.push_back({missing, TWideString(text, true)});
        }
    }
    return rows;
}

TWideString askedText(const std::vector<TMissingRow>& rows)
{
    TWideString text;
    for (size_t i = 0; i < rows.size(); i++) text += TWideString(i ? " | " : "") + rows[i].text;
    return text;
}

// The answer's row is selected and "Select references" pressed, as the user
// does; "accept" presses it as it stands, disabled while no row is selected.
void scriptedPick(TScriptedAnswers& script, wxDialog& dialog, const std::vector<TMissingRow>& rows)
{
    TScriptedAnswer answer;
    if (!script.take("list", TWideString(missingTitle), askedText(rows), answer)) return;
    if (answer.button == "pick" && !setScriptedControl(&dialog, "listBox", answer.value)) return;
    if (answer.button == "pick" || answer.button == "accept") setScriptedControl(&dialog, "select", "press");
}

}  // namespace

bool TMissingFilesDlg::execute(wxWindow* parent, const TMissingDepsList& list, TLDSubFile*& chosen)
{
    chosen = nullptr;
    const std::vector<TMissingRow> rows = collectRows(list);
    if (!toolkitCanShow("missing files")) return false;
    wxDialog dialog(parent, wxID_ANY, missingTitle, wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog");
    auto* column = new wxBoxSizer(wxVERTICAL);
    const char* message = rows.empty() ? "Nothing is missing." : "These files could not be found:";
    column->Add(new wxStaticText(&dialog, wxID_ANY, message), 0, wxALL | wxEXPAND, missingBorder);
    wxArrayString texts;
    for (const TMissingRow& row : rows) texts.Add(str2wx(row.text));
    auto* listBox = new wxListBox(&dialog, wxID_ANY, wxDefaultPosition, wxSize(missingListWidth, missingListHeight),
                                  texts, wxLB_SINGLE, wxDefaultValidator, "listBox");
    column->Add(listBox, 1, wxALL | wxEXPAND, missingBorder);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* select = new wxButton(&dialog, wxID_OK, "Select references", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "select");
    select->SetToolTip("Select every reference to the chosen file");
    select->Enable(false);
    buttons->Add(select, 1, wxALL, missingBorder);
    buttons->Add(new wxButton(&dialog, wxID_CANCEL, "Close"), 1, wxALL, missingBorder);
    column->Add(buttons, 0, wxEXPAND);
    int selectedRow = wxNOT_FOUND;
    auto choose = [&] {
        selectedRow = listBox->GetSelection();
        if (dialog.IsModal()) dialog.EndModal(wxID_OK);
    };
    listBox->Bind(wxEVT_LISTBOX, [&](wxCommandEvent&) { select->Enable(listBox->GetSelection() != wxNOT_FOUND); });
    listBox->Bind(wxEVT_LISTBOX_DCLICK, [&](wxCommandEvent&) { choose(); });
    select->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { choose(); });
    dialog.SetSizerAndFit(column);
    dialog.Centre(wxBOTH);
    if (TScriptedAnswers* script = activeScriptedAnswers()) scriptedPick(*script, dialog, rows);
    else dialog.ShowModal();
    if (selectedRow == wxNOT_FOUND) return false;
    chosen = rows[selectedRow].missing;
    return true;
}

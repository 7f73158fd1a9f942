/*
 * Shows the missing dependencies as a two-level tree and hands back the entry the user activates.
 * TMissingTree fills the tree and records its items in display order, which gives scripted answers
 * their row numbers. A double click and a scripted "pick" both go through
 * TMissingFilesFrame::activate, which keeps the entry's choice and sets chosen; execute copies the
 * choice out before the dialog is destroyed.
 */
#include "app/dialogs/library/missing_files_dlg.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/window_icon.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/missing_deps_list.h"

namespace {

constexpr int missingBorder = 5;
constexpr int missingTreeWidth = 600;
constexpr int missingTreeHeight = 300;

// What an entry of the tree stands for; owned by the tree.
class TMissingFileItemData : public wxTreeItemData {
public:
    TMissingFileItemData(TEditManagerSession* session, TLDSubFile* missing) : choice{session, missing} {}
    TMissingFileChoice choice;
};

// The folder of the file, then the sub-file's name with its main model and
// template marks.
TWideString userLabel(TLDSubFile* user)
{
    // Without a file there is no folder to show, so the bare name has to do.
    if (!user->file) return user->name;
    return user->file->folder + user->getListLabel(true, false);
}

// The name the missing sub-file is referred to by.
TWideString missingLabel(const TLDSubFile* missing)
{
    return missing->file ? getRefNameOf(missing, nullptr) : missing->name;
}

// Keeps the item ids beside the tree; they are usable only as long as the tree control exists.
class TMissingTree {
public:
    explicit TMissingTree(wxTreeCtrl* tree) : tree(tree) {}

    void fill(const TMissingDepsList& list)
    {
        tree->Freeze();
        const wxTreeItemId root = tree->AddRoot(wxString());
        // This entry carries no session, so activating it does nothing, yet it still counts as row
        // 0.
        if (list.count() == 0) add(root, "none", nullptr, nullptr);
        for (int i = 0; i < list.count(); i++) {
            const TMissingDepsList::TEntry& entry = list[i];
            // An entry without a user gets an empty label and no session, so neither it nor its
            // children can be chosen.
            TEditManagerSession* session = entry.user ? entry.user->session : nullptr;
            const wxTreeItemId file =
                add(root, entry.user ? str2wx(userLabel(entry.user)) : wxString(), session, nullptr);
            for (TLDSubFile* missing : entry.missing) {
                // Children carry the session of the file that refers to them, not one of their
                // own; a null missing file marks the parent entry.
                add(file, str2wx(missingLabel(missing)), session, missing);
            }
        }
        tree->ExpandAll();
        tree->UnselectAll();
        tree->Thaw();
    }
    // The rows top to bottom, children after their file.
    const std::vector<wxTreeItemId>& shownRows() const { return rows; }
    // A file A missing x and y, followed by a file B missing z, gives "A |   x |   y | B |   z":
    // two blanks before the name mark a child.
    TWideString shownText() const
    {
        TWideString text;
        for (size_t i = 0; i < rows.size(); i++) {
            const bool child = tree->GetItemParent(rows[i]) != tree->GetRootItem();
            text += TWideString(i ? " | " : "") + TWideString(child ? "  " : "") + wx2str(tree->GetItemText(rows[i]));
        }
        return text;
    }

private:
    // Each entry has to be made here, parent before children, or the row numbers no longer match
    // the tree.
    wxTreeItemId add(const wxTreeItemId& parent, const wxString& label, TEditManagerSession* session,
                     TLDSubFile* missing)
    {
        const wxTreeItemId item = tree->AppendItem(parent, label, -1, -1, new TMissingFileItemData(session, missing));
        rows.push_back(item);
        return item;
    }

    wxTreeCtrl* tree;
    std::vector<wxTreeItemId> rows;
};

class TMissingFilesFrame : public wxDialog {
public:
    TMissingFilesFrame(wxWindow* parent, const TMissingDepsList& list)
        : wxDialog(parent, wxID_ANY, wxGetTranslation(TMissingFilesDlg::title()), wxDefaultPosition, wxDefaultSize,
                   wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMINIMIZE_BOX, "missingFiles")
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_HIDE_ROOT | wxTR_SINGLE, wxDefaultValidator,
                              "tree");
        tree->SetToolTip(wxGetTranslation("Overview of missing LDraw files"));
        tree->SetMinSize(wxSize(missingTreeWidth, missingTreeHeight));
        column->Add(tree, 1, wxALL | wxEXPAND, missingBorder);
        // With wxID_CANCEL, wxDialog itself ends the modal loop on this button and on Escape;
        // chosen then stays false.
        wxButton* close = makeNamedButton(this, wxID_CANCEL, "Close", "close", "Close this dialog");
        close->SetDefault();
        column->Add(close, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, missingBorder);
        // The tree control is created in the constructor's body, so the member starts with a null
        // tree and is replaced here.
        filled = TMissingTree(tree);
        filled.fill(list);
        // Entries are browsed and opened, never selected.
        tree->Bind(wxEVT_TREE_SEL_CHANGING, [](wxTreeEvent& event) { event.Veto(); });
        tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent& event) { activate(event.GetItem()); });
        refitOnEachShow(*this);
        SetSizerAndFit(column);
        setWindowIcon(this);
        Centre(wxBOTH);
    }

    // True when the entry has a session, which then is the choice.
    bool activate(const wxTreeItemId& item)
    {
        const auto* data = item.IsOk() ? static_cast<TMissingFileItemData*>(tree->GetItemData(item)) : nullptr;
        if (!data || !data->choice.session) return false;
        choice = data->choice;
        chosen = true;
        // A scripted run never shows the dialog modally, and EndModal may be called only in a
        // modal loop.
        if (IsModal()) EndModal(wxID_OK);
        return true;
    }

    wxTreeCtrl* tree = nullptr;
    TMissingTree filled{nullptr};
    TMissingFileChoice choice;
    bool chosen = false;
};

// Accepts digits only, so an empty value, "-1" or "2x" is no row number.
bool isRowNumber(const std::string& value)
{
    return !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
}

// Each "pick" activates its row as a double click does; the dialog stays
// open, for the next answer, on an entry without a session.
void runMissingScripted(TScriptedAnswers& script, TMissingFilesFrame& dialog, const TMissingTree& rows)
{
    for (;;) {
        TScriptedAnswer answer;
        if (!script.take("list", TWideString(TMissingFilesDlg::title()), rows.shownText(), answer)) return;
        if (answer.button != "pick") return;
        // A malformed number becomes -1 and so fails the same range check as a row past the end;
        // both count as a script failure and end the run.
        const int row = isRowNumber(answer.value) ? std::atoi(answer.value.c_str()) : -1;
        if (row < 0 || row >= int(rows.shownRows().size())) {
            script.failures++;
            return;
        }
        if (dialog.activate(rows.shownRows()[size_t(row)])) return;
    }
}

}  // namespace

bool TMissingFilesDlg::execute(wxWindow* parent, const TMissingDepsList& list, TMissingFileChoice& choice)
{
    // Cleared first, so that the caller finds an empty choice whenever the answer is false.
    choice = TMissingFileChoice();
    if (!toolkitCanShow("missing files")) return false;
    TMissingFilesFrame dialog(parent, list);
    if (TScriptedAnswers* script = activeScriptedAnswers()) runMissingScripted(*script, dialog, dialog.filled);
    else dialog.ShowModal();
    // The flag decides, not the result of ShowModal, so that shown and scripted runs end alike.
    if (!dialog.chosen) return false;
    choice = dialog.choice;
    return true;
}

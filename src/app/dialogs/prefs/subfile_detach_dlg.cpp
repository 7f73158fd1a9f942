/*
 * Runs the modal form that asks for a destination folder, a prefix and whether the detached
 * sub-files leave their source. Values travel through controlsIO, which loads the record into the
 * controls before the run and stores them back only after an accepted one. The remove box depends
 * on the prefix, and updateRemoveState restores that tie whether the prefix is loaded, typed or
 * scripted. Accept, clicked or scripted, has to get past acceptRefused, which checks the folder
 * and the prefix.
 */
#include "app/dialogs/prefs/subfile_detach_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>

#include "app/dialogs/kit/dialog_field_text.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/prefs/options_dlg_run.h"
#include "app/shell/env_manager.h"
#include "app/shell/window_icon.h"
#include "base/file_utils.h"

namespace {

constexpr int detachBorder = 5;
constexpr int detachFolderWidth = 350;
constexpr int detachBrowseWidth = 30;
const int detachButtonFlags = wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;
const std::string detachFolderWord = "folder=";
const std::string detachPrefixWord = "prefix=";

void addDetachLabel(wxWindow* parent, wxSizer* sizer, const char* caption)
{
    sizer->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption)), 1, wxALL, detachBorder);
}

// Both texts are read through here, so the box rule, the checks and the stored record all see the
// same trimmed text: a prefix of two spaces counts as empty.
TWideString detachTrimmedText(const wxTextCtrl* ctrl)
{
    TWideString text = wx2str(ctrl->GetValue());
    text.trim();
    return text;
}

}  // namespace

bool TSubfileDetachDlg::execute(wxWindow* parent, TSubfileDetachDlgValues& values)
{
    return runOptionsDlg<TSubfileDetachDlg>(parent, values);
}

TSubfileDetachDlg::TSubfileDetachDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "wxID_ANY")
{
    auto* root = new wxBoxSizer(wxVERTICAL);
    // The grid fills row by row, so each label must be added just before its control.
    auto* grid = new wxFlexGridSizer(3, 2, 0, 0);
    addDetachLabel(this, grid, "Folder");
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    folder = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(detachFolderWidth, -1));
    folder->SetToolTip(wxGetTranslation("Destination folder to copy the new subfiles into"));
    folderRow->Add(folder, 1, wxEXPAND | wxALL, detachBorder);
    // Exact fit: the toolkit's padding would leave no room for the dots.
    browse = new wxButton(this, wxID_ANY, "...", wxDefaultPosition, wxSize(detachBrowseWidth, -1), wxBU_EXACTFIT);
    browse->SetToolTip(wxGetTranslation("Select folder"));
    folderRow->Add(browse, 0, detachButtonFlags, detachBorder);
    grid->Add(folderRow, 1, wxEXPAND, 0);
    addDetachLabel(this, grid, "Prefix");
    prefix = new wxTextCtrl(this, wxID_ANY);
    prefix->SetToolTip(wxGetTranslation("Text to append to all references before saving / remapping. Must be non "
                                        "empty to make removal optional."));
    grid->Add(prefix, 1, wxEXPAND | wxALL, detachBorder);
    addDetachLabel(this, grid, "Remove");
    remove = new wxCheckBox(this, wxID_ANY, wxString());
    remove->SetToolTip(wxGetTranslation("If checked the original subifle(s) will be removed from the source MPD. "
                                        "Only optional if a prefix is given."));
    grid->Add(remove, 1, wxALL, detachBorder);
    root->Add(grid, 1, wxEXPAND, 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Accept has no standard ID, so wxDialog does not close on it by itself; the handler bound
    // below decides. Discard has wxID_CANCEL, which wxDialog handles without a binding here.
    auto* accept = new wxButton(this, wxID_ANY, wxGetTranslation("Accept"));
    accept->SetDefault();
    buttons->Add(accept, 1, detachButtonFlags, detachBorder);
    auto* discard = new wxButton(this, wxID_CANCEL, wxGetTranslation("Discard"));
    discard->SetToolTip(wxGetTranslation("Close without saving changes"));
    buttons->Add(discard, 1, detachButtonFlags, detachBorder);
    root->Add(buttons, 0, 0, 0);

    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onBrowseFolder(); });
    prefix->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { updateRemoveState(); });
    accept->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (!acceptRefused()) EndModal(wxID_OK);
    });
    SetSizerAndFit(root);
    setWindowIcon(this);
    SetMinSize(GetSize());
    Centre(wxBOTH);
}

void TSubfileDetachDlg::controlsIO(TSubfileDetachDlgValues& values, bool store)
{
    if (store) {
        values.folder = getFolder();
        values.prefix = getPrefix();
        values.remove = remove->GetValue();
        return;
    }
    // ChangeValue sends no wxEVT_TEXT, so the box rule has to be called by hand, and last: a
    // record with an empty prefix and remove false must end with the box checked, which a later
    // SetValue would undo.
    folder->ChangeValue(str2wx(values.folder));
    prefix->ChangeValue(str2wx(values.prefix));
    remove->SetValue(values.remove);
    updateRemoveState();
}

TWideString TSubfileDetachDlg::getFolder() const { return detachTrimmedText(folder); }

TWideString TSubfileDetachDlg::getPrefix() const { return detachTrimmedText(prefix); }

bool TSubfileDetachDlg::isPrefixValid(const TWideString& text)
{
    TWideString trimmed = text;
    trimmed.trim();
    // A negative index means that none of the three characters occurs, so an empty prefix is valid
    // and "a?b" is not.
    return trimmed.findFirstOf(TWideString(":?*")) < 0;
}

// Clearing the prefix drops an earlier unchecked choice: a new prefix enables the box again but
// leaves it checked.
void TSubfileDetachDlg::updateRemoveState()
{
    if (getPrefix().isEmpty()) {
        remove->SetValue(true);
        remove->Disable();
    } else {
        remove->Enable();
    }
}

void TSubfileDetachDlg::onBrowseFolder()
{
    TWideString chosen;
    if (!envMan || !envMan->runFolderDlg(TWideString("Select a folder to create the loose files in."), getFolder(),
                                         chosen)) {
        return;
    }
    folder->SetValue(str2wx(chosen));
}

// The folder is checked first, so when both texts are wrong only the folder is told. Without
// envMan no message appears, yet the dialog still stays open.
bool TSubfileDetachDlg::acceptRefused()
{
    const char* problem = nullptr;
    if (!dirExists(getFolder().toUTF8())) {
        problem = "A valid destination folder must be selected in order to continue.";
    } else if (!isPrefixValid(getPrefix())) {
        problem = "The prefix must be a filename safe string, \":?*\" are invalid characters.";
    }
    if (!problem) return false;
    if (envMan) envMan->runMessage(TWideString(problem));
    return true;
}

void TSubfileDetachDlg::applyScripted(const std::string& value)
{
    // Words take effect in order. SetValue sends wxEVT_TEXT, so with an empty prefix "prefix=a_
    // remove" first enables the box and then unchecks it, while in "remove prefix=a_" the first
    // word meets a disabled box and does nothing.
    for (const std::string& word : scriptedWords(value)) {
        if (word.starts_with(detachFolderWord)) folder->SetValue(wxString::FromUTF8(word.substr(detachFolderWord.size())));
        if (word.starts_with(detachPrefixWord)) prefix->SetValue(wxString::FromUTF8(word.substr(detachPrefixWord.size())));
        if (word == "browse") onBrowseFolder();
        if (word == "remove" && remove->IsEnabled()) remove->SetValue(!remove->GetValue());
    }
}

// Read from the live controls, so after a refused answer the next one is recorded with the state
// the refused one left.
TWideString TSubfileDetachDlg::shownText() const
{
    return TWideString("folder=") + getFolder() + TWideString(" prefix=") + getPrefix() +
           TWideString(remove->GetValue() ? " remove=1" : " remove=0");
}

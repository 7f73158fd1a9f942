/*
 * Edits an ordered list of paths in a list box whose row texts are the only working copy: a load
 * fills the rows, the buttons change them in place, and a store reads them back in row order. A
 * flag fixed at construction chooses files or folders, and with that the picker that runs and
 * whether the button for "auto->" rows is shown. A row is added or rewritten only after its picker
 * or input was accepted, and the buttons are then refreshed from the selection. Scripted words run
 * the same handlers as the buttons.
 */
#include "app/dialogs/library/file_list_dlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include <cstdlib>
#include <functional>

#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/prefs/options_dlg_run.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/window_icon.h"
#include "base/path_utils.h"
#include "base/wide_string_list.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"

namespace {

constexpr int flBorder = 5;
constexpr int flListWidth = 480;
constexpr int flListHeight = 300;
const char* const autoPrefix = "auto->";
// Must stay the number of characters in autoPrefix, since items are both tested and cut by it:
// "auto->LDConfig.ldr" is cut after 6 characters, which leaves "LDConfig.ldr".
constexpr int autoPrefixLength = 6;

bool isAutoItem(const TWideString& item) { return item.subStr(0, autoPrefixLength) == TWideString(autoPrefix); }

// Where a picker for a first item starts: the folder that holds the first
// library location (official, unofficial or donors); empty without one.
TWideString libraryRootFolder()
{
    if (!libMan) return TWideString();
    for (const TLDSearchPath* location : libMan->searchPaths) {
        if (!location->isLibrary() && location->kind != spkDonors) continue;
        TWideString path = location->path;
        // The trailing slash goes first, so that the next step yields the parent and not the
        // location itself: "C:/LDraw/parts/" becomes "C:/LDraw/parts", whose folder is "C:/LDraw".
        if (path.endsWith(TWideString("/"))) path = path.subStr(0, path.length() - 1);
        return extractFileDir(path, true);
    }
    return TWideString();
}

wxButton* columnButton(wxWindow* parent, wxSizer* column, const char* caption, const char* tip, int gapAfter)
{
    auto* button = new wxButton(parent, wxID_ANY, wxGetTranslation(caption));
    button->SetToolTip(wxGetTranslation(tip));
    column->Add(button, 0, wxEXPAND | wxALL, flBorder);
    // The spacer comes on top of the borders: 5 below this button, 5 of spacer and 5 above the
    // next make 15 between groups, against 10 inside a group.
    if (gapAfter > 0) column->AddSpacer(gapAfter);
    return button;
}

}  // namespace

bool TFileListDlg::executeConfigFiles(wxWindow* parent, TWideStringList& list)
{
    return runOptionsDlgTitled<TFileListDlg>(configFilesTitle(), parent, list, true);
}

bool TFileListDlg::executeTemplateLocs(wxWindow* parent, TWideStringList& list)
{
    return runOptionsDlgTitled<TFileListDlg>(templateLocsTitle(), parent, list, false);
}

TFileListDlg::TFileListDlg(wxWindow* parent, bool fileMode)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(fileMode ? configFilesTitle() : templateLocsTitle())),
      fileMode(fileMode),
      pickMessage(fileMode ? "Please locate a LDraw configuration file" : "Please locate a template location")
{
    auto* rows = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(flListWidth, flListHeight), 0, nullptr,
                         wxLB_SINGLE | wxLB_HSCROLL);
    list->SetMinSize(wxSize(flListWidth, flListHeight));
    list->SetToolTip(wxGetTranslation("List of LDraw configuration files to load on program start"));
    top->Add(list, 1, wxEXPAND | wxALL, flBorder);
    auto* column = new wxBoxSizer(wxVERTICAL);
    change = columnButton(this, column, "Change", "Change the current item", flBorder);
    add = columnButton(this, column, "New", "Add an new item to the list", 0);
    addAuto = columnButton(this, column, "New auto",
                           "Auto searches the library locations for a config file mathcing the given relative "
                           "filename.",
                           0);
    remove = columnButton(this, column, "Remove", "Remove current item from list", flBorder);
    up = columnButton(this, column, "Move up", "Move the current item up in the search order (it will be loaded sooner)",
                      0);
    down = columnButton(this, column, "Move down",
                        "Move the current item down in the search order (it will be loaded later)", 0);
    // Relative names are for configuration files only. Hiding the button before the sizer is
    // fitted keeps it from taking room in the column, and applyWord goes by the same visibility.
    addAuto->Show(fileMode);
    top->Add(column, 0, wxALL, 0);
    rows->Add(top, 1, wxEXPAND, 0);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    // The stock ids wxID_OK and wxID_CANCEL let wxDialog end itself, so neither button is bound to
    // a handler below.
    auto* accept = new wxButton(this, wxID_OK, wxGetTranslation("Accept"));
    accept->SetToolTip(wxGetTranslation("Apply changes and close"));
    accept->SetDefault();
    bottom->Add(accept, 0, wxALL, flBorder);
    auto* discard = new wxButton(this, wxID_CANCEL, wxGetTranslation("Discard"));
    discard->SetToolTip(wxGetTranslation("Close without saving changes"));
    bottom->Add(discard, 0, wxALL, flBorder);
    bottom->AddStretchSpacer();
    rows->Add(bottom, 0, wxEXPAND, 0);

    list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { updateButtons(); });
    change->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onChange(); });
    add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onNew(); });
    addAuto->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onNewAuto(); });
    remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onRemove(); });
    up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onMove(-1); });
    down->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onMove(1); });
    refitOnEachShow(*this);
    SetSizerAndFit(rows);
    setWindowIcon(this);
}

void TFileListDlg::controlsIO(TWideStringList& items, bool store)
{
    if (store) {
        // The caller's list is emptied first, so that the rows replace its items instead of
        // following them.
        items.clear();
        for (unsigned i = 0; i < list->GetCount(); i++) items.add(wx2str(list->GetString(i)));
        return;
    }
    // Rows are appended without clearing the list box, so a load expects the empty one of a newly
    // built dialog.
    for (int i = 0; i < items.count(); i++) list->Append(str2wx(items[i]));
    if (!items.isEmpty()) {
        // A configuration item is a file, so its folder is taken; a template location is a folder
        // already and serves as it stands. An empty list falls back to the library root, then to
        // the program's folder.
        lastFolder = fileMode ? extractFileDir(items[0], true) : items[0];
    } else {
        lastFolder = libraryRootFolder();
        if (lastFolder.isEmpty() && appEnv) lastFolder = appEnv->appDir;
    }
    updateButtons();
}

// Must run after each change of the rows or the selection made in code, because wxListBox sends
// wxEVT_LISTBOX only for the user's own selections.
void TFileListDlg::updateButtons()
{
    const int selected = list->GetSelection();
    const int count = static_cast<int>(list->GetCount());
    change->Enable(selected != wxNOT_FOUND);
    remove->Enable(selected != wxNOT_FOUND);
    // wxNOT_FOUND is -1, so this one test rules out both no selection and the top row.
    up->Enable(selected > 0);
    // No selection needs its own test here: with 3 rows, -1 < 2 would otherwise enable the button.
    down->Enable(selected != wxNOT_FOUND && selected < count - 1);
}

bool TFileListDlg::pickFile(TWideString& item)
{
    // A changed item opens the picker in its own folder; a new one arrives empty and starts where
    // the last pick was made.
    const TWideString start = item.isEmpty() ? lastFolder : extractFileDir(item, true);
    TWideString path;
    if (!envMan || !envMan->runFileOpenDlg(pickMessage, start,
                                           TWideString("LDraw files|*.ldr;*.mpd;*.dat|All files|*.*"), path)) {
        return false;
    }
    // Reached only when a file was picked, so a cancelled dialog leaves both the item and the
    // remembered folder as they were.
    item = path;
    lastFolder = extractFileDir(path, true);
    return true;
}

bool TFileListDlg::pickFolder(TWideString& item)
{
    TWideString folder;
    if (!envMan || !envMan->runFolderDlg(pickMessage, item.isEmpty() ? lastFolder : item, folder)) return false;
    item = folder;
    lastFolder = folder;
    return true;
}

bool TFileListDlg::editAutoItem(TWideString& item)
{
    // The user edits only the part after the prefix, which is put back on acceptance. A new item
    // is empty and starts with an empty name.
    TWideString name = item.subStr(autoPrefixLength);
    if (!envMan || !envMan->runInput(name, TWideString("Relative filename (e.g. \"LDConfig.ldr\")"),
                                     TWideString("Input"))) {
        return false;
    }
    item = TWideString(autoPrefix) + name;
    return true;
}

void TFileListDlg::onChange()
{
    const int selected = list->GetSelection();
    if (selected == wxNOT_FOUND) return;
    TWideString item = wx2str(list->GetString(selected));
    // The row's present form picks the editor, so an "auto->" row stays one and a picked path
    // stays a path. A cancelled edit leaves the row untouched.
    if (isAutoItem(item) ? editAutoItem(item) : pickItem(item)) list->SetString(selected, str2wx(item));
    updateButtons();
}

void TFileListDlg::appendItem(const TWideString& item)
{
    // Append returns the new row's index, so the item just added is selected and can be moved or
    // removed at once.
    list->SetSelection(list->Append(str2wx(item)));
    updateButtons();
}

void TFileListDlg::onNew()
{
    TWideString item;
    if (pickItem(item)) appendItem(item);
}

void TFileListDlg::onNewAuto()
{
    TWideString item;
    if (editAutoItem(item)) appendItem(item);
}

void TFileListDlg::onRemove()
{
    const int selected = list->GetSelection();
    if (selected != wxNOT_FOUND) list->Delete(selected);
    updateButtons();
}

void TFileListDlg::onMove(int step)
{
    const int selected = list->GetSelection();
    const int other = selected + step;
    // No selection is tested by itself because -1 + 1 gives 0, which would pass the range test
    // when moving down.
    if (selected == wxNOT_FOUND || other < 0 || other >= static_cast<int>(list->GetCount())) return;
    const wxString moved = list->GetString(selected);
    list->SetString(selected, list->GetString(other));
    list->SetString(other, moved);
    // The selection follows the moved text, so repeated presses carry the same item on. With rows
    // A, B, C and B selected, step -1 gives B, A, C with row 0 selected.
    list->SetSelection(other);
    updateButtons();
}

bool TFileListDlg::applyWord(const std::string& word)
{
    const std::string select = "select=";
    if (word.rfind(select, 0) == 0) {
        // Rows count from 1 in the script and from 0 in the list box: "select=2" gives row 1. Text
        // that is no number reads as 0, gives -1 and is refused.
        const int row = std::atoi(word.c_str() + select.size()) - 1;
        if (row < 0 || row >= static_cast<int>(list->GetCount())) return false;
        list->SetSelection(row);
        updateButtons();
        return true;
    }
    struct TPress {
        const char* word;
        wxButton* button;
        std::function<void()> run;
    };
    // The handlers are called directly and send no button event, so the shown and enabled state
    // has to be checked in the loop below.
    const TPress presses[] = {
        {"change", change, [this] { onChange(); }},  {"new", add, [this] { onNew(); }},
        {"newAuto", addAuto, [this] { onNewAuto(); }}, {"remove", remove, [this] { onRemove(); }},
        {"up", up, [this] { onMove(-1); }},            {"down", down, [this] { onMove(1); }},
    };
    for (const TPress& press : presses) {
        if (word != press.word) continue;
        // Only what the user could press.
        if (!press.button->IsShown() || !press.button->IsEnabled()) return false;
        // The word counts as done once the handler ran, even if its picker was cancelled and no
        // row changed.
        press.run();
        return true;
    }
    return false;
}

void TFileListDlg::applyScripted(const std::string& value)
{
    applyScriptedWords(value, GetTitle().utf8_str(), [this](const std::string& word) { return applyWord(word); });
}

TWideString TFileListDlg::shownText() const
{
    TWideString shown;
    for (unsigned i = 0; i < list->GetCount(); i++) {
        // The line break goes before each row but the first, so the text has no trailing break and
        // an empty list gives empty text.
        if (i > 0) shown += TWideString("\n");
        shown += wx2str(list->GetString(i));
    }
    return shown;
}

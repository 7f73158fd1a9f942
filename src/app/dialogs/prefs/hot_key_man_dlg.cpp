#include "app/dialogs/prefs/hot_key_man_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/prefs/hot_key_list_view.h"
#include "app/dialogs/prefs/scripted_dialog_word.h"
#include "app/gl/gl_canvas.h"
#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "app/shell/window_icon.h"
#include "base/wide_string_list.h"

namespace {

constexpr int hotKeyBorder = 5;
constexpr int listMinWidth = 900;
constexpr int listMinHeight = 400;
// The description column takes what the other three leave of the list.
constexpr int columnWidths[hkcCount] = {180, 110, 0, 140};
constexpr int otherColumnsWidth = 460;
const char* const columnCaptions[hkcCount] = {"Group", "Subgroup", "Description", "HotKey"};
// Entry 0 of the group choice shows every group.
const char* const allGroupsCaption = "[All]";
const char* const noKeyCaption = "None";
const char* const sampleCaption = "!!Sample!!";
const char* const samplingCaption = "Sampling";

// The group and filter of the last run, restored at the next opening of
// the program's run.
int lastGroup = -1;
TWideString lastFilter;

// Keys that no window takes are offered to the global commands, the menus'
// and the macros' in turn: of those, the first holding the key would always
// take it.
bool takesUnclaimedKeys(int group) { return group == hkgGlobal || group == hkgMenuOpen || group == hkgMacro; }

// Whether one key can serve only one action of the two groups.
bool shareKeys(int group, int other)
{
    return group == other || (takesUnclaimedKeys(group) && takesUnclaimedKeys(other));
}

TWideString hintOf(const TAction& action)
{
    TWideString hint;
    action.getHint(hint);
    return hint;
}

TWideString quoted(const TWideString& text) { return TWideString("\"") + text + TWideString("\""); }

wxButton* addButton(wxWindow* parent, wxSizer* row, const char* caption, const char* name, const char* tip,
                    int proportion, int id = wxID_ANY)
{
    wxButton* button = makeNamedButton(parent, id, caption, name, tip);
    row->Add(button, proportion, wxALL | wxALIGN_CENTER_VERTICAL, hotKeyBorder);
    return button;
}

wxCheckBox* addModifierBox(wxWindow* parent, wxSizer* row, const char* caption, const char* name, const char* tip)
{
    auto* box = new wxCheckBox(parent, wxID_ANY, wxGetTranslation(caption), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, name);
    box->SetToolTip(wxGetTranslation(tip));
    row->Add(box, 0, wxALL | wxALIGN_CENTER_VERTICAL, hotKeyBorder);
    return box;
}

void addLabel(wxWindow* parent, wxSizer* row, const char* caption)
{
    row->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption)), 0, wxALL | wxALIGN_CENTER_VERTICAL,
             hotKeyBorder);
}

}  // namespace

bool THotKeyManDlg::execute(wxWindow* parent)
{
    if (!toolkitCanShow("dialog")) return false;
    THotKeyManDlg dialog(parent);
    return runPagedDialog(dialog, title(), dialog.shownText(), dialog.acceptButton, dialog.accepted,
                          [&dialog](const std::string& word) { return workScriptedDialogWord(dialog, word); });
}

THotKeyManDlg::THotKeyManDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "hotKeyManagement")
{
    buildControls();
    connectHandlers();
    sampleLabel = sampleButton->GetLabel();
    // Sampled on the key's transition that fires hot keys.
    const bool onRelease = envMan && envMan->fireHotKeyOnUp;
    sampleButton->Bind(onRelease ? wxEVT_KEY_UP : wxEVT_KEY_DOWN, [this, onRelease](wxKeyEvent& event) {
        if (current >= 0) sampleKey(event, onRelease ? kdUp : kdDown);
    });
    const int description = list->GetClientSize().x - otherColumnsWidth;
    for (int column = 0; column < hkcCount; column++) {
        list->AppendColumn(wxGetTranslation(columnCaptions[column]), wxLIST_FORMAT_LEFT,
                           column == hkcDescription ? description : columnWidths[column]);
    }
    setWindowIcon(this);
    fillControls();
    // Connected last: filling the choice and the box rebuilds nothing.
    groupChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { updateList(false); });
    filterBox->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { updateList(false); });
}

THotKeyManDlg::~THotKeyManDlg() = default;

void THotKeyManDlg::buildControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    addLabel(this, top, "Group");
    groupChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                               "group");
    top->Add(groupChoice, 1, wxALL | wxALIGN_CENTER_VERTICAL, hotKeyBorder);
    addLabel(this, top, "Filter");
    filterBox = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               "filter");
    top->Add(filterBox, 1, wxALL | wxALIGN_CENTER_VERTICAL, hotKeyBorder);
    // The key's controls in a row of their own: in one row with the group
    // and the filter the dialog would be wider than a 1280 pixel screen.
    auto* keyRow = new wxBoxSizer(wxHORIZONTAL);
    addLabel(this, keyRow, "Current key");
    ctrlBox = addModifierBox(this, keyRow, "CTRL", "ctrl", "Use ctrl key with the current item");
    altBox = addModifierBox(this, keyRow, "ALT", "alt", "Use alt key with the current item");
    shiftBox = addModifierBox(this, keyRow, "SHIFT", "shift", "Use shift key with the current item");
    keyChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                             "key");
    keyRow->Add(keyChoice, 0, wxALL | wxALIGN_CENTER_VERTICAL, hotKeyBorder);
    // Takes every key, also those that would move the focus.
    sampleButton = new wxButton(this, wxID_ANY, wxGetTranslation(sampleCaption), wxDefaultPosition, wxDefaultSize,
                                wxWANTS_CHARS, wxDefaultValidator, "sample");
    sampleButton->SetToolTip(wxGetTranslation("Click here to sample a hotkey for the current item."));
    keyRow->Add(sampleButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, hotKeyBorder);
    noneButton = addButton(this, keyRow, "None", "none", "Clear the hotkey for the current item.", 0);
    resetButton = addButton(this, keyRow, "Reset", "reset", "Reset the current item to its default hotkey.", 0);

    list = new THotKeyListView(this, &shown);
    list->SetMinSize(wxSize(listMinWidth, listMinHeight));
    auto* inner = new wxBoxSizer(wxVERTICAL);
    inner->Add(top, 0, wxALL | wxEXPAND, hotKeyBorder);
    inner->Add(keyRow, 0, wxLEFT | wxRIGHT | wxEXPAND, hotKeyBorder);
    inner->Add(list, 1, wxALL | wxEXPAND, hotKeyBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    acceptButton = addButton(this, buttons, "Accept", "accept", "Apply changes and close", 1);
    acceptButton->SetDefault();
    addButton(this, buttons, "Discard", "discard", "Close without saving changes", 1, wxID_CANCEL);
    clearGroupButton = addButton(this, buttons, "Clear group", "clearGroup", "Clear hotkeys for current group", 1);
    resetGroupButton = addButton(this, buttons, "Reset group", "resetGroup",
                                 "Load the default hotkey settings for the current group.", 1);
    resetAllButton =
        addButton(this, buttons, "Reset all", "resetAll", "Load the default hotkey settings for all groups.", 1);

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(inner, 1, wxEXPAND, 0);
    main->Add(buttons, 0, 0, 0);
    SetSizerAndFit(main);
    SetMinSize(GetSize());
    Centre(wxBOTH);
}

void THotKeyManDlg::connectHandlers()
{
    for (wxCheckBox* box : {ctrlBox, altBox, shiftBox}) {
        box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { readKeyControls(); });
    }
    keyChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { readKeyControls(); });
    sampleButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        sampleButton->SetLabel(wxGetTranslation(samplingCaption));
        sampleButton->SetFocus();
    });
    noneButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { setCurrentKey(noHotKey); });
    resetButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (THotKeyEntry* entry = currentEntry()) setCurrentKey(entry->action->getDefHotKey());
    });
    list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        const long row = event.GetIndex();
        current = row >= 0 && row < long(shown.size()) ? int(row) : -1;
        showCurrentKey();
    });
    acceptButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onAccept(); });
    clearGroupButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { clearShownKeys(); });
    resetGroupButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { resetKeys(false); });
    resetAllButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { resetKeys(true); });
}

void THotKeyManDlg::fillControls()
{
    keyChoice->Append(wxGetTranslation(noKeyCaption));
    for (int key = 0; key < keyIndexNone; key++) {
        keyChoice->Append(str2wx(hotKey2Str(key * hotKeyModifierCount, false, false)));
    }
    groupChoice->Append(wxGetTranslation(allGroupsCaption));
    TActionList actions(false, false);
    for (int group = 0; group < hkgNone; group++) {
        if (envMan) envMan->collectGroupActions(group, actions);
        for (TAction* action : actions.actions) {
            entries.push_back(std::make_unique<THotKeyEntry>(THotKeyEntry{group, action, action->hotKey, false}));
        }
        groupChoice->Append(wxGetTranslation(hotKeyGroupDisplayNames[group]));
    }
    // Keys shared before the dialog opened are shown in red at once.
    updateConflicts();
    filterBox->ChangeValue(str2wx(lastFilter));
    lastFilter = TWideString();
    groupChoice->SetSelection(lastGroup + 1);
    updateList(true);
}

void THotKeyManDlg::updateList(bool force)
{
    const int group = groupChoice->GetSelection() - 1;
    TWideString filter = wx2str(filterBox->GetValue());
    filter.setCase(-1);
    filter.trim();
    if (!force && group == lastGroup && filter.compare(lastFilter) == 0) return;
    lastFilter = filter;
    lastGroup = group;
    TWideStringList words;
    words.split(filter, TWideString(" "), true);

    list->Freeze();
    list->DeleteAllItems();
    shown.clear();
    for (const auto& entry : entries) {
        if (group >= 0 && entry->group != group) continue;
        TWideString hint = hintOf(*entry->action);
        hint.setCase(-1);
        bool matches = true;
        for (int i = 0; i < words.count() && matches; i++) matches = hint.find(words[i]) >= 0;
        if (matches) shown.push_back(entry.get());
    }
    list->SetItemCount(long(shown.size()));
    if (shown.empty()) {
        current = -1;
    } else {
        current = 0;
        list->Select(0);
        showCurrentKey();
    }
    list->Thaw();
    list->Refresh();
}

void THotKeyManDlg::updateConflicts()
{
    for (const auto& entry : entries) entry->conflict = clashes(*entry);
}

bool THotKeyManDlg::clashes(const THotKeyEntry& entry) const
{
    if (entry.hotKey == noHotKey) return false;
    return std::any_of(entries.begin(), entries.end(), [&entry](const auto& other) {
        return other.get() != &entry && shareKeys(other->group, entry.group) && other->hotKey == entry.hotKey;
    });
}

THotKeyEntry* THotKeyManDlg::currentEntry() const { return current >= 0 ? shown[size_t(current)] : nullptr; }

void THotKeyManDlg::showCurrentKey()
{
    const THotKeyEntry* entry = currentEntry();
    if (!entry) return;
    const int code = entry->hotKey;
    ctrlBox->SetValue(hotKeyHasCtrl(code));
    altBox->SetValue(hotKeyHasAlt(code));
    shiftBox->SetValue(hotKeyHasShift(code));
    if (code == noHotKey) {
        keyChoice->SetSelection(0);
        return;
    }
    const wxString key = str2wx(hotKey2Str(hotKeyIndex(code) * hotKeyModifierCount, false, false));
    keyChoice->SetSelection(keyChoice->FindString(key, false));
}

void THotKeyManDlg::setCurrentKey(int code)
{
    THotKeyEntry* entry = currentEntry();
    if (!entry) return;
    if (entry->hotKey != code) takeKey(*entry, code);
    showCurrentKey();
}

void THotKeyManDlg::readKeyControls()
{
    THotKeyEntry* entry = currentEntry();
    if (!entry) return;
    int code = noHotKey;
    if (keyChoice->GetSelection() > 0) {
        code = str2HotKey(wx2str(keyChoice->GetStringSelection()));
        code = setHotKeyModifiers(code, ctrlBox->GetValue(), altBox->GetValue(), shiftBox->GetValue());
    }
    if (code != entry->hotKey) takeKey(*entry, code);
}

void THotKeyManDlg::takeKey(THotKeyEntry& entry, int code)
{
    entry.hotKey = code;
    updateConflicts();
    list->Refresh();
}

void THotKeyManDlg::sampleKey(wxKeyEvent& event, int direction)
{
    TInputEvent input;
    if (!TGLCanvas::makeInputEvent(event, direction, 0, 0, input) || input.hotKey == noHotKey) return;
    sampleButton->SetLabel(sampleLabel);
    setCurrentKey(input.hotKey);
}

void THotKeyManDlg::resetKeys(bool all)
{
    if (all) {
        for (const auto& entry : entries) entry->hotKey = entry->action->getDefHotKey();
    } else {
        for (THotKeyEntry* entry : shown) entry->hotKey = entry->action->getDefHotKey();
    }
    updateConflicts();
    list->Refresh();
}

void THotKeyManDlg::clearShownKeys()
{
    for (THotKeyEntry* entry : shown) entry->hotKey = noHotKey;
    // Also a row the filter hides may have lost the key it shared.
    updateConflicts();
    list->Refresh();
}

void THotKeyManDlg::onAccept()
{
    // A key two actions share is kept as given: the rows in red told of it.
    apply();
    accepted = true;
    if (IsModal()) EndModal(wxID_OK);
}

void THotKeyManDlg::apply()
{
    for (const auto& entry : entries) entry->action->setHotKey(entry->hotKey);
    if (envMan && !envMan->saveHotKeys()) {
        envMan->runMessage(TWideString("The hot keys could not be saved to the hot key file ") +
                           quoted(envMan->hotKeyFilePath()) +
                           TWideString(". The new keys hold until the program ends."));
    }
}

TWideString THotKeyManDlg::shownText() const
{
    const auto row = [](const THotKeyEntry& entry) {
        return hintOf(*entry.action) + TWideString("=") + hotKey2Str(entry.hotKey, false, false);
    };
    TWideString text = TWideString("rows=") + TWideString(std::to_string(shown.size()), true);
    if (const THotKeyEntry* entry = currentEntry()) text += TWideString(" current=") + row(*entry);
    for (const THotKeyEntry* entry : shown) {
        if (entry->conflict) text += TWideString(" red=") + row(*entry);
    }
    return text;
}

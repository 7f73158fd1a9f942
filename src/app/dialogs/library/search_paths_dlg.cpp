/*
 * Shows the library locations beside controls for one of them and writes changes straight into the
 * caller's list. The rows of the list control and the entries of the caller's list must keep equal
 * indexes, because current is used for both. An edit goes from the controls into the current entry
 * through storeItemControls, is normalised there, and comes back through fillRow and
 * loadItemControls, so the dialog shows what was kept. While controls are being loaded, updateLock
 * blocks the way back into the entry. loadList must run once after the constructor, since it also
 * creates the columns.
 */
#include "app/dialogs/library/search_paths_dlg.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/env_manager.h"
#include "app/shell/window_icon.h"
#include "base/path_utils.h"
#include "library/ld_library_check.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_search_path_list.h"

namespace {

constexpr int spBorder = 5;
const int spCellFlags = wxALL | wxALIGN_CENTER_VERTICAL;
constexpr int spNameWidth = 250;
constexpr int spListWidth = 693;
constexpr int spListHeight = 309;
constexpr int spTypeColumnWidth = 100;
// What the two path columns leave of the list's width besides the type column.
constexpr int spColumnsMargin = 120;
constexpr int spMoveDownGap = 20;
constexpr int spBoldWeight = 700;
// These are column positions, so loadList has to insert the columns in this order and fillRow can
// then address cells by them.
enum TSearchPathColumn : int { spcType = 0, spcLocation = 1, spcShadow = 2 };

// The list's "Type" column by type value.
const char* const typeLabels[spkCount] = {"User", "Official", "Unofficial", "Donors"};

// The type is the index into typeButtons; caption and tip are translated when the button is made,
// while name is the untranslated window name.
struct TTypeButton {
    int type;
    const char* caption;
    const char* name;
    const char* tip;
};
// In the order the dialog shows them.
const TTypeButton typeButtonTable[spkCount] = {
    {spkOff, "Official library", "official", "The given location is an official LDraw library."},
    {spkUnOff, "Unofficial library", "unofficial", "The given location is an unofficial (LDraw) library."},
    {spkUser, "User folder", "user", "The given location is a 'simple' user(models)  location"},
    {spkDonors, "Donors", "donors", "The given location is a donor part source"},
};

const char* const notALibrary = "This is not a valid LDraw library, use it anyway?";

// The parent window owns the text and destroys it, so the returned pointer is only for enabling
// and disabling and must not be deleted.
wxStaticText* spCaption(wxWindow* parent, wxSizer* sizer, const char* caption)
{
    auto* text = new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption));
    sizer->Add(text, 0, spCellFlags, spBorder);
    return text;
}

// A stretch of 1 lets the field take the spare width of its row, while 0 keeps it at the given
// width.
wxTextCtrl* spField(wxWindow* parent, wxSizer* sizer, const char* name, const char* tip, int width, int stretch)
{
    wxTextCtrl* field = makeNamedField(parent, name, tip, width);
    sizer->Add(field, stretch, spCellFlags, spBorder);
    return field;
}

// The flags differ by place: the default centres a button in a horizontal row, and the order
// column passes wxEXPAND to give its buttons one common width.
wxButton* spButton(wxWindow* parent, wxSizer* sizer, const char* caption, const char* name, const char* tip,
                    int flags = spCellFlags)
{
    wxButton* button = makeNamedButton(parent, wxID_ANY, caption, name, tip);
    sizer->Add(button, 0, flags, spBorder);
    return button;
}

}  // namespace

// Edits reach the list as they are made, so a caller that needs the old entries after a false
// result must have kept its own copy. When the toolkit cannot show a dialog, the list has not been
// touched yet.
bool TSearchPathsDlg::execute(wxWindow* parent, TLDSearchPathList& list)
{
    if (!toolkitCanShow("dialog")) return false;
    TSearchPathsDlg dialog(parent, list);
    dialog.loadList();
    // The shownText argument is evaluated before the dialog runs, so it describes the list as it
    // came in and not the user's edits.
    return runPagedDialog(dialog, title(), dialog.shownText(), dialog.acceptButton, dialog.accepted);
}

// Builds and wires the controls but shows no entries. The build methods must run before the Bind
// calls, because they set the control pointers which are used there.
TSearchPathsDlg::TSearchPathsDlg(wxWindow* parent, TLDSearchPathList& list)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "searchPaths"),
      list(list)
{
    auto* root = new wxBoxSizer(wxVERTICAL);
    buildItemBox(root);
    buildOrderBox(root);
    buildButtonRow(root);
    // Text is stored when a field loses the focus and not at each keystroke, so a half-typed path
    // is not normalised under the user's hands.
    for (wxTextCtrl* field : {locationField, shadowField, nameField}) {
        field->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            storeItemControls();
            // The toolkit has to see the focus event too, or the native text control may not
            // finish its own focus handling.
            event.Skip();
        });
    }
    rows->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) { onRowSelected(int(event.GetIndex())); });
    for (wxRadioButton* button : typeButtons) button->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { onTypeClicked(); });
    locationFolder->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onBrowse(false, false); });
    locationArchive->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onBrowse(false, true); });
    shadowNone->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onShadowNone(); });
    shadowFolder->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onBrowse(true, false); });
    shadowArchive->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onBrowse(true, true); });
    upButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onMove(-1); });
    downButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onMove(1); });
    newButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onNew(); });
    deleteButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onDelete(); });
    acceptButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onAccept(); });
    refitOnEachShow(*this);
    // Fitting comes after the three boxes are filled, as the size is computed from what the sizer
    // holds at this moment.
    SetSizerAndFit(root);
    setWindowIcon(this);
    Centre(wxBOTH);
}

// Lays out three grid rows of a caption and its controls. The controls are children of the static
// box, not of the dialog itself.
void TSearchPathsDlg::buildItemBox(wxSizer* root)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, wxGetTranslation("Current item properties"));
    wxWindow* parent = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2);
    grid->AddGrowableCol(1);

    locationCaption = spCaption(parent, grid, "Location");
    auto* locationRow = new wxBoxSizer(wxHORIZONTAL);
    locationField = spField(parent, locationRow, "location", "Location to look for LDraw files", wxDefaultCoord, 1);
    locationFolder = spButton(parent, locationRow, "Browse folder", "browseFolder", "Select a folder location");
    locationArchive = spButton(parent, locationRow, "Browse archive", "browseArchive", "Select an archive (ZIP) file");
    grid->Add(locationRow, 1, wxEXPAND);

    shadowCaption = spCaption(parent, grid, "Shadow");
    auto* shadowRow = new wxBoxSizer(wxHORIZONTAL);
    shadowField = spField(parent, shadowRow, "shadow", "Source to look for shadow files for this location.",
                           wxDefaultCoord, 1);
    shadowNone = spButton(parent, shadowRow, "None", "shadowNone", "Don't use a shadow for this library");
    shadowFolder = spButton(parent, shadowRow, "Browse folder", "shadowBrowseFolder", "Select a folder location");
    shadowArchive = spButton(parent, shadowRow, "Browse archive", "shadowBrowseArchive", "Select an archive (CSL) file");
    grid->Add(shadowRow, 1, wxEXPAND);

    typeCaption = spCaption(parent, grid, "Type");
    auto* typeRow = new wxBoxSizer(wxHORIZONTAL);
    // The first radio button opens the group with wxRB_GROUP and the later ones join it, which
    // makes the four exclude one another.
    bool first = true;
    for (const TTypeButton& entry : typeButtonTable) {
        auto* button = new wxRadioButton(parent, wxID_ANY, wxGetTranslation(entry.caption), wxDefaultPosition,
                                         wxDefaultSize, first ? wxRB_GROUP : 0, wxDefaultValidator, entry.name);
        button->SetToolTip(wxGetTranslation(entry.tip));
        // The donors button is the last in the table; its proportion of 1 takes up the spare width
        // and pushes the name caption and field to the right.
        typeRow->Add(button, entry.type == spkDonors ? 1 : 0, spCellFlags, spBorder);
        // Stored by type value, not by position on screen: the official button is shown first but
        // is found at typeButtons[spkOff].
        typeButtons[entry.type] = button;
        first = false;
    }
    nameCaption = spCaption(parent, typeRow, "Name");
    nameField = spField(parent, typeRow, "name", "Optional name for use in pbg filtering.", spNameWidth, 0);
    grid->Add(typeRow, 1, wxEXPAND);

    box->Add(grid, 1, wxEXPAND);
    root->Add(box, 0, wxALL | wxEXPAND, spBorder);
}

void TSearchPathsDlg::buildOrderBox(wxSizer* root)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, wxGetTranslation("Search order"));
    wxWindow* parent = box->GetStaticBox();
    // Single selection matches the one index in current; several selected rows would have no
    // meaning for the item controls.
    rows = new wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxSize(spListWidth, spListHeight),
                          wxLC_REPORT | wxLC_SINGLE_SEL, wxDefaultValidator, "list");
    rows->SetToolTip(wxGetTranslation("Location items"));
    box->Add(rows, 1, wxALL | wxEXPAND, spBorder);
    auto* column = new wxBoxSizer(wxVERTICAL);
    const int flags = wxALL | wxEXPAND;
    upButton = spButton(parent, column, "Move up", "up",
                         "Move the current location item up in the search order (it will be looked at first)", flags);
    downButton = spButton(parent, column, "Move down", "down",
                           "Move the current location item down in the search order (it will be looked at later)",
                           flags);
    column->AddSpacer(spMoveDownGap);
    newButton = spButton(parent, column, "New", "new", "Add a new location item to the search order", flags);
    deleteButton = spButton(parent, column, "Delete", "delete", "Delete the current location item from the search order",
                             flags);
    box->Add(column, 0, wxALL, 0);
    root->Add(box, 1, wxALL | wxEXPAND, spBorder);
}

void TSearchPathsDlg::buildButtonRow(wxSizer* root)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // With wxID_ANY instead of wxID_OK the toolkit does not close the dialog by itself, so
    // onAccept can refuse and leave it open.
    acceptButton = makeNamedButton(this, wxID_ANY, "Accept", "accept", "Apply changes and close");
    acceptButton->SetDefault();
    row->Add(acceptButton, 0, wxALL, spBorder);
    // This button has no handler here: wxDialog itself ends the dialog for wxID_CANCEL, and
    // accepted stays false.
    row->Add(makeNamedButton(this, wxID_CANCEL, "Discard", "discard", "Close without saving changes"), 0, wxALL,
             spBorder);
    // This spacer and the one after the note share the spare width, which centres the note between
    // the buttons and the right edge.
    row->AddStretchSpacer();
    auto* note = new wxStaticText(this, wxID_ANY, wxGetTranslation("Changes will be applied the next time you start Vornik"));
    wxFont bold = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    bold.SetNumericWeight(spBoldWeight);
    note->SetFont(bold);
    row->Add(note, 0, spCellFlags, spBorder);
    row->AddStretchSpacer();
    root->Add(row, 0, wxEXPAND);
}

// Expects an empty list control, since row i must stand for entry i. The last two calls matter for
// an empty list too: no row is selected then, and they put the controls into their disabled state.
void TSearchPathsDlg::loadList()
{
    // With a client width of 693 each path column gets (693 - 120) / 2 = 286; both together with
    // the type column's 100 use 672, which leaves 21 free.
    const int pathWidth = (rows->GetClientSize().GetWidth() - spColumnsMargin) / 2;
    rows->InsertColumn(spcType, wxGetTranslation("Type"), wxLIST_FORMAT_LEFT, spTypeColumnWidth);
    rows->InsertColumn(spcLocation, wxGetTranslation("Location"), wxLIST_FORMAT_LEFT, pathWidth);
    rows->InsertColumn(spcShadow, wxGetTranslation("Shadow"), wxLIST_FORMAT_LEFT, pathWidth);
    for (int i = 0; i < list.count; i++) fillRow(appendRow());
    if (list.count > 0) selectRow(list.count - 1);
    loadItemControls();
    updateListButtons();
}

// Gives null when nothing is selected (current is -1) or the index lies past the end. The list
// keeps ownership, so the pointer must not be used after the entry is removed.
TLDSearchPath* TSearchPathsDlg::currentEntry() const
{
    return current >= 0 && current < list.count ? list[current] : nullptr;
}

bool TSearchPathsDlg::currentIsLibrary() const
{
    const TLDSearchPath* entry = currentEntry();
    return entry && entry->isLibrary();
}

// Inserting at the item count puts the row at the end, and the returned index is that of the new
// row.
int TSearchPathsDlg::appendRow() { return int(rows->InsertItem(rows->GetItemCount(), wxString())); }

// Rewrites the three cells of an existing row from its entry; an index outside the list is
// ignored.
void TSearchPathsDlg::fillRow(int row)
{
    if (row < 0 || row >= list.count) return;
    const TLDSearchPath& entry = *list[row];
    // A kind outside the known range would index past typeLabels, so it is shown as a user folder.
    // The entry's own value is left as it is.
    const int type = entry.kind >= 0 && entry.kind < spkCount ? entry.kind : spkUser;
    rows->SetItem(row, spcType, wxGetTranslation(typeLabels[type]));
    rows->SetItem(row, spcLocation, str2wx(entry.path));
    rows->SetItem(row, spcShadow, entry.useShadow ? str2wx(entry.shadow) : wxString());
}

// Setting the state can send the selection event at once, and onRowSelected then makes current
// equal to row. The comparison after it supplies the call when no event came and avoids a second
// one when it did.
void TSearchPathsDlg::selectRow(int row)
{
    const int flags = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    rows->SetItemState(row, flags, flags);
    // The toolkit tells of a selection it already had only sometimes.
    if (current != row) onRowSelected(row);
}

// Copies the current entry into the controls, or clears and disables them when there is none.
// ChangeValue is used because, unlike SetValue, it sends no text event.
void TSearchPathsDlg::loadItemControls()
{
    // Disabling a control that has the focus can trigger its focus-loss handler. With the lock
    // raised, storeItemControls returns at once and does not write half-loaded fields into the
    // entry.
    updateLock++;
    const TLDSearchPath* entry = currentEntry();
    const bool library = currentIsLibrary();
    for (wxWindow* control : {static_cast<wxWindow*>(locationCaption), static_cast<wxWindow*>(locationField),
                              static_cast<wxWindow*>(locationFolder), static_cast<wxWindow*>(typeCaption)}) {
        control->Enable(entry != nullptr);
    }
    for (wxRadioButton* button : typeButtons) button->Enable(entry != nullptr);
    nameCaption->Enable(library);
    nameField->Enable(library);
    // library is true only for a non-null entry, so entry->name is not read when there is no
    // current entry.
    nameField->ChangeValue(library ? str2wx(entry->name) : wxString());
    locationArchive->Enable(library);
    if (!entry) {
        locationField->ChangeValue(wxString());
        shadowField->ChangeValue(wxString());
        for (wxRadioButton* button : typeButtons) button->SetValue(false);
        typeButtons[spkOff]->SetValue(true);
    } else {
        locationField->ChangeValue(str2wx(entry->path));
        // The shadow text is shown only while the entry is a library and uses it, so a stored but
        // unused shadow appears as an empty field.
        shadowField->ChangeValue(library && entry->useShadow ? str2wx(entry->shadow) : wxString());
        const int type = entry->kind >= 0 && entry->kind < spkCount ? entry->kind : spkUser;
        typeButtons[type]->SetValue(true);
    }
    updateShadowControls();
    updateLock--;
}

// Runs inside loadItemControls, so the lock goes 1, 2, 1 here. That is why it is a counter: a
// plain flag would be down again before the caller had finished.
void TSearchPathsDlg::updateShadowControls()
{
    updateLock++;
    const bool library = currentIsLibrary();
    for (wxWindow* control : {static_cast<wxWindow*>(shadowCaption), static_cast<wxWindow*>(shadowField),
                              static_cast<wxWindow*>(shadowNone), static_cast<wxWindow*>(shadowFolder),
                              static_cast<wxWindow*>(shadowArchive)}) {
        control->Enable(library);
    }
    updateLock--;
}

// Has to run after each change of current or of the row count. With three rows, row 0 can only
// move down and row 2 only up.
void TSearchPathsDlg::updateListButtons()
{
    upButton->Enable(current > 0);
    // The test for current >= 0 is needed with no selection: with one row, -1 < 0 would otherwise
    // enable the button.
    downButton->Enable(current >= 0 && current < rows->GetItemCount() - 1);
    deleteButton->Enable(current >= 0);
}

// Takes over the three text fields; the type is not read here, as onTypeClicked stores it on its
// own. Does nothing without a current entry or while the controls are being loaded.
void TSearchPathsDlg::storeItemControls()
{
    TLDSearchPath* entry = currentEntry();
    if (!entry || updateLock > 0) return;
    // Each field is normalised as it lands, so a user or donor entry keeps
    // no shadow or name whatever the fields held.
    entry->path = wx2str(locationField->GetValue());
    entry->validate(true);
    // The fields still hold the user's text although the entry was just normalised, because they
    // are reloaded only after all three have been read.
    entry->shadow = wx2str(shadowField->GetValue());
    entry->validate(true);
    entry->name = wx2str(nameField->GetValue());
    entry->validate(true);
    fillRow(current);
    loadItemControls();
}

// FindFocus gives null when no window of the program has the focus. The radio buttons need no
// test, as their clicks are stored at once.
bool TSearchPathsDlg::fieldHasFocus() const
{
    const wxWindow* focus = FindFocus();
    return focus && (focus == locationField || focus == shadowField || focus == nameField);
}

// Reached from the list's event and from selectRow. The store must come before current changes, or
// the text would land in the newly selected entry.
void TSearchPathsDlg::onRowSelected(int row)
{
    // An edit in progress belongs to the entry that was current.
    if (fieldHasFocus()) storeItemControls();
    current = row;
    loadItemControls();
    updateListButtons();
}

// Reads the kind from whichever button is set, with user folder as the remaining case. The reload
// afterwards switches the name, shadow and archive controls to suit the new type.
void TSearchPathsDlg::onTypeClicked()
{
    TLDSearchPath* entry = currentEntry();
    if (updateLock > 0 || !entry) return;
    if (typeButtons[spkOff]->GetValue()) entry->kind = spkOff;
    else if (typeButtons[spkUnOff]->GetValue()) entry->kind = spkUnOff;
    else if (typeButtons[spkDonors]->GetValue()) entry->kind = spkDonors;
    else entry->kind = spkUser;
    entry->validate(true);
    fillRow(current);
    loadItemControls();
}

// Starts from a copy of the current entry, or from a fresh, normalised one when there is none. An
// unchanged copy repeats its location, so validateList refuses it until the user edits one of the
// two.
void TSearchPathsDlg::onNew()
{
    const TLDSearchPath* entry = currentEntry();
    auto added = entry ? std::make_unique<TLDSearchPath>(*entry) : std::make_unique<TLDSearchPath>();
    if (!entry) added->validate(true);
    // Ownership passes to the list. The next lines rely on the entry being last there, since the
    // new row is last and fillRow reads the entry with the same index.
    list.add(std::move(added));
    current = appendRow();
    fillRow(current);
    // current already equals the new row, so selectRow makes no call of its own; the two calls
    // after it load the controls even if no event arrives.
    selectRow(current);
    loadItemControls();
    updateListButtons();
}

// Entry and row are removed at the same index to keep both in step. No neighbour is selected
// afterwards: current becomes -1 and the item controls are cleared until the user picks a row.
void TSearchPathsDlg::onDelete()
{
    if (!currentEntry()) return;
    list.removeAt(current);
    rows->DeleteItem(current);
    current = -1;
    loadItemControls();
    updateListButtons();
}

// Moving up from row 2 swaps entries 2 and 1, rewrites both rows and selects row 1. At either end
// the neighbour is out of range and nothing happens. The item fields are not reloaded, because the
// same entry stays current.
void TSearchPathsDlg::onMove(int step)
{
    const int other = current + step;
    if (!currentEntry() || other < 0 || other >= list.count) return;
    list.swapAt(current, other);
    fillRow(current);
    fillRow(other);
    const int flags = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    rows->SetItemState(other, flags, flags);
    current = other;
    updateListButtons();
}

// ChangeValue sends no event, so the emptied field has to be stored explicitly.
void TSearchPathsDlg::onShadowNone()
{
    shadowField->ChangeValue(wxString());
    storeItemControls();
}

// Serves the four browse buttons. The choice is put into the text field and then stored like typed
// text, so it gets the same normalising; a cancelled picker leaves field and entry alone.
void TSearchPathsDlg::onBrowse(bool shadowSide, bool archive)
{
    wxTextCtrl* field = shadowSide ? shadowField : locationField;
    const TWideString text = wx2str(field->GetValue());
    TWideString path = text;
    if (!archive) {
        path = extractFileDir(text, true);
        // Only the shadow side falls back to the whole text when no directory part can be taken
        // from it.
        if (shadowSide && path.isEmpty()) path = text;
    }
    TWideString message;
    TWideString filter;
    if (archive) {
        message = TWideString(shadowSide ? "Locate shadow archive" : "Locate LDraw library archive");
        filter = TWideString(shadowSide ? "Compressed shadow files|*.csl;*.zip|All files|*.*"
                                        : "Compressed LDraw library files|*.zip|All files|*.*");
    } else {
        message = TWideString(shadowSide ? "Locate shadow location" : "Locate LDraw library location");
    }
    if (!browseLocation(!archive, path, message, filter)) return;
    field->ChangeValue(str2wx(path));
    storeItemControls();
}

// Loops until a choice is accepted or the picker is cancelled; answering no to the question opens
// the picker again. path is written only on success.
bool TSearchPathsDlg::browseLocation(bool folderMode, TWideString& path, const TWideString& message,
                                     const TWideString& filter)
{
    if (!envMan) return false;
    TWideString start = folderMode ? path : extractFileDir(path, true);
    for (;;) {
        TWideString chosen;
        const bool picked = folderMode ? envMan->runFolderDlg(message, start, chosen)
                                       : envMan->runFileOpenDlg(message, start, filter, chosen);
        if (!picked) return false;
        // Folders for user and donor entries pass unchecked, while those for a library must look
        // like one. For an archive the check needs libMan; without it the result is false and the
        // user is asked.
        const bool library = folderMode ? (!currentIsLibrary() || isLibraryFolder(chosen)) : libMan && libMan->isValidLibLocation(chosen);
        if (library || envMan->runConfirm(TWideString("Confirm"), TWideString(notALibrary)) == TEnvManager::answerYes) {
            path = chosen;
            return true;
        }
        // Another try, one level up from the folder turned down.
        start = folderMode ? extractParentDir(chosen, 1) + TWideString("/") : extractFileDir(chosen, true);
    }
}

// Stops at the first problem, and uniqueness is tested before overlap, so an entry failing both is
// reported as not unique. An empty list passes. Without envMan the list is still refused, but
// without a message.
bool TSearchPathsDlg::validateList()
{
    for (int i = 0; i < list.count; i++) {
        const char* problem = nullptr;
        if (!list.isUniqueOfKind(*list[i], false, i)) problem = "All locations must be unique.";
        else if (list.overlapsAny(list[i], false, nullptr, i)) problem = "Some locations are overlapping.";
        if (!problem) continue;
        if (envMan) envMan->runMessage(TWideString(problem), TWideString("Message"));
        return false;
    }
    return true;
}

// A refused list keeps the dialog open with the edits in place.
void TSearchPathsDlg::onAccept()
{
    // Enter in a field accepts without leaving it: the edit counts.
    if (fieldHasFocus()) storeItemControls();
    if (!validateList()) return;
    accepted = true;
    // EndModal is valid only for a dialog running modally; otherwise accepted alone carries the
    // result.
    if (IsModal()) EndModal(wxID_OK);
}

// Reads the entries, not the rows. Two entries give "first | second", and an empty list gives an
// empty text.
TWideString TSearchPathsDlg::shownText() const
{
    TWideString shown;
    for (int i = 0; i < list.count; i++) {
        if (i > 0) shown += TWideString(" | ");
        shown += list[i]->toSettingsText();
    }
    return shown;
}

/*
 * Edits the settings of a POV-Ray export on the pages of a notebook, each built by its own method,
 * while controlsIO moves the values to or from the caller's record. The include files are worked
 * on in a private copy, includes, which controlsIO fills on load and writes back on store. Three
 * things must stay in step there: the entries of includes, the rows of incList and the index
 * selected, which is -1 when there is no entry. The handlers change includes first, then the row,
 * then the entry editor and the buttons.
 */
#include "app/dialogs/export/povray_export_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdint>

#include "app/dialogs/export/export_dlg_fields.h"
#include "app/dialogs/export/export_dlg_view.h"
#include "app/dialogs/export/export_name_tables.h"
#include "app/dialogs/export/povray_export_dlg_record.h"
#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/window_icon.h"
#include "base/path_utils.h"

namespace {

constexpr int numberDecimals = 3;
constexpr int shortField = 40;
constexpr int thresholdField = 50;
constexpr int smallButton = 25;
constexpr int locationColumnWidth = 130;
constexpr int locationColumnRoom = 150;
// Column positions in incList, used both to insert the columns and to write their cells.
enum TIncColumn : int { icFileName = 0, icLocation = 1 };

// Filled by position, so the values must follow the order of TDestinationLook's members.
const TExportDlgFrame::TDestinationLook povLook = {
    "Folder", nullptr, "Destination root folder", "Browse for an absolute folder", "def",
    "Base filename to use for generated files.", 450, 0, smallButton};

// Puts one or two controls side by side in a table cell; a null second gives a box with the first
// alone. Proportion 0 keeps the controls at their own width, so the short number fields are not
// stretched along the box.
wxBoxSizer* pair(wxWindow* first, wxWindow* second, int proportion = 0)
{
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    box->Add(first, proportion, wxALL | wxALIGN_CENTER_VERTICAL, TExportDlgFrame::cellBorder);
    if (second) box->Add(second, proportion, wxALL | wxALIGN_CENTER_VERTICAL, TExportDlgFrame::cellBorder);
    return box;
}

// Packs an insert point into the object slot of a list entry. The pointer is only a carrier for
// the number and must never be dereferenced or freed; insertPointOf turns it back. Point 0 becomes
// a null pointer.
void* pointObject(int point) { return reinterpret_cast<void*>(static_cast<intptr_t>(point)); }

}  // namespace

TPovRayExportDlg::TPovRayExportDlg(wxWindow* parent, TPovRayExportDlgRecord* options, TExportDlgView* view)
    : TExportDlgFrame(parent, title(), options), options(options), view(view)
{
    auto* pages = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "pages");
    pages->AddPage(buildMainPage(pages), wxGetTranslation("Main options"));
    pages->AddPage(buildPovPage(pages), wxGetTranslation("POV Options"));
    pages->AddPage(buildIncludePage(pages), wxGetTranslation("POV Include files"));
    pages->AddPage(buildIniPage(pages), wxGetTranslation("INI Options"));
    // The choices can only be filled once the page builders have created them, and they need their
    // items before controlsIO can select one.
    fillChoices();

    auto* root = new wxBoxSizer(wxVERTICAL);
    root->Add(pages, 1, wxALL | wxEXPAND, cellBorder);
    root->Add(makeButtonRow("Generate the POV ray files."), 0, wxEXPAND);
    setDialogSizer(this, root);

    // The file name column takes what the list's width leaves, so it is measured after the sizer
    // is in place: a client width of 400 gives 250, next to the fixed location column. Both
    // columns must exist before updateIncRow writes a cell.
    incList->InsertColumn(icFileName, wxGetTranslation("Filename"), wxLIST_FORMAT_LEFT,
                          incList->GetClientSize().GetWidth() - locationColumnRoom);
    incList->InsertColumn(icLocation, wxGetTranslation("Location"), wxLIST_FORMAT_LEFT, locationColumnWidth);
    // Without a view the dialog counts as not animating.
    initFrame(view && view->inAnimationMode());
    // The frame rate row hidden leaves no gap.
    setDialogSizer(this, root);
    setWindowIcon(this);
}

wxPanel* TPovRayExportDlg::buildMainPage(wxNotebook* pages)
{
    auto* page = new wxPanel(pages);
    wxFlexGridSizer* grid = makeGrid();
    addDestinationRows(page, grid, povLook);
    page->SetSizer(grid);
    return page;
}

wxPanel* TPovRayExportDlg::buildPovPage(wxNotebook* pages)
{
    auto* page = new wxPanel(pages);
    auto* optionsBox = new wxStaticBoxSizer(wxVERTICAL, page, wxGetTranslation("Options"));
    // The controls of a group are children of its static box, not of the page, as wxWidgets
    // advises for controls inside a static box sizer. The addRow calls below therefore get box as
    // the parent too.
    wxWindow* box = optionsBox->GetStaticBox();
    wxFlexGridSizer* grid = makeGrid();
    cfgSubName = new wxChoice(box, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                              "cfgSubName");
    cfgSubName->SetToolTip(wxGetTranslation("Generator donor/configuration files source folder."));
    addRow(box, grid, "Code donor", cfgSubName);
    assumedGamma = makeText(box, "assumedGamma", "Gamma value to use.", shortField);
    addRow(box, grid, "Assumed gamma", pair(assumedGamma, nullptr));
    doSeams = makeCheck(box, "Enable", "doSeams", "Fakes seams inbetween bricks by scaling them slightly.");
    seamSize = makeText(box, "seamSize", "Width of the seams.", shortField);
    addRow(box, grid, "Fake seams", pair(doSeams, seamSize));
    doRadiosity = makeCheck(box, "Enable", "doRadiosity", "Sets the initial radiosity state.");
    doRadiosityHQ = makeCheck(box, "Use HQ", "doRadiosityHQ", "Use HQ settings if radiosity is enabed.");
    addRow(box, grid, "Radiosity", pair(doRadiosity, doRadiosityHQ));
    doFloor = makeCheck(box, "Show floor", "doFloor", "Enable the floor plane.");
    doSky = makeCheck(box, "Show skysphere", "doSky", "Enable the skysphere.");
    addRow(box, grid, "Extras", pair(doFloor, doSky));
    doCorFOV = makeCheck(box, "FOV corrections", "doCorFOV",
                         "Compensates the FOV, if needed, inorder to keep the framing similar to Vornik's preview.");
    addRow(box, grid, "Advanced", pair(doCorFOV, nullptr));
    optionsBox->Add(grid, 1, wxEXPAND);

    auto* prefixBox = new wxStaticBoxSizer(wxHORIZONTAL, page, wxGetTranslation("Prefixes"));
    wxWindow* prefixes = prefixBox->GetStaticBox();
    texPreFix = makeText(prefixes, "texPreFix", "Prefix to use for all generated texture objects.");
    matPreFix = makeText(prefixes, "matPreFix", "Prefix to use for all generated material objects.");
    sfPreFix = makeText(prefixes, "sfPreFix", "Prefix to use for all generated subfile (mesh) objects.");
    // Keeps each label next to its field, so that a further prefix needs only one more entry here.
    const std::pair<const char*, wxTextCtrl*> prefixRow[] = {
        {"Textures", texPreFix}, {"Material", matPreFix}, {"Subfiles", sfPreFix}};
    for (const auto& [label, field] : prefixRow) {
        prefixBox->Add(new wxStaticText(prefixes, wxID_ANY, wxGetTranslation(label)), 0,
                       wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
        prefixBox->Add(field, 1, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    }

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(optionsBox, 0, wxALL | wxEXPAND, cellBorder);
    column->Add(prefixBox, 0, wxALL | wxEXPAND, cellBorder);
    page->SetSizer(column);
    return page;
}

// Builds the entry editor above the list and its buttons, then connects them. The editor has no
// apply button: each change of the text or the location goes straight into the selected entry.
wxPanel* TPovRayExportDlg::buildIncludePage(wxNotebook* pages)
{
    auto* page = new wxPanel(pages);
    wxFlexGridSizer* grid = makeGrid();
    incFileName = makeText(page, "incFileName", "(rel/abs) filename of the current selected includefile.");
    incBrowse = makeNamedButton(page, wxID_ANY, "...", "incBrowse", "Browse for an absolute include file.");
    incBrowse->SetMinSize(wxSize(smallButton, -1));
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    fileRow->Add(incFileName, 1, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    fileRow->Add(incBrowse, 0, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    incFileLabel = addRow(page, grid, "Filename", fileRow);
    incLocation = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                               "incLocation");
    incLocation->SetToolTip(
        wxGetTranslation("Indicated where to insert the include statement inside the main pov script."));
    incLocationLabel = addRow(page, grid, "Include location", incLocation);

    // Single selection, because the dialog tracks one index in selected and the editor shows one
    // entry.
    incList = new wxListCtrl(page, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxVSCROLL | wxALWAYS_SHOW_SB, wxDefaultValidator,
                             "incList");
    incList->SetToolTip(wxGetTranslation("Inlude files."));
    // The rows must follow the order of TIncButton, since the loop below stores each button at its
    // index and the handlers are bound through the enum names.
    const struct {
        const char* caption;
        const char* name;
        const char* tip;
    } buttons[ibCount] = {{"New", "incNew", "Add a new include file."},
                          {"Delete", "incDelete", "Remove the selected include file."},
                          {"Up", "incUp", "Move item up."},
                          {"Down", "incDown", "Move item down."},
                          {"Clear", "incClear", "Clear include list."}};
    auto* buttonColumn = new wxBoxSizer(wxVERTICAL);
    for (int i = 0; i < ibCount; i++) {
        incButtons[i] = makeNamedButton(page, wxID_ANY, buttons[i].caption, buttons[i].name, buttons[i].tip);
        buttonColumn->Add(incButtons[i], 0, wxALL | wxEXPAND, cellBorder);
    }
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    listRow->Add(incList, 1, wxALL | wxEXPAND, cellBorder);
    listRow->Add(buttonColumn, 0);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxEXPAND);
    column->Add(listRow, 1, wxEXPAND);
    page->SetSizer(column);

    // incEditorIO sets editorBusy while it moves values. Without this test, a text event raised by
    // loading an entry would start a store in the middle of the load, when the location choice may
    // still show the previous entry's value.
    incFileName->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!editorBusy) incEditorIO(true);
    });
    incLocation->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        if (!editorBusy) incEditorIO(true);
    });
    incBrowse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onIncBrowse(); });
    // Selecting a row from code can raise this event as well, so the entry must already be in
    // includes by the time its row is selected.
    incList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        selected = static_cast<int>(event.GetIndex());
        incEditorIO(false);
        updateIncButtons();
    });
    incButtons[ibNew]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onIncNew(); });
    incButtons[ibDelete]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onIncDelete(); });
    incButtons[ibUp]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { moveIncEntry(true); });
    incButtons[ibDown]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { moveIncEntry(false); });
    incButtons[ibClear]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onIncClear(); });
    return page;
}

wxPanel* TPovRayExportDlg::buildIniPage(wxNotebook* pages)
{
    auto* page = new wxPanel(pages);
    wxFlexGridSizer* grid = makeGrid();
    doIni = makeCheck(page, "", "doIni", "Generate an ini file.");
    addRow(page, grid, "Generate", doIni);
    imgWidth = makeText(page, "imgWidth", "Image width");
    imgHeight = makeText(page, "imgHeight", "Image height");
    auto* size = new wxBoxSizer(wxHORIZONTAL);
    size->Add(imgWidth, 1, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    size->Add(new wxStaticText(page, wxID_ANY, "X"), 0, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    size->Add(imgHeight, 1, wxALL | wxALIGN_CENTER_VERTICAL, cellBorder);
    addRow(page, grid, "Image size", size);
    doAA = makeCheck(page, "", "doAA", "Enable anti aliasing.");
    addRow(page, grid, "Enable AA", doAA);
    aa = makeText(page, "aa", "Anti alias thresshold value.", thresholdField);
    addRow(page, grid, "Thresshold", pair(aa, nullptr));
    page->SetSizer(grid);
    return page;
}

void TPovRayExportDlg::fillChoices()
{
    TWideStringList folders;
    const int defaultAt =
        TAppEnvironment::listCfgFolders(appEnv ? appEnv->userFolders[ufPovray] : TWideString(), folders);
    // This first selection is provisional: a load in controlsIO replaces it with the record's
    // folder.
    fillChoiceFromList(cfgSubName, defaultAt, folders);
    fillEnumChoice(incLocation, 0, povInsertPointDisplayNames, povInsertPointCount);
}

void TPovRayExportDlg::controlsIO(bool store)
{
    // The change handlers have already put each edit into includes, so the list is what gets
    // stored; this only brings the editor back in line with the selected entry.
    if (store) incEditorIO(false);
    destinationIO(store);
    if (store) {
        // No selection is stored as an empty name.
        options->cfgSubName = cfgSubName->GetSelection() == wxNOT_FOUND ? TWideString()
                                                                          : wx2str(cfgSubName->GetStringSelection());
    } else {
        // The search ignores case. A folder that is not in the list gives wxNOT_FOUND, which
        // leaves the choice without a selection, and a store would then write an empty name.
        cfgSubName->SetSelection(cfgSubName->FindString(str2wx(options->cfgSubName), false));
    }
    doubleFieldIO(assumedGamma, options->assumedGamma, numberDecimals, store);
    checkBoxIO(doRadiosity, options->doRadiosity, store);
    checkBoxIO(doRadiosityHQ, options->doRadiosityHQ, store);
    checkBoxIO(doSeams, options->doSeams, store);
    doubleFieldIO(seamSize, options->seamSize, numberDecimals, store);
    checkBoxIO(doFloor, options->doFloor, store);
    checkBoxIO(doSky, options->doSky, store);
    textFieldIO(texPreFix, options->texPreFix, store);
    textFieldIO(matPreFix, options->matPreFix, store);
    textFieldIO(sfPreFix, options->sfPreFix, store);
    checkBoxIO(doCorFOV, options->doCorFOV, store);
    // One copy loop serves both directions. The dialog edits only includes, so the record's list
    // keeps its content until a store replaces it as a whole.
    TWideStringList& from = store ? includes : options->inclFiles;
    TWideStringList& to = store ? options->inclFiles : includes;
    to.clear();
    // "Top" is a null object, which alone would not keep the list's objects.
    to.setUseObjects(true);
    // The object is copied along with the text because it holds the entry's insert point; without
    // it each file would fall back to point 0.
    for (int i = 0; i < from.count(); i++) to.add(from[i], 0, from.getObject(i));
    checkBoxIO(doIni, options->doIni, store);
    intFieldIO(imgWidth, options->imgWidth, store);
    intFieldIO(imgHeight, options->imgHeight, store);
    checkBoxIO(doAA, options->doAA, store);
    doubleFieldIO(aa, options->aa, numberDecimals, store);
    // Comes after the copy, since the rows are built from includes.
    if (!store) refillIncList();
}

// Lets the record judge its own values and shows its reason for a refusal. Without envMan no
// message appears, but the export is refused all the same.
bool TPovRayExportDlg::exportAccepted()
{
    TWideString message;
    if (record->check(&message)) return true;
    if (envMan) envMan->runMessage(message);
    return false;
}

TWideString TPovRayExportDlg::browseStart(const TWideString& folderText) const
{
    // With no view there is no document to expand the placeholders for, so the text is used as
    // typed.
    return view ? view->expandExportPath(folderText) : folderText;
}

// Reverses pointObject: a null object reads as point 0. The index must be that of an existing
// entry.
int TPovRayExportDlg::insertPointOf(int index) const
{
    return static_cast<int>(reinterpret_cast<intptr_t>(includes.getObject(index)));
}

// Overwrites the slot in place, so the entry keeps its text and its position.
void TPovRayExportDlg::setInsertPoint(int index, int point) { includes.objects[index] = pointObject(point); }

void TPovRayExportDlg::incEditorIO(bool store)
{
    // Held for the whole transfer, so that events from the controls being filled do not call back
    // into a store.
    editorBusy = true;
    if (selected >= 0) {
        textFieldIO(incFileName, includes[selected], store);
        // On a load the entry's point selects the item in the choice; on a store choiceDataIO
        // replaces this local, which is then written back into the entry.
        int point = insertPointOf(selected);
        choiceDataIO(incLocation, point, store);
        if (store) {
            setInsertPoint(selected, point);
            // The row already exists and is already selected, so only its cells are rewritten.
            updateIncRow(selected, false, false);
        }
    } else if (!store) {
        // With nothing selected the editor is blanked. ChangeValue, unlike SetValue, sends no text
        // event.
        incFileName->ChangeValue(wxString());
        selectChoiceByClientData(incLocation, 0);
    }
    editorBusy = false;
}

void TPovRayExportDlg::updateIncRow(int index, bool select, bool insert)
{
    // SetItem only changes a row that is already there, so a new one starts out blank.
    if (insert) incList->InsertItem(index, wxString());
    incList->SetItem(index, icFileName, str2wx(includes[index]));
    const int point = insertPointOf(index);
    // Guards the lookup in the name table: a point of -1, or one equal to povInsertPointCount,
    // shows an empty location and does not read outside the table.
    const bool known = point >= 0 && point < povInsertPointCount;
    incList->SetItem(index, icLocation, known ? wxGetTranslation(povInsertPointDisplayNames[point]) : wxString());
    if (select) incList->SetItemState(index, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Rebuilds the rows from includes and selects the first entry. The list is frozen meanwhile to
// avoid a repaint for each row, and each Freeze needs its Thaw or the list stays unpainted. With
// no entries selected becomes -1, which makes the two calls at the end blank and disable the
// editor.
void TPovRayExportDlg::refillIncList()
{
    incList->Freeze();
    incList->DeleteAllItems();
    for (int i = 0; i < includes.count(); i++) updateIncRow(i, i == 0, true);
    selected = includes.isEmpty() ? -1 : 0;
    incList->Thaw();
    incEditorIO(false);
    updateIncButtons();
}

// Must run after each change of selected or of the number of entries. With three entries, index 0
// disables Up and index 2 disables Down; with none, only New stays enabled.
void TPovRayExportDlg::updateIncButtons()
{
    const bool any = selected >= 0;
    // The casts give the list one element type; with mixed pointer types the compiler could not
    // deduce it.
    for (wxWindow* control : {static_cast<wxWindow*>(incFileLabel), static_cast<wxWindow*>(incFileName),
                              static_cast<wxWindow*>(incBrowse), static_cast<wxWindow*>(incLocationLabel),
                              static_cast<wxWindow*>(incLocation), static_cast<wxWindow*>(incButtons[ibDelete])}) {
        control->Enable(any);
    }
    incButtons[ibUp]->Enable(selected > 0);
    incButtons[ibDown]->Enable(any && selected < includes.count() - 1);
    incButtons[ibClear]->Enable(!includes.isEmpty());
}

void TPovRayExportDlg::onIncNew()
{
    // Taken before the add, the count is the index the new entry will get: with two entries it is
    // 2.
    selected = includes.count();
    includes.add(TWideString(), 0, pointObject(0));
    updateIncRow(selected, true, true);
    incEditorIO(false);
    updateIncButtons();
}

void TPovRayExportDlg::onIncDelete()
{
    if (selected < 0) return;
    includes.del(selected);
    incList->DeleteItem(selected);
    // The entry after the deleted one moves into its place and becomes the selected one. Only
    // deleting the last needs a correction: of three entries, deleting index 2 selects 1, and
    // deleting the sole entry gives -1.
    if (selected >= includes.count()) selected = includes.count() - 1;
    incEditorIO(false);
    if (selected >= 0) incList->SetItemState(selected, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    updateIncButtons();
}

// Moves the selected entry one place and lets the selection follow it. A move past either end, or
// with nothing selected, does nothing.
void TPovRayExportDlg::moveIncEntry(bool up)
{
    const int target = up ? selected - 1 : selected + 1;
    if (selected < 0 || target < 0 || target >= includes.count()) return;
    includes.move(selected, target);
    // The row is taken out and put in again at its new place. With A, B, C and B moved up,
    // includes becomes B, A, C; deleting row 1 leaves A, C, and inserting at 0 gives B, A, C. The
    // new index goes into selected before the row is selected.
    incList->DeleteItem(selected);
    selected = target;
    updateIncRow(target, true, true);
    updateIncButtons();
}

void TPovRayExportDlg::onIncClear()
{
    includes.clear();
    refillIncList();
}

void TPovRayExportDlg::onIncBrowse()
{
    if (!envMan) return;
    TWideString path = wx2str(incFileName->GetValue());
    TWideString start = extractFileDir(path, true);
    // Starts in the folder of the file already entered, and otherwise in the folder the view
    // remembers from an earlier choice.
    if (start.isEmpty() && view) start = view->lastPovIncludeDir();
    // Path goes in as the current file and comes back as the chosen one. If the user cancels,
    // neither the entry nor the remembered folder changes.
    if (!envMan->runFileOpenDlg(TWideString("Select a POV-Ray include file"), start,
                                TWideString("POV-Ray scripts|*.inc;*.pov|All files|*.*"), path)) {
        return;
    }
    // As typed: the change handler writes it into the entry.
    incFileName->SetValue(str2wx(path));
    if (view) view->lastPovIncludeDir() = extractFileDir(path, true);
}

// The view may be null: the dialog then shows no frame rate row, expands no placeholders and
// remembers no include folder. The options are edited in place and must outlive the call.
bool TPovRayExportDlg::execute(wxWindow* parent, TPovRayExportDlgRecord& options, TExportDlgView* view)
{
    if (!toolkitCanShow("dialog")) return false;
    TPovRayExportDlg dialog(parent, &options, view);
    return dialog.run();
}

/*
 * Shows a paged dialog that edits the header of one sub-file and hands the result back through the
 * caller's record. The constructor only builds controls; loadHeader then fills them from the
 * sub-file, and updateControls sets what is enabled and where the focus starts, so execute has to
 * call them in that order. While the dialog is open, the handlers keep the name tag, the
 * uniqueness note and the keyword buttons in step with the fields. Nothing reaches the header
 * until onAccept gathers the controls into one TSubFileHeaderProps and passes it to record.apply.
 * The defaults in the record are separate: the "Use as def" buttons change and store them at once,
 * whether or not the dialog is accepted later.
 */
#include "app/dialogs/library/file_header_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/flex/path_content_options_page.h"
#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/library/header_dlg_record.h"
#include "app/dialogs/library/header_history_page.h"
#include "app/shell/env_manager.h"
#include "app/shell/shell_scripting.h"
#include "app/shell/window_icon.h"
#include "base/file_utils.h"
#include "base/grow_array.h"
#include "base/path_utils.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "ldraw/lines/ld_file_type_info.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_library_manager.h"

namespace {

constexpr int headerBorder = 5;
const int cellFlags = wxALL | wxALIGN_CENTER_VERTICAL;
// loadHeader asks for the text of each display kind from 0 to 15, so this has to match the kinds
// TLDFileTypeInfo can name.
constexpr int fileTypeKindCount = 16;
// The number of entries read from bfcCertifyDisplayNames; it must not exceed the length of that
// array.
constexpr int bfcStateCount = 4;
constexpr int keywordListRows = 3;
constexpr int uniqueNotePoints = 10;
// The notices that offer a header's author and licence as the defaults.
constexpr int noticeUseAsDefAuthor = 6;
constexpr int noticeUseAsDefLicense = 7;
// The author name the program writes itself, never offered as a default.
constexpr char programAuthor[] = "Vornik";
// Stands in the file name field while the file has no name; placeholderName records that the text
// shown is this one and not a real name.
constexpr char newFileName[] = "[New file]";
constexpr char uniqueNameText[] = "subFile name must be unique";

// The order matters: an entry's number is what defaults.showKind holds, so moving entries changes
// the meaning of settings already stored.
const char* const showKindDisplayNames[] = {"Show for new models", "Show on first file save", "No auto show"};
constexpr int showKindCount = 3;

// The values are notebook positions and must follow the order of the AddPage calls in the
// constructor, because onPageChanged compares the event's page number with hpTags. The last page
// has no value here since its content varies.
enum THeaderPage : int { hpMain = 0, hpTags = 1, hpHelp = 2, hpHistory = 3 };

// A null caption still adds an empty label. The grid fills its cells in order, so leaving the
// label out would shift every later control by one column.
wxStaticText* addCaption(wxWindow* parent, wxSizer* grid, const char* caption)
{
    auto* text = new wxStaticText(parent, wxID_ANY, caption ? wxGetTranslation(caption) : wxString());
    grid->Add(text, 0, cellFlags, headerBorder);
    return text;
}

wxTextCtrl* makeText(wxWindow* parent, const char* name, const char* tip, long style = 0)
{
    auto* field =
        new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator, name);
    if (tip) field->SetToolTip(wxGetTranslation(tip));
    return field;
}

// The caption is null where the row already has one at its left, as in the "Update" row; the box
// then shows only its tick.
wxCheckBox* makeCheck(wxWindow* parent, const char* caption, const char* name, const char* tip)
{
    auto* box = new wxCheckBox(parent, wxID_ANY, caption ? wxGetTranslation(caption) : wxString(), wxDefaultPosition,
                               wxDefaultSize, 0, wxDefaultValidator, name);
    if (tip) box->SetToolTip(wxGetTranslation(tip));
    return box;
}

wxComboBox* makeCombo(wxWindow* parent, const char* name, const char* tip)
{
    auto* combo = new wxComboBox(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                 wxDefaultValidator, name);
    if (tip) combo->SetToolTip(wxGetTranslation(tip));
    return combo;
}

wxChoice* makeChoice(wxWindow* parent, const char* name, const char* tip)
{
    auto* choice =
        new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator, name);
    if (tip) choice->SetToolTip(wxGetTranslation(tip));
    return choice;
}

// A captioned row whose control cell holds the controls side by side, the
// first one growing.
wxBoxSizer* addRow(wxWindow* parent, wxSizer* grid, const char* caption, wxStaticText** captionOut = nullptr)
{
    wxStaticText* text = addCaption(parent, grid, caption);
    if (captionOut) *captionOut = text;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(row, 1, wxEXPAND);
    return row;
}

// A growing control gets proportion 1 and shares the spare width of the row; the others keep their
// own size.
void addToRow(wxBoxSizer* row, wxWindow* control, bool grows)
{
    row->Add(control, grows ? 1 : 0, cellFlags, headerBorder);
}

// A captioned row that starts with the control, growing; rowOut gets the
// row for controls that follow in it.
template <class TControl>
TControl* addGrowingRow(wxWindow* parent, wxSizer* grid, const char* caption, TControl* control, wxBoxSizer** rowOut,
                        wxStaticText** captionOut = nullptr)
{
    wxBoxSizer* row = addRow(parent, grid, caption, captionOut);
    addToRow(row, control, true);
    *rowOut = row;
    return control;
}

wxFlexGridSizer* twoColumns()
{
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    // Column 1 holds the controls, so widening the page stretches the fields and leaves the
    // captions as they are.
    grid->AddGrowableCol(1);
    return grid;
}

// A header line's text: a pasted line break or tab stays inside the line as
// a blank instead of starting a line of its own in the file.
TWideString lineText(const wxString& text)
{
    // Built once, on the first call: the characters 1 to 31 and 127. Zero is left out, as it would
    // end the text in many string functions.
    static const TWideString controls = [] {
        std::wstring chars;
        for (wchar_t c = 1; c < L' '; c++) chars += c;
        chars += L'\x7f';
        return TWideString(chars);
    }();
    return wx2str(text).replaceChars(controls, L' ');
}

// Replacing comes before trimming, so a line break pasted at the end first becomes a blank and is
// then cut off with the others: "Car" followed by a line break gives "Car".
TWideString trimmedText(const wxString& text)
{
    TWideString value = lineText(text);
    value.trim();
    return value;
}

// The categories and keywords come from the inventories, which exist once
// the library is set up.
bool inventoriesReady() { return libMan && libMan->getInventory(0) && libMan->getInventory(1); }

}  // namespace

// Returns false without showing anything when the record has no sub-file. Otherwise the controls
// are loaded before updateControls, because what is enabled and focused depends on the loaded sync
// box. The changes themselves are made by onAccept while the dialog runs, so the result only tells
// whether that happened.
bool TFileHeaderDlg::execute(wxWindow* parent, THeaderDlgRecord& record)
{
    // Without the toolkit no dialog can be built, scripted or not.
    if (!record.subFile || !toolkitCanShow("dialog")) return false;
    TOwnedDialog<TFileHeaderDlg> dialog(new TFileHeaderDlg(parent, record));
    dialog->loadHeader();
    dialog->updateControls(true);
    const bool ok = runPagedDialog(*dialog, title(), record.subFile->name, dialog->acceptButton, dialog->accepted);
    // The record goes with the caller; the fields may still lose the focus
    // while the toolkit takes the dialog down.
    dialog->finished = true;
    return ok;
}

// The dialog works on the caller's record, so the record must outlive it. The pages are added in
// the order that THeaderPage numbers them.
TFileHeaderDlg::TFileHeaderDlg(wxWindow* parent, THeaderDlgRecord& record)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "fileHeader"),
      record(record)
{
    auto* root = new wxBoxSizer(wxVERTICAL);
    pages = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "pages");
    pages->AddPage(buildMainPage(pages), wxGetTranslation("Main"));
    pages->AddPage(buildTagsPage(pages), wxGetTranslation("Tags"));
    pages->AddPage(buildHelpPage(pages), wxGetTranslation("Help"));
    historyPage = new THeaderHistoryPage(pages, record.defaults);
    pages->AddPage(historyPage, wxGetTranslation("History"));
    // Adds its page to the notebook itself, because the page's caption depends on the content; the
    // pages member must therefore be set before this call.
    buildLastPage(pages);
    root->Add(pages, 1, wxALL | wxEXPAND, headerBorder);
    // The row is kept in a member because onFileNameLeft has to lay it out again when the note
    // appears or goes.
    buttonRow = buildButtonRow();
    root->Add(buttonRow, 0, wxEXPAND);
    SetSizerAndFit(root);
    // Comes after all the builders, since it binds to controls from the main page, the tags page
    // and the button row without testing them for null.
    bindHandlers();
    refitOnEachShow(*this);
    setWindowIcon(this);
}

// Each row starts with its main field, and row then points to that row's sizer so that boxes and
// buttons can follow in it. The buttons whose pointers are local are bound here; the controls kept
// in members are bound in bindHandlers.
wxWindow* TFileHeaderDlg::buildMainPage(wxWindow* parent)
{
    auto* page = new wxPanel(parent);
    auto* grid = twoColumns();
    wxBoxSizer* row = nullptr;
    // The caption is kept along with the field so that updateControls can grey both outside MPD
    // files.
    fileNameCtrl =
        addGrowingRow(page, grid, "(sub)file name",
                      makeText(page, "fileName", "(sub)Model filename, you can only change this in MPD files"), &row,
                      &fileNameCaption);
    nameTagCtrl = addGrowingRow(page, grid, "Name", makeText(page, "nameTag", "Extra name tag"), &row, &nameTagCaption);
    syncNameCtrl = makeCheck(page, "Sync with filename", "syncName",
                             "Automatically set the name tag based upon the current filename");
    addToRow(row, syncNameCtrl, false);
    addNameTagCtrl = makeCheck(page, "Add name to new models", "addNameTag",
                               "Checking this will add the name tag to new models. It will be in sync to the "
                               "filename by default");
    addToRow(row, addNameTagCtrl, false);
    descriptionCtrl =
        addGrowingRow(page, grid, "Description", makeText(page, "description", "Short model description"), &row);
    authorCtrl = addGrowingRow(page, grid, "Author", makeText(page, "author", "Author of this model / drawing"), &row);
    auto* authorDef = makeNamedButton(page, wxID_ANY, "Use as def", "authorAsDef",
                                      "Use the current author as the default for new models");
    addToRow(row, authorDef, false);
    authorDef->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onUseAuthorAsDefault(); });
    userCtrl = addGrowingRow(page, grid, "User", makeText(page, "user", "Author's username"), &row);
    isLDrawCtrl = makeCheck(page, "is LDraw", "userIsLDraw", "The user name is a user name registered with LDraw.org");
    addToRow(row, isLDrawCtrl, false);
    auto* userDef =
        makeNamedButton(page, wxID_ANY, "Use as def", "userAsDef", "Use the current user as the default new models");
    addToRow(row, userDef, false);
    userDef->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onUseUserAsDefault(); });
    licenseCtrl =
        addGrowingRow(page, grid, "License", makeCombo(page, "license", "License for this model / part"), &row);
    auto* licenseDef = makeNamedButton(page, wxID_ANY, "Use as def", "licenseAsDef", nullptr);
    addToRow(row, licenseDef, false);
    licenseDef->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onUseLicenseAsDefault(); });
    row = addRow(page, grid, "Options");
    forceOfficialCtrl = makeCheck(page, "Force official format", "forceOfficial",
                                  "If checked the metas will use the offical line order and spacing.");
    addToRow(row, forceOfficialCtrl, false);
    page->SetSizer(grid);
    return page;
}

// Puts the type and miscellaneous boxes in the left column and the keywords in the right one. The
// category and keyword combos get no entries here; onPageChanged fills them when this page is
// opened, since that needs the inventories.
wxWindow* TFileHeaderDlg::buildTagsPage(wxWindow* parent)
{
    auto* page = new wxPanel(parent);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);

    auto* typeBox = new wxStaticBoxSizer(wxVERTICAL, page, wxGetTranslation("File type and info"));
    // Controls inside a static box are made children of the box and not of the page, as wxWidgets
    // advises, to avoid drawing and event trouble on some platforms.
    wxWindow* typeParent = typeBox->GetStaticBox();
    auto* typeGrid = twoColumns();
    wxBoxSizer* row = addRow(typeParent, typeGrid, "Offical");
    officialCtrl = makeCheck(typeParent, nullptr, "official",
                             "Offical content (e.g. managed through an organisation or central website)");
    addToRow(row, officialCtrl, false);
    typeCtrl = addGrowingRow(typeParent, typeGrid, "Type", makeChoice(typeParent, "type", "Content type"), &row);
    row = addRow(typeParent, typeGrid, "Qualifiers");
    aliasCtrl = makeCheck(typeParent, "Alias", "alias", nullptr);
    physicalColourCtrl = makeCheck(typeParent, "Physical color", "physicalColor", "Physically coloured part");
    flexibleSectionCtrl = makeCheck(typeParent, "Flexible section", "flexibleSection",
                                    "Designed to be used in flexible part construction");
    for (wxCheckBox* box : {aliasCtrl, physicalColourCtrl, flexibleSectionCtrl}) addToRow(row, box, false);
    extraQualifiersCtrl = addGrowingRow(typeParent, typeGrid, "Extra qualifiers",
                                        makeText(typeParent, "extraQualifiers", "Extra (unknown) qualifiers"), &row);
    dateCtrl = addGrowingRow(typeParent, typeGrid, "Date",
                             makeText(typeParent, "releaseDate", "Release date (YYYY-MM) of this content"), &row);
    row = addRow(typeParent, typeGrid, "Update");
    updateCtrl = makeCheck(typeParent, nullptr, "update", "This is an update of pre existing content");
    addToRow(row, updateCtrl, false);
    typeBox->Add(typeGrid, 1, wxEXPAND);
    left->Add(typeBox, 0, wxALL | wxEXPAND, headerBorder);

    auto* miscBox = new wxStaticBoxSizer(wxVERTICAL, page, wxGetTranslation("Misc"));
    wxWindow* miscParent = miscBox->GetStaticBox();
    auto* miscGrid = twoColumns();
    themeCtrl = addGrowingRow(miscParent, miscGrid, "Theme", makeCombo(miscParent, "theme", nullptr), &row);
    categoryCtrl =
        addGrowingRow(miscParent, miscGrid, "Category", makeCombo(miscParent, "category", "Model/part category"), &row);
    row = addRow(miscParent, miscGrid, "BFC");
    bfcCtrl = makeChoice(miscParent, "bfc", "Geometry winding information");
    // State 0 is only the starting choice; loadHeader selects the state of the header.
    fillEnumChoice(bfcCtrl, 0, bfcCertifyDisplayNames, bfcStateCount);
    addToRow(row, bfcCtrl, true);
    commandCtrl = addGrowingRow(miscParent, miscGrid, "Command",
                                makeText(miscParent, "command", "LDraw command line parameters"), &row);
    miscBox->Add(miscGrid, 1, wxEXPAND);
    left->Add(miscBox, 0, wxALL | wxEXPAND, headerBorder);
    columns->Add(left, 1, wxEXPAND);

    auto* keywordBox = new wxStaticBoxSizer(wxVERTICAL, page, wxGetTranslation("Keywords"));
    wxWindow* keywordParent = keywordBox->GetStaticBox();
    auto* keywordGrid = new wxFlexGridSizer(2, 0, 0);
    keywordGrid->AddGrowableCol(0);
    // The list sits in the second row, which takes the spare height, while the row with the entry
    // field and "Add" keeps its own.
    keywordGrid->AddGrowableRow(1);
    keywordCtrl = makeCombo(keywordParent, "keyword", "Keyword");
    keywordGrid->Add(keywordCtrl, 1, wxALL | wxEXPAND, headerBorder);
    keywordAdd = makeNamedButton(keywordParent, wxID_ANY, "Add", "keywordAdd", "Add this keyword to the keyword list");
    keywordGrid->Add(keywordAdd, 0, cellFlags, headerBorder);
    // The height is in pixels: with a character height of 16 it is 3 * 16 * 2 = 96. The width of
    // -1 leaves the width to the toolkit.
    keywordList =
        new wxListBox(keywordParent, wxID_ANY, wxDefaultPosition, wxSize(-1, keywordListRows * GetCharHeight() * 2), 0,
                      nullptr, wxLB_SINGLE, wxDefaultValidator, "keywordList");
    keywordList->SetToolTip(wxGetTranslation("Keyword list"));
    keywordGrid->Add(keywordList, 1, wxALL | wxEXPAND, headerBorder);
    auto* keywordButtons = new wxBoxSizer(wxVERTICAL);
    keywordRemove = makeNamedButton(keywordParent, wxID_ANY, "Remove", "keywordRemove",
                                    "Removed selected items from the keyword list");
    keywordClear = makeNamedButton(keywordParent, wxID_ANY, "Clear", "keywordClear", "Clear the keyword list");
    keywordButtons->Add(keywordRemove, 0, wxALL, headerBorder);
    keywordButtons->Add(keywordClear, 0, wxALL, headerBorder);
    keywordGrid->Add(keywordButtons, 0, 0);
    keywordBox->Add(keywordGrid, 1, wxEXPAND);
    columns->Add(keywordBox, 1, wxALL | wxEXPAND, headerBorder);
    page->SetSizer(columns);
    return page;
}

wxWindow* TFileHeaderDlg::buildHelpPage(wxWindow* parent)
{
    auto* page = new wxPanel(parent);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The horizontal scroll bar turns wrapping off, so each line seen in the field is one help
    // line of the header.
    helpCtrl = makeText(page, "help", "Help text", wxTE_MULTILINE | wxHSCROLL);
    sizer->Add(helpCtrl, 1, wxALL | wxEXPAND, headerBorder);
    page->SetSizer(sizer);
    return page;
}

// Picks one of three pages: the editor the record brings along, a hint for other generated
// content, or the script page for a plain sub-file. Only the script page creates scriptCtrl, which
// is why loadHeader and onAccept test it before use.
wxWindow* TFileHeaderDlg::buildLastPage(wxWindow* parent)
{
    if (record.contentPage) {
        // The content's own page: its options go straight into the document.
        wxWindow* panel = record.contentPage->createPanel(parent);
        TWideString caption;
        record.contentPage->getCaption(caption);
        pages->AddPage(panel, wxGetTranslation(str2wx(caption)));
        return panel;
    }
    auto* page = new wxPanel(parent);
    auto* grid = twoColumns();
    TContentHandler* content = record.subFile->contentHandler.get();
    if (content) {
        TWideString caption;
        content->getCaption(caption);
        // The content options of generated parts have no editor yet: the
        // page says so instead of offering controls that do nothing.
        auto* hint = new wxStaticText(page, wxID_ANY,
                                      wxGetTranslation("The options of generated content are not editable here."));
        hint->Disable();
        grid->Add(hint, 0, cellFlags, headerBorder);
        page->SetSizer(grid);
        // A content handler may leave its caption empty; a general one is used then, so the tab is
        // never blank.
        pages->AddPage(page, caption.isEmpty() ? wxGetTranslation("Content") : str2wx(caption));
        return page;
    }
    wxBoxSizer* row = nullptr;
    scriptCtrl = addGrowingRow(page, grid, "Source file",
                               makeText(page, "scriptFile", "Main lua script source file for this model"), &row);
    auto* locate = makeNamedButton(page, wxID_ANY, "..", "locateScript", "Locate file");
    addToRow(row, locate, false);
    locate->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onLocateScript(); });
    auto* templates = makeNamedButton(page, wxID_ANY, "Templates", "scriptTemplates",
                                      "Create a new script file based upon a template.");
    addToRow(row, templates, false);
    templates->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onScriptTemplates(); });
    page->SetSizer(grid);
    pages->AddPage(page, wxGetTranslation("Scripting"));
    return page;
}

// The variable path is both the starting value for the file dialog and the place where its answer
// is put. The field changes only when the dialog returns true, so cancelling keeps the old path.
void TFileHeaderDlg::onLocateScript()
{
    if (!envMan) return;
    TWideString path = trimmedText(scriptCtrl->GetValue());
    const TLDFile* file = record.subFile->file;
    // A script already entered opens the dialog in that script's folder; an empty field starts in
    // the model's folder, or with no folder when the sub-file belongs to no file.
    const TWideString folder = path.isEmpty() ? (file ? file->folder : TWideString()) : extractFileDir(path, true);
    if (envMan->runFileOpenDlg(TWideString("Select main script file to use for this session"), folder,
                               TWideString("Script files|*.lua|All files|*.*"), path)) {
        scriptCtrl->ChangeValue(str2wx(path));
    }
}

// Creates a script beside the model and puts its path in the field. The script is written straight
// away, so discarding the dialog afterwards does not remove it.
void TFileHeaderDlg::onScriptTemplates()
{
    TShellScripting* scripting = TShellScripting::current();
    if (!envMan || !scripting) return;
    const TLDFile* file = record.subFile->file;
    // Stays empty for a file without a name, so the test below covers both a model never saved and
    // one no longer on disk.
    const TWideString modelPath = file && !file->fileName.isEmpty() ? file->folder + file->fileName : TWideString();
    if (modelPath.isEmpty() || !fileExists(modelPath.toUTF8())) {
        envMan->runMessage(TWideString("You need to save the file first."), TWideString("Templates"), false);
        return;
    }
    TWideStringList templates;
    scripting->listTemplates(templates);
    const int chosen = envMan->runChoice(TWideString("Templates"),
                                         TWideString("Create a new script file for this model from a template:"),
                                         templates);
    // An index outside the list, such as a negative one, ends the method before a template is
    // looked up with it.
    if (chosen < 0 || chosen >= templates.count()) return;
    // The model's name with the script's extension, beside the model.
    TWideString base;
    TWideString extension;
    splitExtension(modelPath, base, extension);
    // A model "/models/car.ldr" gives "/models/car.lua".
    const TWideString target = base + TWideString(".lua");
    // On failure the field and the flag keep their values, so the header does not point to a
    // script that was not made.
    if (!scripting->createFromTemplate(templates[chosen], target, true)) return;
    scriptCtrl->ChangeValue(str2wx(target));
    // onAccept passes this on with the header, so that whoever applies the header knows the script
    // came from a template.
    scriptTemplateApplied = true;
}

// The note and the show choice share this row, and onFileNameLeft shows one or the other. The row
// starts with the note hidden, matching a name that is taken as unique until it is checked.
wxSizer* TFileHeaderDlg::buildButtonRow()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    acceptButton = makeNamedButton(this, wxID_ANY, "Accept", "accept", "Apply changes and close");
    acceptButton->SetDefault();
    row->Add(acceptButton, 0, wxALL, headerBorder);
    // Needs no handler: wxWidgets closes a dialog by itself on a button with wxID_CANCEL, and
    // accepted then stays false.
    row->Add(makeNamedButton(this, wxID_CANCEL, "Discard", "discard", "Close without saving changes"), 0, wxALL,
             headerBorder);
    auto* defaults = makeNamedButton(this, wxID_ANY, "load defaults", "loadDefaults",
                                     "Load the defualts for the author and license fields");
    defaults->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onLoadDefaults(); });
    row->Add(defaults, 0, wxALL, headerBorder);
    // This spacer and the one after the note take equal shares of the free width and keep the note
    // between the buttons and the choice.
    row->AddStretchSpacer();
    uniqueNote = new wxStaticText(this, wxID_ANY, wxGetTranslation(uniqueNameText), wxDefaultPosition, wxDefaultSize, 0,
                                  "uniqueNote");
    uniqueNote->SetForegroundColour(*wxRED);
    uniqueNote->SetFont(wxFont(uniqueNotePoints, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    uniqueNote->Hide();
    row->Add(uniqueNote, 0, cellFlags, headerBorder);
    row->AddStretchSpacer();
    showKindCtrl = makeChoice(this, "showKind", "Controls when this dialog is shown");
    fillEnumChoice(showKindCtrl, record.defaults.showKind, showKindDisplayNames, showKindCount);
    row->Add(showKindCtrl, 0, cellFlags, headerBorder);
    return row;
}

// Setting a control with ChangeValue sends no text event, so wxEVT_TEXT arrives here from the
// user's typing, and code that changes the file name itself has to call syncNameTag.
void TFileHeaderDlg::bindHandlers()
{
    acceptButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onAccept(); });
    fileNameCtrl->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { syncNameTag(); });
    // The event is skipped in every case because the native control needs it to finish losing the
    // focus. The finished test keeps the handler from touching the record once execute is done
    // with it.
    fileNameCtrl->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        if (!finished) onFileNameLeft();
        event.Skip();
    });
    nameTagCtrl->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        if (!finished) onNameTagLeft();
        event.Skip();
    });
    // Ticking the box greys the name tag and overwrites it with the file name; clearing it enables
    // the field and leaves the text as a starting point.
    syncNameCtrl->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        updateControls(false);
        syncNameTag();
    });
    pages->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &TFileHeaderDlg::onPageChanged, this);
    keywordCtrl->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { updateControls(false); });
    keywordList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { updateControls(false); });
    keywordAdd->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onAddKeyword(); });
    keywordRemove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onRemoveKeyword(); });
    // An emptied list has no selection, so the update also disables "Remove".
    keywordClear->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        keywordList->Clear();
        updateControls(false);
    });
}

// Reads the whole header into one props object and spreads it over the pages. What the controls
// cannot show, such as the raw type and update kind, is kept in members for onAccept.
void TFileHeaderDlg::loadHeader()
{
    TLDSubFile* subFile = record.subFile;
    TSubFileHeaderProps props;
    props.readFrom(subFile, false);
    const bool mpd = subFile->file && subFile->file->isMPD;
    // Only an unnamed file that is not an MPD gets the placeholder; in an MPD the field stays
    // empty so that a name can be typed.
    placeholderName = props.fileName.isEmpty() && !mpd;
    forceOfficialCtrl->SetValue(false);
    fileNameCtrl->ChangeValue(placeholderName ? wxGetTranslation(newFileName) : str2wx(props.fileName));
    nameTagCtrl->ChangeValue(str2wx(props.name));
    descriptionCtrl->ChangeValue(str2wx(props.description));
    authorCtrl->ChangeValue(str2wx(props.author));
    userCtrl->ChangeValue(str2wx(props.user));
    fillComboBox(licenseCtrl, record.defaults.licenses, props.license);
    isLDrawCtrl->SetValue(props.userIsLDraw);
    syncNameCtrl->SetValue(props.syncName);
    addNameTagCtrl->SetValue(record.defaults.addNameTag);
    // Has to follow the file name, the sync box and placeholderName, as it reads all three. With
    // the box ticked and the file named "car.ldr", a stored tag "old" is shown as "car.ldr".
    syncNameTag();

    const TLDFileTypeInfo& type = props.fileType;
    // Both values go back into the header in onAccept: the type as an input to
    // TLDFileTypeInfo::set, the update kind to tell an original from a file with no kind at all.
    loadedType = type.type;
    loadedUpdateKind = type.updateKind;
    officialCtrl->SetValue(type.official);
    TGrowArray<int> excluded;
    // With some kinds left out, a position in the list is no longer the kind's number, so onAccept
    // reads the entry's client data instead of its position.
    type.getExcludedDisplayKinds(excluded);
    typeCtrl->Clear();
    std::vector<std::string> kindTexts;
    for (int kind = 0; kind < fileTypeKindCount; kind++) kindTexts.push_back(type.displayKindText(kind).toUTF8());
    // The pointers are taken only once kindTexts is complete. While it still grows, its strings
    // can be moved to new memory, and a pointer to the text of a short one would then be left
    // dangling.
    std::vector<const char*> kindNames;
    for (const std::string& text : kindTexts) kindNames.push_back(text.c_str());
    fillEnumChoice(typeCtrl, type.displayKind, kindNames.data(), fileTypeKindCount, &excluded);
    // Gives the combo an empty list to read when there is no library manager.
    static const TWideStringList noThemes;
    fillComboBox(themeCtrl, libMan ? libMan->themeNames : noThemes, props.theme);
    aliasCtrl->SetValue(type.alias);
    physicalColourCtrl->SetValue(type.physicalColour);
    flexibleSectionCtrl->SetValue(type.flexibleSection);
    // A null pointer means that the header has no extra qualifiers.
    extraQualifiersCtrl->ChangeValue(type.extraQualifiers ? str2wx(*type.extraQualifiers) : wxString());
    dateCtrl->ChangeValue(str2wx(type.updateText));
    updateCtrl->SetValue(type.updateKind == ukUpdate);
    categoryCtrl->SetValue(str2wx(props.category));
    // Makes the next visit to the tags page fill the category list; keywordsFilled does the same
    // for the keywords.
    categoriesFilled = false;
    keywordList->Clear();
    for (int i = 0; i < props.keywords.count(); i++) keywordList->Append(str2wx(props.keywords[i]));
    keywordsFilled = false;
    selectChoiceByClientData(bfcCtrl, props.bfcCertify);
    commandCtrl->ChangeValue(str2wx(props.cmdLine));
    historyPage->load(props.history);
    TWideString help;
    props.help.join(help, TWideString("\n"));
    // One help line per text line; onAccept splits the text again with setText.
    helpCtrl->ChangeValue(str2wx(help));
    if (scriptCtrl) scriptCtrl->ChangeValue(str2wx(props.scriptFile));
    // True moves the content's options into its page; onAccept calls the same method with false to
    // write them back.
    if (record.contentPage) record.contentPage->dataIO(true);
}

// Brings the enabled states in line with the current values, so handlers call it after any change
// to the sync box, the keyword field or the keyword list. Focus is asked for only when the dialog
// opens; doing so on each update would pull the user out of the field being typed in.
void TFileHeaderDlg::updateControls(bool focus)
{
    const bool mpd = record.subFile->file && record.subFile->file->isMPD;
    fileNameCtrl->SetEditable(mpd);
    fileNameCtrl->Enable(mpd);
    fileNameCaption->Enable(mpd);
    const bool ownName = !syncNameCtrl->GetValue();
    nameTagCtrl->Enable(ownName);
    nameTagCaption->Enable(ownName);
    if (focus) {
        // Takes the first field that can be edited: the file name in an MPD, else the name tag
        // unless it is synced, else the description.
        if (mpd) {
            fileNameCtrl->SetFocus();
        } else if (ownName) {
            nameTagCtrl->SetFocus();
        } else {
            descriptionCtrl->SetFocus();
        }
    }
    // Blanks alone do not count: a field holding three spaces strips to an empty text and leaves
    // "Add" disabled.
    keywordAdd->Enable(!keywordCtrl->GetValue().Strip(wxString::trailing).IsEmpty());
    keywordRemove->Enable(keywordList->GetSelection() != wxNOT_FOUND);
}

// Copies the file name to the name tag while the sync box is ticked and does nothing otherwise.
// For a placeholder the target is empty, so "[New file]" does not become a name tag.
void TFileHeaderDlg::syncNameTag()
{
    if (!syncNameCtrl->GetValue()) return;
    const wxString target = placeholderName ? wxString() : fileNameCtrl->GetValue();
    if (target != nameTagCtrl->GetValue()) nameTagCtrl->ChangeValue(target);
}

// Lets the sub-file correct the typed name and shows the note when the name is not unique.
// onAccept relies on this, since it takes the note's visibility as the result of the check.
void TFileHeaderDlg::onFileNameLeft()
{
    // Outside MPD files the field is disabled, so the check is skipped and the note stays hidden.
    if (placeholderName || !fileNameCtrl->IsEnabled()) return;
    TWideString name = wx2str(fileNameCtrl->GetValue());
    const TWideString typed = name;
    const bool unique = record.subFile->fixSubFileName(name);
    // fixSubFileName works on name in place, so the copy in typed tells whether it changed. The
    // corrected text sends no event, hence the explicit sync.
    if (!(name == typed)) {
        fileNameCtrl->ChangeValue(str2wx(name));
        syncNameTag();
    }
    // Stops when the note is already right, which avoids a new layout on each loss of focus. For a
    // unique name with the note hidden, false == !true holds and the method returns.
    if (uniqueNote->IsShown() == !unique) return;
    uniqueNote->Show(!unique);
    showKindCtrl->Show(unique);
    // A hidden control takes no space in a sizer, so swapping the two leaves wrong positions until
    // the row is laid out again.
    buttonRow->Layout();
    Layout();
}

// The corrected name goes back into the field only when fixFileName returns false; otherwise the
// field keeps the text as typed.
void TFileHeaderDlg::onNameTagLeft()
{
    TWideString name = wx2str(nameTagCtrl->GetValue());
    if (!name.fixFileName(L'_')) nameTagCtrl->ChangeValue(str2wx(name));
}

// Delays fetching categories and keywords until the tags page is opened, and the flags limit it to
// once per load. While the inventories are missing the flags stay false, so a later visit tries
// again. The event is skipped first so that the notebook still handles it.
void TFileHeaderDlg::onPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    if (finished || event.GetSelection() != hpTags || !inventoriesReady()) return;
    if (!categoriesFilled) {
        TWideStringList categories(true);
        libMan->getInventoryCategories(categories);
        fillComboBox(categoryCtrl, categories, TWideString());
        categoriesFilled = true;
    }
    if (!keywordsFilled) {
        TWideStringList keywords(true);
        libMan->getInventoryKeywords(keywords);
        fillComboBox(keywordCtrl, keywords, TWideString());
        keywordsFilled = true;
    }
}

void TFileHeaderDlg::onAddKeyword()
{
    keywordList->Append(keywordCtrl->GetValue());
    updateControls(false);
}

// The index is tested because wxListBox::Delete does not accept wxNOT_FOUND. The update afterwards
// disables "Remove" when the deletion leaves nothing selected.
void TFileHeaderDlg::onRemoveKeyword()
{
    const int selected = keywordList->GetSelection();
    if (selected != wxNOT_FOUND) keywordList->Delete(selected);
    updateControls(false);
}

// Takes effect at once and survives "Discard". An empty field clears the default, after which
// storeAcceptedDefaults may offer an author again. The callback is optional, so without one the
// change lives only in the record.
void TFileHeaderDlg::onUseAuthorAsDefault()
{
    record.defaults.author = trimmedText(authorCtrl->GetValue());
    if (record.storeDefaults) record.storeDefaults();
}

// The user name and its LDraw mark are one setting and are stored together, so the mark cannot end
// up with another name.
void TFileHeaderDlg::onUseUserAsDefault()
{
    record.defaults.user = trimmedText(userCtrl->GetValue());
    record.defaults.userIsLDraw = isLDrawCtrl->GetValue();
    if (record.storeDefaults) record.storeDefaults();
}

// An empty licence clears the default but is kept out of the list of choices; addUnique keeps a
// known one from being listed twice.
void TFileHeaderDlg::onUseLicenseAsDefault()
{
    record.defaults.license = trimmedText(licenseCtrl->GetValue());
    if (!record.defaults.license.isEmpty()) record.defaults.licenses.addUnique(record.defaults.license);
    if (record.storeDefaults) record.storeDefaults();
}

// Overwrites the author, user, LDraw mark and licence, also with empty defaults. It changes only
// the fields; the header follows on accept.
void TFileHeaderDlg::onLoadDefaults()
{
    authorCtrl->ChangeValue(str2wx(record.defaults.author));
    userCtrl->ChangeValue(str2wx(record.defaults.user));
    isLDrawCtrl->SetValue(record.defaults.userIsLDraw);
    licenseCtrl->SetValue(str2wx(record.defaults.license));
}

// Each early return leaves the dialog open with the fields as they are. The order is fixed: check
// the names, gather the values, apply the header, store the content page, and only then update the
// defaults and report success, so a refused header never changes the defaults here.
void TFileHeaderDlg::onAccept()
{
    // What leaving the two name fields does happens before the checks, also
    // when the focus never was in them.
    onFileNameLeft();
    // A synced tag is disabled and follows the file name, so it is not corrected on its own.
    if (nameTagCtrl->IsEnabled()) onNameTagLeft();
    if (uniqueNote->IsShown()) {
        if (envMan) envMan->runMessage(TWideString(uniqueNameText), TWideString("Message"));
        fileNameCtrl->SetFocus();
        return;
    }
    TWideStringList keywords;
    for (unsigned i = 0; i < keywordList->GetCount(); i++) keywords.add(wx2str(keywordList->GetString(i)));
    TWideStringList help;
    help.setText(wx2str(helpCtrl->GetValue()), false);
    THistoryList history;
    historyPage->store(history);
    const bool update = updateCtrl->GetValue();
    const TWideString date = wx2str(dateCtrl->GetValue());
    // A ticked box makes it an update, with or without a date. Unticked, a date such as "2020-05"
    // makes it an original, and so does a header that was loaded as one, even without a date. A
    // loaded update that is unticked and has its date cleared ends as ukNone.
    int updateKind = ukNone;
    if (update) {
        updateKind = ukUpdate;
    } else if (loadedUpdateKind == ukOriginal || !date.isEmpty()) {
        updateKind = ukOriginal;
    }
    TLDFileTypeInfo fileType;
    // loadedType goes in beside the chosen display kind, because the choice holds only the kind
    // and not the type the header was read with.
    fileType.set(getChoiceClientData(typeCtrl, 0), officialCtrl->GetValue(), date, updateKind, aliasCtrl->GetValue(),
                 physicalColourCtrl->GetValue(), flexibleSectionCtrl->GetValue(),
                 trimmedText(extraQualifiersCtrl->GetValue()), loadedType);
    const TWideString theme = trimmedText(themeCtrl->GetValue());
    // A theme typed by hand joins the list that loadHeader fills the combo from, so the next
    // header dialog offers it.
    if (!theme.isEmpty() && libMan) libMan->themeNames.addUnique(theme);
    const TWideString author = trimmedText(authorCtrl->GetValue());
    const TWideString user = trimmedText(userCtrl->GetValue());
    const TWideString license = trimmedText(licenseCtrl->GetValue());
    // The file name and name tag keep their outer blanks, while the other single-line texts are
    // trimmed. Most arguments are texts passed by position, so swapping two of them still compiles
    // and puts the values in the wrong header lines.
    const TSubFileHeaderProps props(
        lineText(fileNameCtrl->GetValue()), lineText(nameTagCtrl->GetValue()), trimmedText(descriptionCtrl->GetValue()),
        author, user, theme, trimmedText(categoryCtrl->GetValue()),
        scriptCtrl ? trimmedText(scriptCtrl->GetValue()) : TWideString(), license, trimmedText(commandCtrl->GetValue()),
        fileType, keywords, help, history, getChoiceClientData(bfcCtrl, 0), syncNameCtrl->GetValue(), isLDrawCtrl->GetValue(),
        forceOfficialCtrl->GetValue(), scriptTemplateApplied);
    // Without a callback there is nowhere to put the header, which counts as a refusal.
    if (!record.apply || !record.apply(props)) return;
    // Runs after the header has been applied; a false result keeps the dialog open and leaves the
    // defaults alone.
    if (record.contentPage && !record.contentPage->dataIO(false)) return;
    storeAcceptedDefaults(author, user, isLDrawCtrl->GetValue(), license);
    accepted = true;
    // EndModal is valid only for a dialog shown with ShowModal; in other runs accepted alone
    // carries the result.
    if (IsModal()) EndModal(wxID_OK);
}

// Takes over the two settings that belong to the dialog itself, then offers the accepted author
// and licence as defaults where none are set. With a default author present and no default
// licence, only the licence is asked about.
void TFileHeaderDlg::storeAcceptedDefaults(const TWideString& author, const TWideString& user, bool userIsLDraw,
                                           const TWideString& license)
{
    THeaderDlgDefaults& defaults = record.defaults;
    defaults.addNameTag = addNameTagCtrl->GetValue();
    // compare returns 0 for equal texts, so the program's own author name is not offered.
    const bool askAuthor = defaults.author.isEmpty() && !author.isEmpty() && author.compare(programAuthor, true) != 0;
    // The tests run from left to right, so the notice appears only when there is something to
    // offer. On a yes the user and the LDraw mark come along, even when the user is empty, so they
    // always belong to the stored author.
    if (askAuthor && envMan && envMan->runNagMsg(noticeUseAsDefAuthor)) {
        defaults.author = author;
        defaults.user = user;
        defaults.userIsLDraw = userIsLDraw;
    }
    if (defaults.license.isEmpty() && !license.isEmpty() && envMan && envMan->runNagMsg(noticeUseAsDefLicense)) {
        defaults.license = license;
        defaults.licenses.addUnique(license);
    }
    // Read from the choice even while the note hides it, since hiding a control keeps its
    // selection.
    defaults.showKind = getChoiceClientData(showKindCtrl, 0);
    // Called even when both notices are declined, because the name tag and show settings may have
    // changed.
    if (record.storeDefaults) record.storeDefaults();
}

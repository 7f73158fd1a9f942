#include "app/dialogs/library/file_cleanup_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>

#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/library/cleanup_templates_dlg.h"
#include "app/dialogs/library/omr_prefix_dlg.h"
#include "app/shell/env_manager.h"
#include "app/shell/window_icon.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/file_cleanup_template.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/lines/new_line_defaults.h"

namespace {

constexpr int fcBorder = 5;
const int fcCellFlags = wxALL | wxALIGN_CENTER_VERTICAL;
constexpr int fcUserWidth = 125;
constexpr int fcLicenseWidth = 450;
// What "Detect" asks of the names: shared by two at least, three characters long.
constexpr int detectMinNames = 2;
constexpr int detectMinLength = 3;

// The "Remove subfiles" entries by value.
constexpr int sfDelCount = 4;
const char* const sfDelTexts[sfDelCount] = {"None", "All not used by main subfile.", "All non used embedded parts",
                                            "All embedded parts"};

void fcCaption(wxWindow* parent, wxSizer* grid, const char* caption)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption)), 0, fcCellFlags, fcBorder);
}

wxCheckBox* fcBox(wxWindow* parent, wxSizer* row, const char* caption, const char* name, const char* tip)
{
    auto* box = new wxCheckBox(parent, wxID_ANY, wxGetTranslation(caption), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, name);
    box->SetToolTip(wxGetTranslation(tip));
    row->Add(box, 0, fcCellFlags, fcBorder);
    return box;
}

wxTextCtrl* fcField(wxWindow* parent, wxSizer* row, const char* name, const char* tip, int width, int stretch)
{
    wxTextCtrl* field = makeNamedField(parent, name, tip, width);
    row->Add(field, stretch, fcCellFlags, fcBorder);
    return field;
}

wxButton* fcButton(wxWindow* parent, wxSizer* row, const char* caption, const char* name, const char* tip,
                   int id = wxID_ANY)
{
    wxButton* button = makeNamedButton(parent, id, caption, name, tip);
    row->Add(button, 0, fcCellFlags, fcBorder);
    return button;
}

// A row of the grid: its caption, then a horizontal box for its controls.
wxBoxSizer* fcRow(wxWindow* parent, wxSizer* grid, const char* caption)
{
    fcCaption(parent, grid, caption);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(row, 1, wxEXPAND);
    return row;
}

void comboTextIO(wxComboBox* combo, TWideString& value, bool store)
{
    if (store) value = wx2str(combo->GetValue());
    else combo->ChangeValue(str2wx(value));
}

}  // namespace

bool TFileCleanupDlg::execute(wxWindow* parent, TFileCleanupTemplate& options, const TWideStringList& licenses)
{
    if (!toolkitCanShow("dialog")) return false;
    TFileCleanupDlg dialog(parent, licenses);
    dialog.optionsIO(options, false);
    if (!runPagedDialog(dialog, title(), dialog.shownText(), dialog.acceptButton, dialog.accepted)) return false;
    dialog.optionsIO(options, true);
    return true;
}

TFileCleanupDlg::TFileCleanupDlg(wxWindow* parent, const TWideStringList& licenses)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "fileCleanup")
{
    auto* root = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2);
    grid->AddGrowableCol(1);
    buildRows(grid, licenses);
    root->Add(grid, 1, wxEXPAND | wxALL, fcBorder);
    buildButtons(root);
    refitOnEachShow(*this);
    SetSizerAndFit(root);
    setWindowIcon(this);
    Centre(wxBOTH);
}

void TFileCleanupDlg::buildRows(wxSizer* grid, const TWideStringList& licenses)
{
    wxBoxSizer* row = fcRow(this, grid, "Remove prefix");
    prefixDel = fcField(this, row, "removePrefix", "(file) name prefix to remove from all subfiles.", wxDefaultCoord, 1);
    fcButton(this, row, "Detect", "detect", "Determine the current most common prefix.")
        ->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onDetect(); });
    row = fcRow(this, grid, "Add prefix");
    prefixAdd = fcField(this, row, "addPrefix", "(file) name prefix to maintain for all subfiles.", wxDefaultCoord, 1);
    fcButton(this, row, "OMR ..", "omrPrefix", "Construct a prefix using the OMR set name format.")
        ->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onOmrPrefix(); });
    row = fcRow(this, grid, "Embed");
    embedUnOffParts = fcBox(this, row, "Unofficial parts", "embedUnOffParts", "Embed all used unofficial parts");
    embedOffParts = fcBox(this, row, "Official parts", "embedOffParts", "Embed all used official parts");
    row = fcRow(this, grid, "Remove redirections");
    subtMov = fcBox(this, row, "~Moved", "subtMov", "Replace all '~moved to' parts with their targets.");
    subtAlias = fcBox(this, row, "Alias", "subtAlias", "Replace all alias parts with their targets.");
    subtCol = fcBox(this, row, "Coloured", "subtCol", "Replace all physiclally coloured parts with their targets.");
    row = fcRow(this, grid, "Remove subfiles");
    sfDel = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator, "sfDel");
    sfDel->SetToolTip(wxGetTranslation("Selects how to handle unused subfiles."));
    fillEnumChoice(sfDel, csdNone, sfDelTexts, sfDelCount);
    row->Add(sfDel, 0, fcCellFlags, fcBorder);
    row = fcRow(this, grid, "Header options");
    forceLineOrder = fcBox(this, row, "Official order", "forceLineOrder",
                           "Force the offical (OMR) header line order in all subfiles.");
    syncName = fcBox(this, row, "Sync name", "syncName", "Sync name metas with the subfile filenames.");
    syncDescr = fcBox(this, row, "Sync description", "syncDescr",
                      "Sets the description of subfiles based upon its filename (confirm OMR rules)");
    row = fcRow(this, grid, "Author");
    author = fcField(this, row, "author", "Full author name.", wxDefaultCoord, 1);
    user = fcField(this, row, "user", "Author username", fcUserWidth, 0);
    userIsLDraw = fcBox(this, row, "LDraw user", "userIsLDraw", "The given user name is one registered at LDraw.org.");
    forceAuthor = fcBox(this, row, "Update existing", "forceAuthor",
                        "If checked author metas will be updated when they already exist.");
    row = fcRow(this, grid, "License");
    license = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(fcLicenseWidth, wxDefaultCoord), 0,
                             nullptr, wxCB_DROPDOWN, wxDefaultValidator, "license");
    license->SetToolTip(wxGetTranslation("Select the license to use for subfiles."));
    fillComboBox(license, licenses, TWideString());
    row->Add(license, 1, fcCellFlags, fcBorder);
    forceLicense = fcBox(this, row, "Update existing", "forceLicense",
                         "If checked license metas will be updated when they already exist.");
}

void TFileCleanupDlg::buildButtons(wxSizer* root)
{
    auto* row = new wxGridSizer(1, 0, 0, 0);
    auto add = [&](int id, const char* caption, const char* name, const char* tip) {
        wxButton* button = makeNamedButton(this, id, caption, name, tip);
        row->Add(button, 0, wxALL | wxEXPAND, fcBorder);
        return button;
    };
    acceptButton = add(wxID_ANY, "Accept", "accept", "Accept and apply");
    acceptButton->SetDefault();
    acceptButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onAccept(); });
    add(wxID_CANCEL, "Discard", "discard", "Close without saving changes");
    add(wxID_ANY, "Clear settings", "clear", "Reset / clear the settings")
        ->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onClear(); });
    add(wxID_ANY, "OMR settings", "omrSettings", "Load OMR (Official Model Repository) settings .")
        ->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onOmrSettings(); });
    add(wxID_ANY, "Use default author", "defaultAuthor", "Load the default author settings")
        ->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onDefaultAuthor(); });
    add(wxID_ANY, "Templates", "templates", "Manage templates and default options")
        ->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onTemplates(); });
    root->Add(row, 0, wxEXPAND | wxALL, fcBorder);
}

void TFileCleanupDlg::optionsIO(TFileCleanupTemplate& options, bool store)
{
    if (store) options.file = target;
    else target = options.file;
    textFieldIO(prefixDel, options.prefixDel, store);
    textFieldIO(prefixAdd, options.prefixAdd, store);
    checkBoxIO(embedUnOffParts, options.embedUnOffParts, store);
    checkBoxIO(embedOffParts, options.embedOffParts, store);
    checkBoxIO(subtMov, options.subtMov, store);
    checkBoxIO(subtAlias, options.subtAlias, store);
    checkBoxIO(subtCol, options.subtCol, store);
    choiceDataIO(sfDel, options.sfDel, store);
    checkBoxIO(forceLineOrder, options.forceLineOrder, store);
    checkBoxIO(syncName, options.syncName, store);
    checkBoxIO(syncDescr, options.syncDescr, store);
    textFieldIO(author, options.author, store);
    textFieldIO(user, options.user, store);
    checkBoxIO(userIsLDraw, options.userIsLDraw, store);
    checkBoxIO(forceAuthor, options.forceAuthor, store);
    comboTextIO(license, options.license, store);
    checkBoxIO(forceLicense, options.froceLicense, store);
}

void TFileCleanupDlg::onAccept()
{
    TFileCleanupTemplate shown;
    optionsIO(shown, true);
    if (!shown.hasWork()) {
        if (envMan) envMan->runMessage(TWideString("Nothing to do given the current options."), TWideString("Message"));
        return;
    }
    accepted = true;
    if (IsModal()) EndModal(wxID_OK);
}

void TFileCleanupDlg::onClear()
{
    TFileCleanupTemplate cleared;
    cleared.file = target;
    optionsIO(cleared, false);
}

void TFileCleanupDlg::onOmrSettings()
{
    TFileCleanupTemplate preset;
    preset.file = target;
    preset.setDefaults();
    // Only an accepted set name brings the preset in.
    if (!TOmrPrefixDlg::execute(this, preset.prefixAdd)) return;
    optionsIO(preset, false);
}

void TFileCleanupDlg::onDetect()
{
    TWideString prefix;
    if (!target || !target->getCommonNamePrefix(prefix, detectMinNames, detectMinLength)) prefix = TWideString();
    prefixDel->ChangeValue(str2wx(prefix));
}

void TFileCleanupDlg::onOmrPrefix()
{
    TWideString prefix = wx2str(prefixAdd->GetValue());
    if (TOmrPrefixDlg::execute(this, prefix)) prefixAdd->ChangeValue(str2wx(prefix));
}

void TFileCleanupDlg::onDefaultAuthor()
{
    const TNewLineDefaults* defaults = newLineDefaults();
    author->ChangeValue(defaults ? str2wx(defaults->author()) : wxString());
    user->ChangeValue(defaults ? str2wx(defaults->user()) : wxString());
    userIsLDraw->SetValue(defaults && defaults->userIsLDraw());
}

void TFileCleanupDlg::onTemplates()
{
    TFileCleanupTemplate shown;
    optionsIO(shown, true);
    if (TCleanupTemplatesDlg::execute(this, shown)) optionsIO(shown, false);
}

TWideString TFileCleanupDlg::shownText()
{
    TFileCleanupTemplate shown;
    optionsIO(shown, true);
    auto quoted = [](const char* name, const TWideString& value) {
        return std::string(name) + "=\"" + value.toUTF8() + "\" ";
    };
    auto flag = [](const char* name, bool value) { return std::string(name) + (value ? "=1 " : "=0 "); };
    const std::string text = quoted("removePrefix", shown.prefixDel) + quoted("addPrefix", shown.prefixAdd) +
                             flag("embedUnOffParts", shown.embedUnOffParts) + flag("embedOffParts", shown.embedOffParts) +
                             flag("subtMov", shown.subtMov) + flag("subtAlias", shown.subtAlias) +
                             flag("subtCol", shown.subtCol) + "sfDel=" + std::to_string(shown.sfDel) + " " +
                             flag("forceLineOrder", shown.forceLineOrder) + flag("syncName", shown.syncName) +
                             flag("syncDescr", shown.syncDescr) + quoted("author", shown.author) +
                             quoted("user", shown.user) + flag("userIsLDraw", shown.userIsLDraw) +
                             flag("forceAuthor", shown.forceAuthor) + quoted("license", shown.license) +
                             flag("forceLicense", shown.froceLicense);
    return TWideString(text.substr(0, text.size() - 1), true);
}

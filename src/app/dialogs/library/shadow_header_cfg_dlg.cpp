/*
 * Edits the shadow header options, with the format choice deciding which of the controls the user
 * may change. controlsIO moves values between a record and the controls in either direction, and
 * onFormat uses it on a temporary record to show what the official format fixes. Scripted input
 * sets the same controls word by word, and shownText describes their state. The shared
 * runOptionsDlg drives the dialog for execute.
 */
#include "app/dialogs/library/shadow_header_cfg_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/dlg_control_values.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/prefs/options_dlg_run.h"
#include "app/shell/window_icon.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/shadow_header_cfg.h"

namespace {

constexpr int shadowBorder = 5;
constexpr int authorWidth = 400;
constexpr int shadowRows = 7;
// The spin control starts with a wide range; the cool-down's own range is
// set once the controls are built.
constexpr int spinStartMax = 100;
// The limits, both included, that the constructor gives to the cool-down control.
constexpr int minCoolDown = 1;
constexpr int maxCoolDown = 7;
const int shadowCellFlags = wxALL | wxALIGN_CENTER_VERTICAL;

void addShadowCaption(wxWindow* parent, wxSizer* grid, const char* caption)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption)), 0, shadowCellFlags, shadowBorder);
}

// The parent window owns the box, so the pointer kept by the dialog must not be deleted. The name
// is the untranslated window name.
wxCheckBox* addBox(wxWindow* parent, wxSizer* row, const char* caption, const char* name)
{
    auto* box = new wxCheckBox(parent, wxID_ANY, wxGetTranslation(caption), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, name);
    row->Add(box, 0, shadowCellFlags, shadowBorder);
    return box;
}

// A whole number, or false.
bool readWholeNumber(const std::string& text, int& out)
{
    // strtol leaves end at the first character it cannot use: for "12x" that is the x, and the
    // text is refused. On failure out keeps its old value.
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The empty text needs its own test, because strtol stops at its terminator too and it would
    // pass as 0.
    if (text.empty() || *end != '\0') return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

// The licences are handed on by address; the constructor copies them into the combo box, so the
// dialog does not refer to the list afterwards.
bool TShadowHeaderCfgDlg::execute(wxWindow* parent, TShadowHeaderCfg& options, const TWideStringList& licenses)
{
    return runOptionsDlg<TShadowHeaderCfgDlg>(parent, options, &licenses);
}

// licenses must not be null, as it is read without a test. The controls hold no record values
// until controlsIO loads them.
TShadowHeaderCfgDlg::TShadowHeaderCfgDlg(wxWindow* parent, const TWideStringList* licenses)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "shadowHeaderOptions")
{
    auto* root = new wxBoxSizer(wxVERTICAL);
    // The seven rows are Format, Author, User, License, Force, Options and History, each a caption
    // and one cell. Another row needs shadowRows raised as well.
    auto* grid = new wxFlexGridSizer(shadowRows, 2, 0, 0);
    grid->AddGrowableCol(1);

    addShadowCaption(this, grid, "Format");
    auto* formats = new wxBoxSizer(wxHORIZONTAL);
    // This button opens the radio group and the official one joins it, so choosing either clears
    // the other.
    custom = new wxRadioButton(this, wxID_ANY, wxGetTranslation("Custom"), wxDefaultPosition, wxDefaultSize,
                               wxRB_GROUP, wxDefaultValidator, "custom");
    official = new wxRadioButton(this, wxID_ANY, wxGetTranslation("Official"), wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "official");
    formats->Add(custom, 0, shadowCellFlags, shadowBorder);
    formats->Add(official, 0, shadowCellFlags, shadowBorder);
    grid->Add(formats, 1, wxEXPAND);

    addShadowCaption(this, grid, "Author");
    author = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(authorWidth, wxDefaultCoord), 0,
                            wxDefaultValidator, "author");
    grid->Add(author, 1, wxALL | wxEXPAND, shadowBorder);

    addShadowCaption(this, grid, "User");
    auto* userRow = new wxBoxSizer(wxHORIZONTAL);
    user = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "user");
    userRow->Add(user, 1, shadowCellFlags, shadowBorder);
    userIsLDraw = addBox(this, userRow, "LDraw user", "userIsLDraw");
    grid->Add(userRow, 1, wxEXPAND);

    addShadowCaption(this, grid, "License");
    // Created without wxCB_READONLY, so the user may type a licence that is not in the list; this
    // is why the text and not a list index is stored.
    license = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                             wxDefaultValidator, "license");
    grid->Add(license, 1, wxALL | wxEXPAND, shadowBorder);

    addShadowCaption(this, grid, "Force");
    auto* forceRow = new wxBoxSizer(wxHORIZONTAL);
    forceDescr = addBox(this, forceRow, "Description", "forceDescr");
    forceAuthor = addBox(this, forceRow, "Author", "forceAuthor");
    forceLic = addBox(this, forceRow, "License", "forceLic");
    grid->Add(forceRow, 1, wxEXPAND);

    addShadowCaption(this, grid, "Options");
    auto* optionsRow = new wxBoxSizer(wxHORIZONTAL);
    delEmptyFile = addBox(this, optionsRow, "Delete empty files on disk", "delEmptyFile");
    grid->Add(optionsRow, 1, wxEXPAND);

    addShadowCaption(this, grid, "History");
    auto* historyRow = new wxBoxSizer(wxHORIZONTAL);
    historyRow->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation("Cool down")), 0, shadowCellFlags,
                    shadowBorder);
    coolDown = new wxSpinCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0,
                              spinStartMax, 0, "hisCoolDown");
    historyRow->Add(coolDown, 0, shadowCellFlags, shadowBorder);
    grid->Add(historyRow, 1, wxEXPAND);
    root->Add(grid, 1, wxEXPAND, 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Since the id is wxID_ANY, the toolkit does not treat this as its OK button, and the handler
    // bound below ends the dialog itself. Nothing is checked on accepting.
    auto* accept = new wxButton(this, wxID_ANY, wxGetTranslation("Accept"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "accept");
    accept->SetDefault();
    buttons->Add(accept, 0, wxALL, shadowBorder);
    auto* cancel = new wxButton(this, wxID_CANCEL, wxGetTranslation("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "cancel");
    cancel->SetToolTip(wxGetTranslation("Close without saving changes"));
    buttons->Add(cancel, 0, wxALL, shadowBorder);
    root->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL, 0);

    // These handlers answer the user's clicks only. SetValue on a radio button sends no such
    // event, so controlsIO can set the format from within onFormat without calling it again.
    for (wxRadioButton* radio : {custom, official}) radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { onFormat(); });
    accept->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    license->Clear();
    for (int i = 0; i < licenses->count(); i++) license->Append(str2wx((*licenses)[i]));
    // Narrows the control from its starting 0 to 100 before any record is loaded, so values set
    // later meet the real limits.
    coolDown->SetRange(minCoolDown, maxCoolDown);
    refitOnEachShow(*this);

    SetSizerAndFit(root);
    setWindowIcon(this);
    // Takes the fitted size as the smallest one, so it has to follow SetSizerAndFit.
    SetMinSize(GetSize());
}

// Copies each option in the direction given by store. Loading also refreshes which controls are
// enabled; storing changes no control, so it can be used just to read the present state.
void TShadowHeaderCfgDlg::controlsIO(TShadowHeaderCfg& options, bool store)
{
    if (store) {
        // The format has two states here: whatever is not custom is stored as official, and on
        // loading whatever is not shfFree selects the official button.
        options.format = custom->GetValue() ? shfFree : shfOfficial;
    } else {
        (options.format == shfFree ? custom : official)->SetValue(true);
    }
    textFieldIO(author, options.author, store);
    textFieldIO(user, options.user, store);
    if (store) {
        options.license = wx2str(license->GetValue());
    } else {
        license->SetValue(str2wx(options.license));
    }
    checkBoxIO(forceDescr, options.forceDescr, store);
    checkBoxIO(forceAuthor, options.forceAuthor, store);
    checkBoxIO(forceLic, options.forceLic, store);
    checkBoxIO(userIsLDraw, options.userIsLDraw, store);
    checkBoxIO(delEmptyFile, options.delEmptyFile, store);
    if (store) {
        options.hisCoolDown = coolDown->GetValue();
    } else {
        coolDown->SetValue(options.hisCoolDown);
        // Comes after the format button has been set, because updateEnabled reads the format from
        // that button and not from the record.
        updateEnabled();
    }
}

// Locks the licence, the user, the LDraw user box and the three force boxes in the official
// format. The author, the deletion of empty files and the cool-down stay open in both formats.
void TShadowHeaderCfgDlg::updateEnabled()
{
    const bool free = !official->GetValue();
    for (wxWindow* control : std::initializer_list<wxWindow*>{license, forceDescr, forceAuthor, forceLic, userIsLDraw,
                                                              user}) {
        control->Enable(free);
    }
}

void TShadowHeaderCfgDlg::onFormat()
{
    // The official format shows the values it fixes; going back to the
    // custom format keeps what is shown and only frees the controls.
    TShadowHeaderCfg shown;
    // Gives the temporary record defined values first; reading the controls then replaces those
    // that have a control. The caller's record is not involved.
    shown.setDefaults();
    controlsIO(shown, true);
    if (shown.format == shfOfficial) {
        // Changes only the temporary record, so what the user entered in options it does not fix
        // is shown again unchanged.
        shown.setOfficialDefaults();
        controlsIO(shown, false);
    } else {
        // The official branch gets this call through controlsIO; here nothing is loaded, so it has
        // to be made directly.
        updateEnabled();
    }
}

// The splitting into words is left to applyScriptedWords, which gets the title along with the
// text; the lambda reports for a word whether it could be applied.
void TShadowHeaderCfgDlg::applyScripted(const std::string& value)
{
    applyScriptedWords(value, title(), [this](const std::string& word) { return applyScriptedWord(word); });
}

// Takes one name=value word: "hisCoolDown=3" splits at position 11 into the name and "3". The
// split is at the first equals sign, so a value may contain others. A word without one gives
// false.
bool TShadowHeaderCfgDlg::applyScriptedWord(const std::string& word)
{
    const size_t equals = word.find('=');
    if (equals == std::string::npos) return false;
    const std::string name = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    // The licence box and the spin control, which the shared setter does
    // not know; the rest goes through it.
    if (name == "license" || name == "hisCoolDown") {
        // The two pointer types are unrelated to each other, so one is cast to their common base
        // to let the conditional expression compile.
        wxWindow* control = name == "license" ? static_cast<wxWindow*>(license) : coolDown;
        // A script may not change what the user could not: in the official format the licence box
        // is disabled and its word is refused, while the cool-down is still accepted.
        if (!control->IsEnabled()) return false;
        if (control == license) {
            // The text is taken as UTF-8, matching the utf8_string calls in shownText.
            license->SetValue(wxString::FromUTF8(value));
            return true;
        }
        int days = 0;
        // Text such as "3d" is refused before the control is touched, so the earlier value stays.
        if (!readWholeNumber(value, days)) return false;
        // The control keeps to its range, as it does for the user.
        coolDown->SetValue(days);
        return true;
    }
    // The setter's result is passed on, so a word it turns down counts as not applied.
    return setControlValue(this, name, value);
}

// Describes the controls and not a record, so the values have to be loaded first. The text begins
// like "format=custom author=" and ends with the cool-down, for example "hisCoolDown=3".
TWideString TShadowHeaderCfgDlg::shownText() const
{
    // The radio pair is written as a single word named format, unlike the other words, which carry
    // the window names of their controls.
    std::string shown = std::string("format=") + (official->GetValue() ? "official" : "custom");
    const std::pair<const char*, wxTextCtrl*> fields[] = {{"author", author}, {"user", user}};
    for (const auto& [name, field] : fields) shown += std::string(" ") + name + "=" + field->GetValue().utf8_string();
    shown += " license=" + license->GetValue().utf8_string();
    const std::pair<const char*, wxCheckBox*> boxes[] = {{"userIsLDraw", userIsLDraw}, {"forceDescr", forceDescr},
                                                         {"forceAuthor", forceAuthor}, {"forceLic", forceLic},
                                                         {"delEmptyFile", delEmptyFile}};
    for (const auto& [name, box] : boxes) shown += std::string(" ") + name + (box->GetValue() ? "=1" : "=0");
    shown += " hisCoolDown=" + std::to_string(coolDown->GetValue());
    return TWideString(shown, true);
}

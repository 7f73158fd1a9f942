#include "app/dialogs/library/cleanup_templates_dlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/dialogs/kit/dialog_build.h"
#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/env_manager.h"
#include "app/shell/window_icon.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/file_cleanup_template.h"
#include "library/ld_library_manager.h"

namespace {

constexpr int ctBorder = 5;
const char* const newTemplateEntry = "[New template]";
const char* const nameQuestion = "New template name";
const char* const nameTaken = "Name must be unique.";

struct TNamedTemplate {
    TWideString name;
    TFileCleanupTemplate* record;
};

// The library's templates by name, compared character by character.
std::vector<TNamedTemplate> sortedTemplates()
{
    std::vector<TNamedTemplate> sorted;
    if (!libMan) return sorted;
    TWideStringList names;
    libMan->copyCleanUpTemplateNames(names, true);
    for (int i = 0; i < names.count(); i++) {
        sorted.push_back({names[i], static_cast<TFileCleanupTemplate*>(names.getObject(i))});
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TNamedTemplate& a, const TNamedTemplate& b) { return a.name.compare(b.name, false) < 0; });
    return sorted;
}

bool nameIsFree(const TWideString& name, int skip)
{
    if (name.isEmpty() || !libMan) return false;
    for (int i = 0; i < libMan->cleanUpTemplates.count(); i++) {
        if (i != skip && libMan->cleanUpTemplates[i].compare(name, true) == 0) return false;
    }
    return true;
}

void tell(const std::string& text)
{
    if (envMan) envMan->runMessage(TWideString(text, true), TWideString("Message"));
}

}  // namespace

bool TCleanupTemplatesDlg::execute(wxWindow* parent, TFileCleanupTemplate& options)
{
    if (!toolkitCanShow("dialog")) return false;
    TCleanupTemplatesDlg dialog(parent, options);
    return runPagedDialog(dialog, title(), dialog.shownText(), dialog.loadButton, dialog.loaded);
}

TCleanupTemplatesDlg::TCleanupTemplatesDlg(wxWindow* parent, TFileCleanupTemplate& options)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "cleanupTemplates"),
      options(options)
{
    auto* root = new wxBoxSizer(wxVERTICAL);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation("Name")), 0, wxALL | wxALIGN_CENTER_VERTICAL,
                 ctBorder);
    names = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator, "template");
    nameRow->Add(names, 1, wxALL | wxALIGN_CENTER_VERTICAL, ctBorder);
    root->Add(nameRow, 0, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto add = [&](int id, const char* caption, const char* name, const char* tip) {
        wxButton* button = makeNamedButton(this, id, caption, name, tip);
        buttons->Add(button, 0, wxALL, ctBorder);
        return button;
    };
    wxButton* save = add(wxID_ANY, "Save", "save", "Save current options to the selected template");
    loadButton = add(wxID_ANY, "Load", "load", "Load the options of the selected template");
    renameButton = add(wxID_ANY, "Rename", "rename", "Change the name of the selected template");
    deleteButton = add(wxID_ANY, "Delete", "delete", "Remove the selected template");
    wxButton* makeDefault = add(wxID_ANY, "Default", "default", "Use the selected template as the default options");
    add(wxID_CANCEL, "Close", "close", "Close the templates dialog");
    root->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);

    names->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { updateButtons(); });
    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onSave(); });
    loadButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onLoad(); });
    renameButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onRename(); });
    deleteButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onDelete(); });
    makeDefault->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onDefault(); });
    refreshList(nullptr);
    refitOnEachShow(*this);
    SetSizerAndFit(root);
    setWindowIcon(this);
    Centre(wxBOTH);
}

void TCleanupTemplatesDlg::refreshList(const TFileCleanupTemplate* select)
{
    const TFileCleanupTemplate* wanted = select ? select : selectedTemplate();
    names->Clear();
    names->Append(wxGetTranslation(newTemplateEntry), static_cast<void*>(nullptr));
    int selection = 0;
    for (const TNamedTemplate& entry : sortedTemplates()) {
        const int at = names->Append(str2wx(entry.name), static_cast<void*>(entry.record));
        if (entry.record == wanted) selection = at;
    }
    names->SetSelection(selection);
    updateButtons();
}

void TCleanupTemplatesDlg::updateButtons()
{
    const bool selected = selectedTemplate() != nullptr;
    renameButton->Enable(selected);
    deleteButton->Enable(selected);
}

TFileCleanupTemplate* TCleanupTemplatesDlg::selectedTemplate() const
{
    const int at = names->GetSelection();
    return at > 0 ? static_cast<TFileCleanupTemplate*>(names->GetClientData(at)) : nullptr;
}

int TCleanupTemplatesDlg::selectedIndex() const
{
    TFileCleanupTemplate* record = selectedTemplate();
    return record && libMan ? libMan->cleanUpTemplates.indexOfObject(record) : -1;
}

bool TCleanupTemplatesDlg::askName(TWideString& name, int skip)
{
    for (;;) {
        if (!envMan || !envMan->runInput(name, TWideString(nameQuestion), TWideString("Input"))) return false;
        if (nameIsFree(name, skip)) return true;
        tell(nameTaken);
    }
}

void TCleanupTemplatesDlg::onSave()
{
    if (!libMan) return;
    TFileCleanupTemplate copy = options;
    copy.file = nullptr;
    TFileCleanupTemplate* record = selectedTemplate();
    TWideString name;
    if (record) {
        *record = copy;
        name = libMan->getCleanUpTemplateName(record);
    } else {
        if (!askName(name, -1)) return;
        const int at = libMan->storeCleanUpTemplate(name, copy);
        record = static_cast<TFileCleanupTemplate*>(libMan->cleanUpTemplates.getObject(at));
    }
    refreshList(record);
    tell(strFormat("Current settings have been saved into the \"%s\" template.", name.toUTF8().c_str()));
}

void TCleanupTemplatesDlg::onLoad()
{
    const TFileCleanupTemplate* record = selectedTemplate();
    // With no template chosen there is nothing to load: the user picks one.
    if (!record) {
        tell("Please select a template to load.");
        return;
    }
    TLDFile* const target = options.file;
    options = *record;
    options.file = target;
    loaded = true;
    if (IsModal()) EndModal(wxID_OK);
}

void TCleanupTemplatesDlg::onRename()
{
    const int index = selectedIndex();
    if (index < 0) return;
    TFileCleanupTemplate* record = selectedTemplate();
    TWideString name = libMan->cleanUpTemplates[index];
    if (!askName(name, index)) return;
    libMan->renameCleanUpTemplate(index, name);
    refreshList(record);
}

void TCleanupTemplatesDlg::onDelete()
{
    const int index = selectedIndex();
    if (index < 0 || !envMan) return;
    const std::string question =
        strFormat("Delete template \"%s\"?", libMan->cleanUpTemplates[index].toUTF8().c_str());
    if (envMan->runConfirm(TWideString("Confirm"), TWideString(question, true)) != TEnvManager::answerYes) return;
    libMan->deleteCleanUpTemplate(index);
    names->SetSelection(0);
    refreshList(nullptr);
}

void TCleanupTemplatesDlg::onDefault()
{
    if (!libMan) return;
    const int index = selectedIndex();
    libMan->setDefaultCleanUpTemplate(index);
    if (index < 0) {
        tell("Clear settings will be used as the default settings.");
        return;
    }
    tell(strFormat("Template \"%s\" settings will be used as the default settings.",
                   libMan->cleanUpTemplates[index].toUTF8().c_str()));
}

TWideString TCleanupTemplatesDlg::shownText() const
{
    TWideString text;
    for (unsigned i = 0; i < names->GetCount(); i++) text += TWideString(i ? " | " : "") + wx2str(names->GetString(i));
    return text;
}

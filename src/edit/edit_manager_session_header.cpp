// TEditManagerSession: the header dialog of the session's sub-file and the
// missing files check of its sub-file tree.
#include <memory>

#include "app/dlg_form.h"
#include "app/env_manager.h"
#include "base/event_hub.h"
#include "base/wide_string_list.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "edit/selection_change_event.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/missing_deps_list.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "ldraw/lines/ld_bfc_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

// When the header dialog offers itself ("sfHeaderDlgShowKind").
enum THeaderDlgShowKind : int { hdsNew = 0, hdsSave = 1, hdsNone = 2 };

constexpr char lineBreak[] = "\n";

bool offersItself(int showKind, bool onSave, bool pending)
{
    if (showKind == hdsNew) return true;
    return showKind == hdsSave && onSave && pending;
}

TWideString linesText(const TWideStringList& lines)
{
    TWideString text;
    lines.join(text, TWideString(lineBreak));
    return text;
}

void addText(TDlgForm& form, const char* key, const char* label, const TWideString& value)
{
    form.add(key, label, dfkText).text = value;
}

void addFlag(TDlgForm& form, const char* key, const char* label, bool value)
{
    form.add(key, label, dfkFlag).flag = value;
}

// A data sub-file has no header lines of its own: only its name is edited.
void fillHeaderForm(TDlgForm& form, const TSubFileHeaderProps& props, bool data, int showKind)
{
    form.name = TWideString(data ? "data header" : "file header");
    form.title = TWideString(data ? "Data header" : "File header");
    addText(form, "fileName", "File name", props.fileName);
    if (!data) {
        addText(form, "description", "Description", props.description);
        addText(form, "name", "Name", props.name);
        addFlag(form, "syncName", "Keep the name equal to the file name", props.syncName);
        addText(form, "author", "Author", props.author);
        addText(form, "user", "User name", props.user);
        addFlag(form, "userIsLDraw", "The user name is an LDraw user name", props.userIsLDraw);
        addText(form, "license", "Licence", props.license);
        addText(form, "theme", "Theme", props.theme);
        addText(form, "category", "Category", props.category);
        form.add("keywords", "Keywords (one a line)", dfkLines).text = linesText(props.keywords);
        form.add("help", "Help (one a line)", dfkLines).text = linesText(props.help);
        addText(form, "cmdLine", "Command line", props.cmdLine);
        TDlgField& bfc = form.add("bfcCertify", "BFC", dfkChoice);
        for (const char* name : bfcCertifyDisplayNames) bfc.choices.emplace_back(name);
        bfc.choice = props.bfcCertify;
    }
    TDlgField& show = form.add("showKind", "Show this dialog", dfkChoice);
    for (const char* name : headerDlgShowKindDisplayNames) show.choices.emplace_back(name);
    show.choice = showKind;
}

void readText(const TDlgForm& form, const char* key, TWideString& value)
{
    if (const TDlgField* field = form.find(key)) value = field->lineText();
}

void readFlag(const TDlgForm& form, const char* key, bool& value)
{
    if (const TDlgField* field = form.find(key)) value = field->flag;
}

void readLines(const TDlgForm& form, const char* key, TWideStringList& value)
{
    if (const TDlgField* field = form.find(key)) value.setText(field->text, true);
}

void readHeaderForm(const TDlgForm& form, TSubFileHeaderProps& props)
{
    readText(form, "fileName", props.fileName);
    readText(form, "description", props.description);
    readText(form, "name", props.name);
    readFlag(form, "syncName", props.syncName);
    readText(form, "author", props.author);
    readText(form, "user", props.user);
    readFlag(form, "userIsLDraw", props.userIsLDraw);
    readText(form, "license", props.license);
    readText(form, "theme", props.theme);
    readText(form, "category", props.category);
    readLines(form, "keywords", props.keywords);
    readLines(form, "help", props.help);
    readText(form, "cmdLine", props.cmdLine);
    const TDlgField* bfc = form.find("bfcCertify");
    if (bfc && bfc->choice >= bfcNotSpecified && bfc->choice <= bfcCertifyCW) props.bfcCertify = bfc->choice;
}

// The show kind chosen in the dialog, when it names one.
void readShowKind(const TDlgForm& form, int& showKind)
{
    const TDlgField* field = form.find("showKind");
    if (field && field->choice >= 0 && field->choice < headerDlgShowKindCount) showKind = field->choice;
}

}  // namespace

bool TEditManagerSession::editHeader(bool automatic, bool onSave)
{
    if (!onSave && !checkCanEdit(false, true)) return false;
    if (!subFile) return false;
    int showKind = editMan ? editMan->sfHeaderDlgShowKind : hdsNew;
    if (automatic && !offersItself(showKind, onSave, headerInfoPending)) return true;
    if (!envMan) return false;
    TSubFileHeaderProps props;
    props.readFrom(subFile, false);
    TDlgForm form;
    const bool data = subFile->isData;
    fillHeaderForm(form, props, data, showKind);
    const bool accepted = data ? envMan->runDataHeaderDlg(form) : envMan->runFileHeaderDlg(form);
    if (!accepted) return false;
    readShowKind(form, showKind);
    if (editMan) editMan->sfHeaderDlgShowKind = showKind;
    readHeaderForm(form, props);
    applyHeaderInfo(props);
    return true;
}

bool TEditManagerSession::applyHeaderInfo(const TSubFileHeaderProps& props)
{
    if (!subFile || !subFile->applyHeaderProps(&props, false)) return false;
    headerInfoPending = false;
    return true;
}

bool TEditManagerSession::checkMissingFiles(bool forced)
{
    if (!subFile || !envMan) return false;
    if (!forced && missingCheckDone) return false;
    missingCheckDone = true;
    TMissingDepsList list;
    subFile->collectMissingRefs(list, true);
    if (list.count() == 0 && !forced) return false;
    // The sessions of the sub-files listed here need not report them again.
    for (int i = 0; i < list.count(); i++) {
        TEditManagerSession* user = list[i].user ? list[i].user->session : nullptr;
        if (user) user->missingCheckDone = true;
    }
    TLDSubFile* chosen = nullptr;
    if (!envMan->runMissingFilesDlg(list, chosen) || !chosen) return true;
    // Deferred: the selection answers once the dialog has gone.
    auto request = std::make_unique<TSelectionChangeEvent>(hubChannelSelectMissing, &selection, scrMissing, nullptr);
    request->missingTarget = chosen;
    if (eventHub) eventHub->post(request.release(), true);
    return true;
}

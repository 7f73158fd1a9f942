// TEditManager: the shadow header options and grid stepping dialogs. The
// dialogs edit forms filled from copies; only OK hands the copies back.
#include <memory>

#include "app/dlg_form.h"
#include "app/env_manager.h"
#include "base/logger.h"
#include "base/wide_string_list.h"
#include "edit/edit_manager.h"
#include "edit/edit_setting_event.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

constexpr int shadowFormatCount = 2;
constexpr char lineBreak[] = "\n";

void fillShadowForm(TDlgForm& form, const TShadowHeaderCfg& options)
{
    form.name = TWideString("shadow header options");
    form.title = TWideString("Shadow header options");
    TDlgField& format = form.add("format", "Format", dfkChoice);
    for (const char* name : shadowHeaderFormatNames) format.choices.emplace_back(name);
    format.choice = options.format;
    form.add("author", "Author", dfkText).text = options.author;
    form.add("user", "User name", dfkText).text = options.user;
    form.add("userIsLDraw", "The user name is an LDraw user name", dfkFlag).flag = options.userIsLDraw;
    form.add("license", "Licence", dfkText).text = options.license;
    form.add("forceDescr", "Write the description line", dfkFlag).flag = options.forceDescr;
    form.add("forceAuthor", "Write the author line", dfkFlag).flag = options.forceAuthor;
    form.add("forceLic", "Write the licence line", dfkFlag).flag = options.forceLic;
    form.add("delEmptyFile", "Empty a shadow file that holds only its header", dfkFlag).flag = options.delEmptyFile;
    form.add("hisCoolDown", "Days between history entries", dfkText).text = TWideString(options.hisCoolDown);
}

void readShadowForm(const TDlgForm& form, TShadowHeaderCfg& options)
{
    if (const TDlgField* field = form.find("format"); field && field->choice >= 0 && field->choice < shadowFormatCount) {
        options.format = field->choice;
    }
    if (const TDlgField* field = form.find("author")) options.author = field->lineText();
    if (const TDlgField* field = form.find("user")) options.user = field->lineText();
    if (const TDlgField* field = form.find("userIsLDraw")) options.userIsLDraw = field->flag;
    if (const TDlgField* field = form.find("license")) options.license = field->lineText();
    if (const TDlgField* field = form.find("forceDescr")) options.forceDescr = field->flag;
    if (const TDlgField* field = form.find("forceAuthor")) options.forceAuthor = field->flag;
    if (const TDlgField* field = form.find("forceLic")) options.forceLic = field->flag;
    if (const TDlgField* field = form.find("delEmptyFile")) options.delEmptyFile = field->flag;
    // A number that is none keeps the old value.
    if (const TDlgField* field = form.find("hisCoolDown")) options.hisCoolDown = field->text.toInt(options.hisCoolDown);
}

template <class TList>
TWideString steppingLines(const TList& list)
{
    TWideStringList lines;
    for (int i = 0; i < list.count; i++) lines.add(list[i]->toText());
    TWideString text;
    lines.join(text, TWideString(lineBreak));
    return text;
}

// The sets of the form's lines, blank lines left out; a kind left without
// any set keeps the list it had, so that sessions always find one.
template <class TList, class TSet>
void readSteppingLines(const TDlgField* field, TList& list)
{
    if (!field) return;
    TWideStringList lines;
    lines.setText(field->text, true);
    TList parsed;
    for (int i = 0; i < lines.count(); i++) {
        auto set = std::make_unique<TSet>();
        set->fromText(lines[i]);
        parsed.add(std::move(set));
    }
    if (parsed.count == 0) {
        logText(nullptr, logLevelWarning, "A stepping list needs at least one set, the old sets were kept.");
        return;
    }
    list.clear();
    list.takeAll(parsed);
}

}  // namespace

bool TEditManager::editShadowHeaderCfg()
{
    if (!envMan) return false;
    TShadowHeaderCfg copy = shadowHeaderCfg;
    TDlgForm form;
    fillShadowForm(form, copy);
    if (!envMan->runShadowHeaderCfgDlg(form)) return false;
    readShadowForm(form, copy);
    setShadowHeaderCfg(copy);
    return true;
}

void TEditManager::setShadowHeaderCfg(const TShadowHeaderCfg& options)
{
    shadowHeaderCfg = options;
    shadowHeaderCfg.refreshDerived();
}

bool TEditManager::runSteppingDlg()
{
    if (!envMan) return false;
    TDlgForm form;
    form.name = TWideString("grid stepping");
    form.title = TWideString("Grid stepping");
    form.add("move", "Position stepping (caption->x,y,z,x freq,y freq,z freq,slide)", dfkLines).text =
        steppingLines(moveSteppingSets);
    form.add("rotate", "Rotation stepping (caption->angle,freq)", dfkLines).text = steppingLines(rotateSteppingSets);
    if (!envMan->runGridCfgDlg(form)) return false;
    readSteppingLines<TMoveSteppingList, TMoveSteppingSet>(form.find("move"), moveSteppingSets);
    readSteppingLines<TRotateSteppingList, TRotateSteppingSet>(form.find("rotate"), rotateSteppingSets);
    postSettingChanged(escSteppingSets);
    return true;
}

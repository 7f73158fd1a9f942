// TEditManagerSession: the header dialog of the session's sub-file (with the
// options page of a path part) and the missing files check of its sub-file
// tree.
#include <memory>

#include "app/dialogs/flex/spring_content_options_page.h"
#include "app/dialogs/library/header_dlg_record.h"
#include "app/dialogs/library/missing_files_dlg.h"
#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "edit/header_props_mutation.h"
#include "edit/mutation_list.h"
#include "edit/selection_change_event.h"
#include "flex/path.h"
#include "flex/path_content_props.h"
#include "flex/spring.h"
#include "flex/vnk_spring_content_meta_line.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/missing_deps_list.h"
#include "ldraw/documents/sub_file_header_props.h"

namespace {

bool offersItself(int showKind, bool onSave, bool pending)
{
    if (showKind == hdsNew) return true;
    return showKind == hdsSave && onSave && pending;
}

// The edit manager's defaults for new headers into the record, or back.
void defaultsIO(TEditManager& editMan, THeaderDlgDefaults& defaults, bool store)
{
    auto move = [store](auto& setting, auto& value) {
        if (store) {
            setting = value;
        } else {
            value = setting;
        }
    };
    move(editMan.defAuthor, defaults.author);
    move(editMan.defUser, defaults.user);
    move(editMan.defUserIsLDraw, defaults.userIsLDraw);
    move(editMan.defLicense, defaults.license);
    move(editMan.defAddNameTag, defaults.addNameTag);
    TWideStringList& from = store ? defaults.licenses : editMan.licenses;
    TWideStringList& to = store ? editMan.licenses : defaults.licenses;
    to.clear();
    to.addStrings(from);
    if (!store || (defaults.showKind >= 0 && defaults.showKind < headerDlgShowKindCount)) {
        move(editMan.sfHeaderDlgShowKind, defaults.showKind);
    }
}

// The page's record and the path's props name their fields alike; each
// copies into the other.
template <class From, class To>
void copyPathOptions(const From& from, To& to)
{
    to.addFallBack = from.addFallBack;
    to.quality = from.quality;
    to.looped = from.looped;
    to.displayKind = from.displayKind;
    to.curveStep = from.curveStep;
    to.displayLenCor = from.displayLenCor;
    to.lengths.clear();
    for (const auto& length : from.lengths) {
        typename decltype(to.lengths)::value_type copy;
        copy.lenTarget = length.lenTarget;
        copy.lenMargin = length.lenMargin;
        copy.partName = length.partName;
        copy.partDescr = length.partDescr;
        to.lengths.push_back(copy);
    }
}

// The "Path" page of a path part, filled from the path; its store writes the
// options straight into the path's lines.
std::unique_ptr<TContentOptionsPage> makePathPage(TPath& path, TEditManagerSession& session)
{
    TPathContentProps props;
    path.getContentProps(props);
    TPathContentOptionsRecord record;
    copyPathOptions(props, record);
    record.apply = [&path, &session](const TPathContentOptionsRecord& edited) {
        TPathContentProps values;
        copyPathOptions(edited, values);
        if (path.setContentProps(values)) session.postSubfileTouched();
        return true;
    };
    return std::make_unique<TPathContentOptionsPage>(std::move(record));
}

// The coil and wire settings between the spring's record and the page's,
// which name them alike.
template <class From, class To>
void copySpringSettings(const From& from, To& to)
{
    to.cRes = from.cRes;
    to.cResLD = from.cResLD;
    to.cDia = from.cDia;
    to.cRoll = from.cRoll;
    to.wRes = from.wRes;
    to.wResLD = from.wResLD;
    to.wDia = from.wDia;
    to.sepMesh = from.sepMesh;
}

// The "Spring" page of a spring part, filled from its CONTENT line; its
// store writes the settings straight into that line.
std::unique_ptr<TContentOptionsPage> makeSpringPage(TSpring& spring, TEditManagerSession& session)
{
    TSpringContentOptionsRecord record;
    if (const TVNKSpringContentMetaLine* content = spring.getContentMeta()) {
        record.addFallBack = content->addFallBack;
        record.quality = content->quality;
        copySpringSettings(content->props, record);
        record.wCol = static_cast<unsigned>(content->props.wCol.code);
    }
    record.apply = [&spring, &session](const TSpringContentOptionsRecord& edited) {
        TSpringContentProps values;
        copySpringSettings(edited, values);
        values.wCol = TLDrawColorRef(static_cast<int>(edited.wCol));
        if (spring.setContentParams(edited.addFallBack, edited.quality, values)) session.postSubfileTouched();
        return true;
    };
    return std::make_unique<TSpringContentOptionsPage>(std::move(record));
}

}  // namespace

bool TEditManagerSession::editHeader(bool automatic, bool onSave)
{
    if (!onSave && !checkCanEdit(false, true)) return false;
    if (!subFile) return false;
    const int showKind = editMan ? editMan->sfHeaderDlgShowKind : hdsNew;
    if (automatic && !offersItself(showKind, onSave, headerInfoPending)) return true;
    if (!envMan) return false;
    THeaderDlgRecord record;
    record.subFile = subFile;
    record.apply = [this](const TSubFileHeaderProps& props) { return applyHeaderInfo(props); };
    if (subFile->isData) return envMan->runDataHeaderDlg(record);
    if (editMan) defaultsIO(*editMan, record.defaults, false);
    record.storeDefaults = [&record] {
        if (editMan) defaultsIO(*editMan, record.defaults, true);
    };
    if (auto* path = dynamic_cast<TPath*>(subFile->contentHandler.get())) record.contentPage = makePathPage(*path, *this);
    if (auto* spring = dynamic_cast<TSpring*>(subFile->contentHandler.get())) {
        record.contentPage = makeSpringPage(*spring, *this);
    }
    return envMan->runFileHeaderDlg(record);
}

bool TEditManagerSession::applyHeaderInfo(const TSubFileHeaderProps& props)
{
    if (!subFile || subFile->state <= sfLoading) return false;
    // Another sub-file of the document may not be renamed over.
    TWideString newName = props.fileName;
    newName.replaceChar(L'/', L'\\');
    if (subFile->fileLine && !subFile->isSubFileNameFree(newName)) return false;
    auto mutation = std::make_unique<THeaderPropsMutation>(subFile, props);
    if (!subFile->applyHeaderProps(&props, false)) return false;
    // A header accepted as it was is no step for undo to spend a key press on.
    if (!mutation->changedNothing()) {
        auto step = std::make_unique<TMutationList>(this, hubChannelNone);
        step->add(std::move(mutation));
        registerApplied(std::move(step));
    }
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
    TMissingFileChoice choice;
    if (!envMan->runMissingFilesDlg(list, choice) || !choice.session) return true;
    // The references live in the file that holds them: its session becomes
    // current and selects them there, deferred until the dialog has gone.
    TEditManagerSession* target = choice.session;
    if (editMan && target != this) editMan->setCurSession(target, false);
    auto request =
        std::make_unique<TSelectionChangeEvent>(hubChannelSelectMissing, &target->selection, scrMissing, nullptr);
    request->missingTarget = choice.missing;
    if (eventHub) eventHub->post(request.release(), true);
    return true;
}

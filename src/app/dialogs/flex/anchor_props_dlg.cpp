/*
 * Edits which end a flexible part's end point belongs to, and where it is placed. loadData keeps
 * the address of the caller's record, which therefore has to outlive the dialog. A changed group
 * is questioned at once against the loaded one, while accept writes the choice into the record and
 * passes it on through the record's apply.
 */
#include "app/dialogs/flex/anchor_props_dlg.h"

#include <wx/choice.h>

#include <memory>

#include "app/dialogs/flex/path_dlg_fields.h"
#include "app/dialogs/items/pos_ori_panel.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/env_manager.h"

namespace {

// With this many lines of a kind every end is taken.
constexpr int anchorPairCount = 2;

}  // namespace

const char* TAnchorPropsDlg::titleOf(int anchorKind)
{
    switch (anchorKind) {
    case anchorDlgSpringPoint: return "Spring point / selection properties";
    case anchorDlgSpringAnchor: return "Spring anchor / selection properties";
    default: return "Path anchor / selection properties";
    }
}

TAnchorPropsDlg::TAnchorPropsDlg(wxWindow* parent, int anchorKind) : TItemPropsDlg(parent, titleOf(anchorKind))
{
    groupEventsOn = false;
    groupCtrl = makeFlexChoice(this, "group", "Cap group this anchor belongs to", flexGroupDisplayNames,
                               flexGroupDisplayCount);
    addMainRow("Group", groupCtrl);
    finishLayout();
    groupCtrl->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { onGroupChanged(); });
    groupEventsOn = true;
}

bool TAnchorPropsDlg::execute(wxWindow* parent, TAnchorDlgRecord& record)
{
    return runLoaded(new TAnchorPropsDlg(parent, record.kind), record);
}

void TAnchorPropsDlg::loadData(TAnchorDlgRecord& shown)
{
    record = &shown;
    loadedGroup = shown.group;
    selectChoiceByClientData(groupCtrl, loadedGroup);
    posOriPanel->loadData(shown.item);
    finishLayout();
}

void TAnchorPropsDlg::onGroupChanged()
{
    // With one line of the kind the other end is free, so a kindCount of 1 leaves here without a
    // question.
    if (!groupEventsOn || !record || record->kindCount != anchorPairCount) return;
    // Off until the question is answered and the choice possibly put back, so that a choice event
    // in between cannot ask again.
    groupEventsOn = false;
    const int chosen = getChoiceClientData(groupCtrl, 0);
    // The comparison is with the group at load, not with the previous choice: after a swap is
    // agreed to, going back to the loaded group asks nothing.
    if (chosen != loadedGroup && envMan) {
        const char* question = record->kind == anchorDlgSpringPoint
                                   ? "There are two points, and groups may only be used once. Swap groups?"
                                   : "There are two anchors, and groups may only be used once. Swap groups?";
        if (envMan->runConfirm(TWideString(), wx2str(wxGetTranslation(question))) ==
            TEnvManager::answerNo) {
            // A loaded end no entry shows (an unknown one) leaves the choice as it is.
            selectChoiceByClientData(groupCtrl, loadedGroup);
        }
    }
    groupEventsOn = true;
}

bool TAnchorPropsDlg::accept()
{
    if (!record) return true;
    // The group has to be stored before applyPlacedWith, as the callback hands the whole record to
    // apply.
    record->group = getChoiceClientData(groupCtrl, 0);
    return applyPlacedWith(record->item, [this] {
        if (record->apply) record->apply(*record);
    });
}

/*
 * Turns the value of a property dialog into one undo step for a line. The type held by the variant
 * selects an overload of the record maker, which checks the line's class and builds the matching
 * mutation. That mutation goes into a list behind a record of the line's written form, and a new
 * placement wraps this list and a second one in an outer list. The session receives the finished
 * step only at the end, so a refused or mismatched value registers nothing.
 */
#include "edit/line_props_commit_step.h"

#include <memory>

#include "base/hub_channel.h"
#include "edit/author_mutation.h"
#include "edit/comment_mutation.h"
#include "edit/edit_manager_session.h"
#include "edit/geo_line_mutation.h"
#include "edit/hints_mutation.h"
#include "edit/history_entry_mutation.h"
#include "edit/keywords_mutation.h"
#include "edit/line_props_records.h"
#include "edit/line_text_mutation.h"
#include "edit/line_written_form_mutation.h"
#include "edit/mirror_info_mutation.h"
#include "edit/mutation_list.h"
#include "edit/nested_mutation.h"
#include "edit/placement_mutation.h"
#include "ldraw/lines/ld_author_meta_line.h"
#include "ldraw/lines/ld_avatar_meta_line.h"
#include "ldraw/lines/ld_buf_exchg_meta_line.h"
#include "ldraw/lines/ld_colour_meta_line.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_geo_line.h"
#include "ldraw/lines/ld_history_meta_line.h"
#include "ldraw/lines/ld_keywords_meta_line.h"
#include "ldraw/lines/ld_preview_meta_line.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "ldraw/lines/ld_text_meta_line.h"
#include "ldraw/lines/vnk_hints_meta_line.h"
#include "ldraw/lines/vnk_mirror_info_meta_line.h"

namespace {

// The record of the value for a line of the value's kind; null when the line
// is of another class.
class TLinePropsRecordMaker {
public:
    // Visitor for std::visit, which needs a callable overload for each alternative of
    // TLinePropsValue. The line is borrowed, and the old values are read from it as a record is
    // constructed, so the maker must run before anything writes the new value.
    explicit TLinePropsRecordMaker(TLDLine* line) : line(line) {}

    std::unique_ptr<TMutation> operator()(const TLDRotStepInfo& v) const { return make<TStepPropsMutation>(v); }
    std::unique_ptr<TMutation> operator()(const TBufExchgValue& v) const { return make<TBufExchgMutation>(v); }
    std::unique_ptr<TMutation> operator()(const TLDrawColourDef& v) const { return make<TColourDefMutation>(v); }
    std::unique_ptr<TMutation> operator()(const TLDAvatarProps& v) const { return make<TAvatarPropsMutation>(v); }
    std::unique_ptr<TMutation> operator()(const TPreviewValue& v) const { return make<TPreviewMutation>(v); }
    std::unique_ptr<TMutation> operator()(const TTexMapProps& v) const { return make<TTexMapPropsMutation>(v); }
    std::unique_ptr<TMutation> operator()(const TGeoLineValue& v) const
    {
        auto* target = dynamic_cast<TLDGeoLine*>(line);
        // The mutation receives a bare pointer to the points, so their number must match here.
        // Three points offered to a line whose pointCount is 4 give no record.
        if (!target || static_cast<int>(v.points.size()) != target->pointCount) return nullptr;
        return std::make_unique<TGeoLineMutation>(target, v.colourCode, v.points.data());
    }
    std::unique_ptr<TMutation> operator()(const TMetaTextValue& v) const
    {
        auto* target = dynamic_cast<TLDTextMetaLine*>(line);
        return target ? std::make_unique<TLineTextMutation>(target, v.text) : nullptr;
    }
    std::unique_ptr<TMutation> operator()(const TKeywordsValue& v) const
    {
        auto* target = dynamic_cast<TLDKeywordsMetaLine*>(line);
        return target ? std::make_unique<TKeywordsMutation>(target, v.keywords) : nullptr;
    }
    std::unique_ptr<TMutation> operator()(const TCommentValue& v) const
    {
        auto* target = dynamic_cast<TLDCommentLine*>(line);
        return target ? std::make_unique<TCommentMutation>(target, v.text, v.slashStyle) : nullptr;
    }
    std::unique_ptr<TMutation> operator()(const TAuthorValue& v) const
    {
        auto* target = dynamic_cast<TLDAuthorMetaLine*>(line);
        return target ? std::make_unique<TAuthorMutation>(target, v.realName, v.userName, v.userIsLDraw) : nullptr;
    }
    std::unique_ptr<TMutation> operator()(const THistoryEntry& v) const
    {
        auto* target = dynamic_cast<TLDHistoryMetaLine*>(line);
        return target ? std::make_unique<THistoryEntryMutation>(target, v) : nullptr;
    }
    std::unique_ptr<TMutation> operator()(const THintsInfo& v) const
    {
        auto* target = dynamic_cast<TVNKHintsMetaLine*>(line);
        // No list exists yet at this moment, so the owner is null here and is set by
        // commitLinePropsStep() once the list is made.
        return target ? std::make_unique<THintsMutation>(nullptr, target, v) : nullptr;
    }
    std::unique_ptr<TMutation> operator()(const TMirrorInfo& v) const
    {
        auto* target = dynamic_cast<TVNKMirrorInfoMetaLine*>(line);
        return target ? std::make_unique<TMirrorInfoMutation>(nullptr, target, v) : nullptr;
    }

private:
    // Shared by the records built on TLinePropsMutation: Record::Line comes from the traits and
    // decides which class the line must have. For example, a TPreviewValue for a line that is not
    // a TLDPreviewMetaLine yields null.
    template <class Record, class Value>
    std::unique_ptr<TMutation> make(const Value& value) const
    {
        auto* target = dynamic_cast<typename Record::Line*>(line);
        return target ? std::make_unique<Record>(target, value) : nullptr;
    }

    TLDLine* line;
};

}  // namespace

bool commitLinePropsStep(TEditManagerSession* session, TLDLine* line, const TLinePropsValue& value,
                         const TMatrix* newPlacement)
{
    // A session that does not edit now tells the user why.
    if (!session || !line || !session->checkCanEdit(false, true)) return false;
    // The maker returns null when value and line do not fit; leaving at this point means no list
    // has been built and the line is unchanged.
    std::unique_ptr<TMutation> record = std::visit(TLinePropsRecordMaker(line), value);
    if (!record) return false;
    const int channel = std::holds_alternative<TGeoLineValue>(value) ? hubChannelChangeGeoLineProps
                                                                     : hubChannelChangeLineProps;
    auto step = std::make_unique<TMutationList>(session, channel);
    // Captures the raw text and change state now, while the line still has them from before the
    // edit. It must stay ahead of the value record: undo runs backwards, and the value's write
    // would otherwise mark the line changed after its state was restored.
    step->add(std::make_unique<TLineWrittenFormMutation>(line));
    // The makers leave the record without its list, so the link is set by hand before ownership
    // moves into that list. The pointer stays valid when step is moved below, because moving a
    // unique_ptr does not relocate the list.
    record->owner = step.get();
    step->add(std::move(record));
    if (newPlacement) {
        auto moved = std::make_unique<TMutationList>(session, hubChannelChangePlacement);
        moved->add(std::make_unique<TPlacementMutation>(line, *newPlacement));
        // The outer list carries no channel of its own, while the two inner lists keep theirs:
        // line or geometry properties first, placement second. The user still gets a single step
        // to undo.
        auto both = std::make_unique<TMutationList>(session, hubChannelNone);
        both->add(std::make_unique<TNestedMutation>(std::move(step)));
        both->add(std::make_unique<TNestedMutation>(std::move(moved)));
        step = std::move(both);
    }
    session->registerStep(std::move(step));
    return true;
}

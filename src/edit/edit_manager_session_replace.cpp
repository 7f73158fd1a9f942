// Replacing: the selected references pointed at another part (optionally in
// another colour), and references to redirecting parts pointed at the part
// they redirect to, each as one undoable step.
#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "edit/line_color_mutation.h"
#include "edit/nested_mutation.h"
#include "edit/placement_mutation.h"
#include "edit/ref_file_name_mutation.h"
#include "edit/work_part.h"
#include "edit/work_part_event.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/placed_line_list.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_ref_line.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

// Builds mutation lists from the selection and hands them to registerStep as one undoable step.
// Replacing first vets the item and the target, lets a lone MIRROR_INFO line take its own route,
// then pairs a name change with an optional colour change for each selected reference. Removing
// redirects collects up to three lists, for placement, name and colour. Where several kinds of
// change go together, each list is wrapped in a TNestedMutation inside an outer list, so a single
// registration covers them. Usage events go out through the hub while replacing, before the step
// is registered.
void postUsed(int channel, TWorkPart* part, TLDrawColor* colour)
{
    if (!eventHub) return;
    TWorkPartEvent event(channel, part, colour, false);
    eventHub->post(&event);
}

// A MIRROR_INFO meta selected on its own takes the item as its counterpart.
std::unique_ptr<TMutationList> mirrorInfoStep(TLDLine* meta, TLDSubFile* item, TEditManagerSession* session)
{
    // mirrorInfoFor takes a reference line, not a sub-file, so a temporary one carries the item.
    // It is destroyed when this function returns.
    auto probe = std::make_unique<TLDRefLine>(nullptr, TWideString(), nullptr);
    probe->setRefSubFile(item);
    // Ownership of the raw pointer starts here. Null means the meta can't take this item, which
    // replaceSel reports to the user.
    return std::unique_ptr<TMutationList>(meta->mirrorInfoFor(probe.get(), session));
}

}  // namespace

void TEditManagerSession::replaceSel(const TWorkPart* item, TLDrawColor* colour)
{
    if (!checkCanEdit(false, true) || !subFile || selection.itemCount() == 0 || !item ||
        item->kind != TWorkPart::kindSubFile || !item->subFile) {
        return;
    }
    TWideString refusal;
    if (!getNewLinesTarget()->canUseSubFile(item->subFile, false, &refusal)) {
        if (!refusal.isEmpty() && envMan) envMan->runMessage(refusal);
        return;
    }
    if (item->subFile->file && isTemplateLocation(item->subFile->file->locationKind)) {
        tellUser("Templates can not be used to replace existing parts.");
        setPickMode(pmNone);
        return;
    }
    TGrowArray<TLDLine*> lines;
    selection.collectLines(lines);
    // Both counts must be one. A MIRROR_INFO line selected with others goes through the loop below
    // like any other line.
    if (selection.itemCount() == 1 && lines.count == 1 && lines[0]->isMirrorInfo()) {
        if (auto step = mirrorInfoStep(lines[0], item->subFile, this)) {
            registerStep(std::move(step));
        } else {
            tellUser("Can not assign this kind of part to the current selection.");
        }
        setPickMode(pmNone);
        return;
    }
    auto names = std::make_unique<TMutationList>(this, hubChannelChangeRefName);
    auto colours = colour ? std::make_unique<TMutationList>(this, hubChannelChangeColour) : nullptr;
    // The event takes a pointer to a mutable part, while item is const, so a local copy is posted.
    TWorkPart used = *item;
    for (TLDLine* line : lines) {
        if (!line->isRef()) continue;
        // Read before the colour mutation is made, because the comparison and the event both need
        // the old colour.
        TLDrawColor* before = line->getColour();
        names->add(std::make_unique<TRefFileNameMutation>(line, item->subFile));
        if (colours) colours->add(std::make_unique<TLineColorMutation>(line, colour));
        // The mutations are added regardless, but the event needs a real difference. With three
        // references, one of them already showing this part in this colour, three name changes are
        // recorded and two events posted.
        if (line->getRefSubFile() != item->subFile || (colour && colour != before)) {
            postUsed(hubChannelPartUsed, &used, before);
        }
    }
    // Both lists are filled in the same pass, so an empty names list means colours is empty too.
    if (names->isEmpty()) {
        tellUser("None of the selected items can be used combined with this action, nothing done.");
    } else if (colours) {
        postUsed(hubChannelColorUsed, nullptr, colour);
        auto outer = std::make_unique<TMutationList>(this, hubChannelNone);
        outer->add(std::make_unique<TNestedMutation>(std::move(names)));
        outer->add(std::make_unique<TNestedMutation>(std::move(colours)));
        registerStep(std::move(outer));
    } else {
        registerStep(std::move(names));
    }
    setPickMode(pmNone);
}

bool TEditManagerSession::removeRedirects()
{
    if (selection.itemCount() == 0 || !inEditingMode()) return false;
    TPlacedLineList refs;
    collectSelPlacedLines(refs, true);
    std::unique_ptr<TMutationList> placements;
    std::unique_ptr<TMutationList> names;
    std::unique_ptr<TMutationList> colours;
    for (const TPlacedLine& row : refs.rows) {
        TLDSubFile* used = row.line->getRefSubFile();
        TLDSubFile* target = nullptr;
        TMatrix matrix;
        TLDrawColor* colour = nullptr;
        // The order of the tests matters: used must be known to be non-null before its members are
        // read, and target is only filled by resolveRedirect.
        if (!used || !used->hasRedirectStatus || !used->resolveRedirect(target, matrix, colour, true) || !target) {
            continue;
        }
        if (!names) names = std::make_unique<TMutationList>(this, hubChannelChangeRefName);
        names->add(std::make_unique<TRefFileNameMutation>(row.line, target));
        // A redirect that yields an inherited colour leaves the line's own colour alone.
        if (colour && !isInheritedCode(colour->code)) {
            if (!colours) colours = std::make_unique<TMutationList>(this, hubChannelChangeColour);
            colours->add(std::make_unique<TLineColorMutation>(row.line, colour));
        }
        if (!matrix.isIdentity(false)) {
            if (!placements) placements = std::make_unique<TMutationList>(this, hubChannelChangePlacement);
            TMatrix placed;
            // The redirect's matrix is the left operand and the line's current placement the right
            // one. Swapping them gives another result as soon as a rotation is involved.
            placed.setMul(matrix, *row.line->getPosOri());
            placements->add(std::make_unique<TPlacementMutation>(row.line, placed));
        }
    }
    // Every resolved redirect adds a name change, while the other two lists are optional, so names
    // alone tells whether anything was found.
    if (!names) {
        tellUser("No redirection in selection.");
        return false;
    }
    auto outer = std::make_unique<TMutationList>(this, hubChannelNone);
    // Lists that were never needed are still null and are skipped. Looping over pointers lets the
    // move empty the original variables.
    for (auto* step : {&placements, &names, &colours}) {
        if (*step) outer->add(std::make_unique<TNestedMutation>(std::move(*step)));
    }
    registerStep(std::move(outer));
    followSelection(true);
    return true;
}
